// SpeakerOffMark: the small crossed-out speaker at the left end of a screen's
// status bar. It is shown only while the sound cues cannot be heard (no audio
// output, or a cue file missing), with a tooltip that says so, and hides again
// when sound becomes available. It is drawn as shapes, so it stays sharp at
// any display scale.
#pragma once

#include <QWidget>

class SpeakerOffMark : public QWidget
{
    Q_OBJECT
public:
    // Puts the mark on the panel's left end.
    explicit SpeakerOffMark(QWidget* panel);

    static QString toolTipText();

protected:
    void paintEvent(QPaintEvent* event) override;
};
