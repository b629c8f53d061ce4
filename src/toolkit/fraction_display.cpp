// FractionView: a whole part and a numerator over a bar over a denominator.
#include "toolkit/fraction_display.h"

#include "toolkit/horizontal_rule.h"
#include "toolkit/screen_style.h"

#include <QFrame>
#include <QLabel>

namespace {
// The label starts empty; rect is already in the view's own coordinates.
QLabel* PartLabel(QWidget* parent, const QString& name, const FractionView::Layout& layout, const QRect& rect,
                  Qt::Alignment alignment)
{
    QLabel* label = makeLabel(parent, name, QString(), layout.color, layout.pixelSize, layout.bold, 0, 0);
    label->setAlignment(alignment);
    label->setGeometry(rect);
    return label;
}
} // namespace

// For example, wholeLeft 10, barTop 100, wholeWidth 30, partWidth 40, partHeight 30 and barWidth
// 36 give partLeft 40 and barLeft 42. The numerator spans y 70–99, the bar y 100–101 and the
// denominator starts at 102.
FractionView::Layout FractionView::stacked(int wholeLeft, int barTop, int wholeWidth, int partWidth, int partHeight,
                                           int barWidth, int pixelSize)
{
    const int partLeft = wholeLeft + wholeWidth;
    const int barLeft = partLeft + (partWidth - barWidth) / 2;
    Layout layout;
    // The whole part's middle falls at barTop+1, inside the 2-pixel bar, so it sits level with the
    // bar.
    layout.whole = QRect(wholeLeft, barTop + 1 - partHeight / 2, wholeWidth, partHeight);
    layout.numerator = QRect(partLeft, barTop - partHeight, partWidth, partHeight);
    layout.bar = QRect(barLeft, barTop, barWidth, 2);
    layout.denominator = QRect(partLeft, barTop + 2, partWidth, partHeight);
    layout.pixelSize = pixelSize;
    return layout;
}

FractionView::FractionView(QWidget* parent, const Names& names, const Layout& layout)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The view covers exactly the union of its four parts. Each part rect is then shifted by
    // -origin, because Layout is in parent coordinates while the labels are the view's children.
    const QRect area = layout.whole.united(layout.numerator).united(layout.bar).united(layout.denominator);
    setGeometry(area);
    const QPoint origin = area.topLeft();
    whole_ = PartLabel(this, names.whole, layout, layout.whole.translated(-origin), Qt::AlignCenter);
    numerator_ = PartLabel(this, names.numerator, layout, layout.numerator.translated(-origin),
                           Qt::AlignHCenter | Qt::AlignBottom);
    denominator_ = PartLabel(this, names.denominator, layout, layout.denominator.translated(-origin),
                             Qt::AlignHCenter | Qt::AlignTop);
    bar_ = makeHorizontalRule(this, names.bar, layout.bar.translated(-origin), layout.color);
    // The view starts blank with the bar hidden until a caller writes parts.
    clear();
}

void FractionView::setParts(const QString& whole, const QString& numerator, const QString& denominator, bool bar)
{
    whole_->setText(whole);
    numerator_->setText(numerator);
    denominator_->setText(denominator);
    bar_->setVisible(bar);
}

void FractionView::clear()
{
    setParts(QString(), QString(), QString(), false);
}

void FractionView::putMixed(int whole, int numerator, int denominator)
{
    // A whole of 0 or less leaves the old whole text in place, so putMixed(2, 0, 5) writes only
    // "2". Calling clear() first gives a fresh number.
    if (whole > 0)
        whole_->setText(QString::number(whole));
    if (numerator > 0) {
        numerator_->setText(QString::number(numerator));
        denominator_->setText(QString::number(denominator));
        bar_->show();
    }
}
