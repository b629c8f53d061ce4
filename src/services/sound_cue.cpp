// SoundCue: the one place every cue goes through on its way to the sink.
#include "services/sound_cue.h"


namespace {
struct SoundState {
    SoundSink* sink = nullptr;
    bool enabled = false;
    bool available = true;
    int chosen = 0; // the cue whose file was chosen last; 0 before the first
};

SoundState& State()
{
    static SoundState state;
    return state;
}
} // namespace

QString CueFileName(int cue)
{
    static const char* const named[] = {
        "pipo", "poon", "bubuu", "pinpon", "sharan", "charararan", "bun", "pipon", "chararan",
    };
    if (cue < 1 || cue > kCueCount)
        return {};
    if (cue >= 11 && cue <= 19)
        return QStringLiteral("oto/%1.wav").arg(QLatin1String(named[cue - 11]));
    return QStringLiteral("oto/%1.wav").arg(cue);
}

void SoundCue(int cue)
{
    SoundState& s = State();
    if (cue >= 1 && cue <= kCueCount)
        s.chosen = cue;
    if (!s.sink || s.chosen == 0)
        return;
    // Choosing a new cue closes the one before, even while sound is still off.
    s.sink->stop();
    if (s.enabled)
        s.sink->play(s.chosen);
}

bool SoundEnabled()
{
    return State().enabled;
}

void SetSoundEnabled(bool on)
{
    State().enabled = on;
}

void InstallSoundSink(SoundSink* sink)
{
    State().sink = sink;
}

void UninstallSoundSink(SoundSink* sink)
{
    if (State().sink == sink)
        State().sink = nullptr;
}


bool SoundIsAvailable()
{
    return State().available;
}

void SetSoundAvailable(bool available)
{
    if (State().available == available)
        return;
    State().available = available;
    emit SoundStatus::instance()->availabilityChanged(available);
}

SoundStatus* SoundStatus::instance()
{
    static SoundStatus status;
    return &status;
}
