// EffectSoundSink: the program's player, one QSoundEffect per cue. It lives in
// a library of its own so that only the program, never a problem half, pulls in
// Qt Multimedia.
#pragma once

#include "services/sound_cue.h"

#include <QObject>
#include <array>

class QSoundEffect;

// The program's player: one QSoundEffect per cue, loaded once. Loading is
// started by load() after the window is up, and is skipped entirely on a
// machine without an audio output.
class EffectSoundSink : public QObject, public SoundSink
{
    Q_OBJECT
public:
    explicit EffectSoundSink(QObject* parent = nullptr);
    ~EffectSoundSink() override;

    void load();
    // How many cues have a player: 20 once loaded on a machine with an audio
    // output, 0 on one without.
    int playerCount() const;
    void stop() override;
    void play(int cue) override;

private:
    std::array<QSoundEffect*, kCueCount> effects_{};
    QSoundEffect* playing_ = nullptr;
    bool loaded_ = false;
};
