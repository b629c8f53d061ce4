// The plain line widget.
#include "toolkit/horizontal_rule.h"

#include "toolkit/screen_style.h"

#include <QFrame>

// Delegates to the four-argument overload with Palette::Navy as the colour.
QFrame* makeHorizontalRule(QWidget* parent, const QString& name, const QRect& rect)
{
    return makeHorizontalRule(parent, name, rect, Palette::Navy);
}

QFrame* makeHorizontalRule(QWidget* parent, const QString& name, const QRect& rect, const QColor& color)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    // With NoFrame and a background filled from the Window colour, the widget is drawn as a solid
    // bar of that colour with no border.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    line->setGeometry(rect);
    return line;
}
