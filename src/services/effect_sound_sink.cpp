// EffectSoundSink: the program's sound player over Qt Multimedia.
#include "services/effect_sound_sink.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <algorithm>

EffectSoundSink::EffectSoundSink(const QStringList& cueFiles, AvailabilityReport report, QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("MediaPlayer1"));
    const auto tell = [report](bool available) {
        if (report)
            report(available);
    };
    // Without an audio output QSoundEffect reports itself playing forever and
    // warns on every cue; such a machine simply stays silent.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        tell(false);
        return;
    }
    const int count = std::min(int(cueFiles.size()), kCueCount);
    bool allFound = count == kCueCount;
    for (int i = 0; i < count; ++i)
        allFound = allFound && QFileInfo::exists(cueFiles.at(i));
    tell(allFound);
    for (int i = 0; i < count; ++i) {
        auto* effect = new QSoundEffect(this);
        // The file loads in the background; a missing or unreadable file
        // leaves the effect in its error state, where play() does nothing.
        connect(effect, &QSoundEffect::statusChanged, this, [effect, report] {
            if (effect->status() == QSoundEffect::Error && report)
                report(false);
        });
        effect->setSource(QUrl::fromLocalFile(cueFiles.at(i)));
        effects_[i] = effect;
    }
}

EffectSoundSink::~EffectSoundSink()
{
    stop();
    // Qt Multimedia reads the cue files on a thread of its own and keeps
    // them in a cache that is taken down only when the process ends. That
    // cache waits for its thread while holding the lock the thread needs to
    // finish a file, so a program that quits while a cue is still loading
    // never ends. Let every cue finish loading first (a moment at most).
    const QDeadlineTimer deadline(kLoadWaitMs);
    while (QCoreApplication::instance() && loading() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
    for (QSoundEffect*& effect : effects_) {
        delete effect;
        effect = nullptr;
    }
    // Each effect hands its audio output to deleteLater(); after the event
    // loop has ended nothing would delete them, and their audio streams would
    // be left open until the process ends. Delete them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool EffectSoundSink::loading() const
{
    return std::any_of(effects_.begin(), effects_.end(),
                       [](QSoundEffect* e) { return e && e->status() == QSoundEffect::Loading; });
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

SoundSink* KazerumiCreateSoundSink(const QStringList* cueFiles, void (*report)(bool available))
{
    return new EffectSoundSink(cueFiles ? *cueFiles : QStringList(), report);
}
