// SoundModule: the sound player loaded as a module.
#include "services/sound_module.h"

#include "services/program_folder.h"
#include "services/sound_cue.h"

#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace {
using CreateSink = SoundSink* (*)(const QStringList*, void (*)(bool));

QString WithSeparator(const QString& folder)
{
    if (folder.isEmpty())
        return ProgramFolder();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

SoundModule::SoundModule(const QString& moduleFolder, const QString& dataFolder)
    : moduleFolder_(moduleFolder)
    , dataFolder_(dataFolder)
{
}

SoundModule::~SoundModule()
{
    if (!sink_)
        return;
    UninstallSoundSink(sink_);
    delete sink_;
    sink_ = nullptr;
    // The module itself stays mapped until the process ends: Qt Multimedia
    // keeps threads and plugins of its own that must not lose their code.
}

bool SoundModule::load()
{
    if (tried_)
        return sink_ != nullptr;
    tried_ = true;
    QLibrary library(WithSeparator(moduleFolder_) + moduleBaseName());
    auto create = reinterpret_cast<CreateSink>(library.resolve("KazerumiCreateSoundSink"));
    if (!create) {
        // No player: nothing can be heard, and the screens say so.
        error_ = library.errorString();
        SetSoundAvailable(false);
        return false;
    }
    const QString data = WithSeparator(dataFolder_);
    QStringList files;
    for (int cue = 1; cue <= kCueCount; ++cue)
        files.append(data + CueFileName(cue));
    sink_ = create(&files, &SetSoundAvailable);
    if (sink_)
        InstallSoundSink(sink_);
    return sink_ != nullptr;
}
