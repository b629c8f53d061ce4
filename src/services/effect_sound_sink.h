// EffectSoundSink: the program's player, one QSoundEffect per cue. It is built
// as a small module of its own (kazerumi_sound) that the program loads once
// its first window has painted, so Qt Multimedia and everything it pulls in
// never delay the start. The module exports one C function,
// KazerumiCreateSoundSink, that makes the player; SoundModule loads it.
#pragma once

#include "services/sound_cue.h"

#include <QObject>
#include <QStringList>
#include <array>

class QSoundEffect;

// The player: one QSoundEffect per cue, loaded as it is made. On a machine
// without an audio output nothing is loaded and every cue is silent.
class EffectSoundSink : public QObject, public SoundSink
{
    Q_OBJECT
public:
    // Told whether the cues can be heard: false without an audio output or
    // when a cue file is missing or cannot be read.
    using AvailabilityReport = void (*)(bool available);

    // cueFiles: the full path of cue 1, 2, ... (at most kCueCount).
    explicit EffectSoundSink(const QStringList& cueFiles, AvailabilityReport report = nullptr,
                             QObject* parent = nullptr);
    ~EffectSoundSink() override;

    // How many cues have a player: one per file once loaded on a machine with
    // an audio output, 0 on one without.
    int playerCount() const;
    // Whether a cue file is still being read.
    bool loading() const;
    void stop() override;
    void play(int cue) override;

private:
    // How long the player, when deleted, waits for cue files still loading.
    static constexpr int kLoadWaitMs = 3000;

    std::array<QSoundEffect*, kCueCount> effects_{};
    QSoundEffect* playing_ = nullptr;
};

// The module's one entry point: makes a player for the given cue files, which
// tells report whether they can be heard. The module shares no code or state
// with the program, so the program passes in what the player needs.
// The caller owns the player and deletes it while the application exists.
extern "C" Q_DECL_EXPORT SoundSink* KazerumiCreateSoundSink(const QStringList* cueFiles,
                                                            void (*report)(bool available));
