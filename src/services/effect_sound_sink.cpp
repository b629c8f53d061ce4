// EffectSoundSink: the program's sound player over Qt Multimedia.
#include "services/effect_sound_sink.h"

#include "services/program_folder.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

EffectSoundSink::EffectSoundSink(QObject* parent)
    : QObject(parent)
{
}

EffectSoundSink::~EffectSoundSink()
{
    UninstallSoundSink(this);
}

void EffectSoundSink::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    // Without an audio output QSoundEffect reports itself playing forever and
    // warns on every cue; such a machine simply stays silent.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        SetSoundAvailable(false);
        return;
    }
    bool allFound = true;
    for (int cue = 1; cue <= kCueCount; ++cue)
        allFound = allFound && QFileInfo::exists(ProgramFolder() + CueFileName(cue));
    SetSoundAvailable(allFound);
    for (int cue = 1; cue <= kCueCount; ++cue) {
        auto* effect = new QSoundEffect(this);
        // The file loads in the background; a missing or unreadable file
        // leaves the effect in its error state, where play() does nothing.
        connect(effect, &QSoundEffect::statusChanged, this, [effect] {
            if (effect->status() == QSoundEffect::Error)
                SetSoundAvailable(false);
        });
        effect->setSource(QUrl::fromLocalFile(ProgramFolder() + CueFileName(cue)));
        effects_[cue - 1] = effect;
    }
}

int EffectSoundSink::playerCount() const
{
    return int(std::count_if(effects_.begin(), effects_.end(), [](QSoundEffect* e) { return e != nullptr; }));
}

void EffectSoundSink::stop()
{
    if (playing_)
        playing_->stop();
    playing_ = nullptr;
}

void EffectSoundSink::play(int cue)
{
    if (cue < 1 || cue > kCueCount)
        return;
    QSoundEffect* effect = effects_[cue - 1];
    if (!effect || effect->status() != QSoundEffect::Ready)
        return;
    effect->play();
    playing_ = effect;
}
