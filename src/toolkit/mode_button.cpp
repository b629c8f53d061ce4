// ModeButton: study / test mode toggle.
#include "toolkit/mode_button.h"

#include "toolkit/screen_style.h"

// The caption starts as the study one, which matches the default of mode_, so mode() and the
// caption agree before any setMode call.
ModeButton::ModeButton(QWidget* parent, const QString& name, const QRect& geometry)
    : CuteButton(parent, name, QStringLiteral("べんきょう"), geometry, Palette::Green, Qt::white)
{
}

void ModeButton::setMode(Mode mode)
{
    mode_ = mode;
    setText(mode == Study ? QStringLiteral("べんきょう") : QStringLiteral("テスト"));
}

ModeButton::Mode ModeButton::toggle()
{
    // Going through setMode changes the caption together with the mode.
    setMode(mode_ == Study ? Test : Study);
    return mode_;
}
