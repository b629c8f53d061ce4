// SoundCue: the program's numbered sound cues, played through one player.
// A cue starts at once and never holds up the screen; a later cue cuts off the
// one still playing; until sound is switched on (one second after start-up)
// nothing is heard. A missing file or a machine without an audio device is
// silent: the screens go on as if the cue had played.
#pragma once

#include <QObject>
#include <QString>

// The cues the screens use, by what they signal.
enum SoundCueNumber : int {
    CueNewProblem = 11, // a new problem is put up, the key-point memo is hidden
    CueShown = 12,      // a screen is shown, a menu item chosen, an answer recorded
    CueWrong = 13,      // a wrong answer (a soft low buzz)
    CueRight = 14,      // a right answer (a bright chime)
    CueMemoShown = 15,  // the key-point memo is shown
    CueStartup = 16,    // sound switched on at start-up (a rising arpeggio)
    CuePick = 17,       // a digit, a menu item or a drill time is picked
    CueStopped = 19,    // a drill is stopped
};

constexpr int kCueCount = 20;

// The cue's file relative to ProgramFolder ("oto/pinpon.wav"); empty outside 1..20.
QString CueFileName(int cue);

// Where cues go. The program plays them through QSoundEffect; tests record them.
class SoundSink
{
public:
    virtual ~SoundSink() = default;
    // Cut off whatever is playing.
    virtual void stop() = 0;
    // Start the cue and return at once.
    virtual void play(int cue) = 0;
};

// Plays cue n: numbers 1 to 20 choose their file; any other number plays the
// file chosen last again.
void SoundCue(int cue);

bool SoundEnabled();
void SetSoundEnabled(bool on);

// Keeps sound off while it exists, then puts it back as it was.
class SoundMuted
{
public:
    SoundMuted() : was_(SoundEnabled()) { SetSoundEnabled(false); }
    ~SoundMuted() { SetSoundEnabled(was_); }
    SoundMuted(const SoundMuted&) = delete;
    SoundMuted& operator=(const SoundMuted&) = delete;

private:
    bool was_;
};

// The sink every cue goes to; nullptr leaves cues with nowhere to go (silent).
void InstallSoundSink(SoundSink* sink);
// Takes the sink away again, if it is still the one installed.
void UninstallSoundSink(SoundSink* sink);

// Whether the cues can be heard at all. The player says so when it loads: no
// audio output, or a cue file missing or unreadable, makes sound unavailable,
// and the screens show a small speaker-off mark. Until a player has loaded
// (and in tests without one) sound counts as available.
bool SoundIsAvailable();
void SetSoundAvailable(bool available);

// Tells the screens when SoundIsAvailable() changes.
class SoundStatus : public QObject
{
    Q_OBJECT
public:
    static SoundStatus* instance();

signals:
    void availabilityChanged(bool available);

private:
    SoundStatus() = default;
};
