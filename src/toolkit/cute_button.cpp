// CuteButton: the coloured flat buttons of every screen.
#include "toolkit/cute_button.h"

#include "toolkit/screen_style.h"

// Both colours are stored before applyStyle runs, because the stylesheet is built from them.
// NoFocus keeps a click from taking keyboard focus away from whatever widget held it.
CuteButton::CuteButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& geometry, const QColor& face, const QColor& text, int pixelSize)
    : QPushButton(caption, parent)
    , face_(face)
    , text_(text)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(ScreenFont(pixelSize, true));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    applyStyle();
}

void CuteButton::setFaceColor(const QColor& face)
{
    // The colours live only in the stylesheet string, not in the palette, so a new face shows only
    // once applyStyle runs again.
    face_ = face;
    applyStyle();
}

// Every shade comes from the face: %3 (face.darker(130)) is both the border and the pressed fill,
// and hover is face.lighter(110). The disabled greys stay fixed whatever the face is.
void CuteButton::applyStyle()
{
    // A disabled button keeps its shape but fades, so a child sees it cannot
    // be pressed yet.
    setStyleSheet(QStringLiteral(
                      "QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                      " border-radius: 6px; padding: 0px; }"
                      "QPushButton:hover { background-color: %4; }"
                      "QPushButton:pressed { background-color: %3; }"
                      "QPushButton:disabled { background-color: %5; color: %6; border-color: %5; }")
                      .arg(face_.name(), text_.name(), face_.darker(130).name(),
                           face_.lighter(110).name(), QColor(0xd8, 0xd8, 0xe0).name(),
                           QColor(0x98, 0x98, 0xa8).name()));
}
