// FractionView: a built-up fraction on a screen: a whole part at the left and
// a numerator over a bar over a denominator. Any part may be blank: a whole
// number shows without a bar, a fraction without a whole part.
//
// The four parts keep their own objectNames ("Label6", "Shape1") so that tests
// and tools find them as before; the view only holds them together and lets
// the mouse through to what lies under it.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QFrame;
class QLabel;

class FractionView : public QWidget
{
    Q_OBJECT
public:
    struct Names {
        QString whole;
        QString numerator;
        QString denominator;
        QString bar;
    };
    // Where each part stands, in the parent's coordinates, and how the
    // digits look.
    struct Layout {
        QRect whole;
        QRect numerator;
        QRect bar;
        QRect denominator;
        int pixelSize = 27;
        bool bold = true;
        QColor color{0, 0, 128};
    };

    // The usual shape: the whole part's left edge, the bar's top edge, the
    // numerator and denominator labels width × height centred over and under
    // a bar barWidth wide.
    static Layout stacked(int wholeLeft, int barTop, int wholeWidth, int partWidth, int partHeight, int barWidth,
                          int pixelSize);

    FractionView(QWidget* parent, const Names& names, const Layout& layout);

    // Writes the three texts (empty for a blank part) and shows or hides the bar.
    void setParts(const QString& whole, const QString& numerator, const QString& denominator, bool bar);
    // Every part blank and the bar hidden.
    void clear();
    // Writes a mixed number: the whole part when it is above 0, and the
    // numerator over the bar over the denominator when the numerator is above
    // 0. A part not written is left as it stands.
    void putMixed(int whole, int numerator, int denominator);

    QLabel* wholeLabel() const { return whole_; }
    QLabel* numeratorLabel() const { return numerator_; }
    QLabel* denominatorLabel() const { return denominator_; }
    QFrame* bar() const { return bar_; }

private:
    QLabel* whole_ = nullptr;
    QLabel* numerator_ = nullptr;
    QLabel* denominator_ = nullptr;
    QFrame* bar_ = nullptr;
};
