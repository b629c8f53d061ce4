// SoundModule: loads the sound player module (kazerumi_sound beside the
// program) and installs its player as the program's sound sink. Nothing of
// Qt Multimedia is touched before load(); the program calls it once its first
// window has painted. Without the module, or on a machine without an audio
// output, the program is silent and goes on as usual, and SoundIsAvailable()
// says that nothing can be heard.
#pragma once

#include <QString>

class SoundSink;

class SoundModule
{
public:
    // moduleFolder holds the module, dataFolder the cue files ("oto/...");
    // both are the program's folder unless given.
    explicit SoundModule(const QString& moduleFolder = QString(), const QString& dataFolder = QString());
    // Uninstalls the player and deletes it, while the application still exists.
    ~SoundModule();
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // Loads the module, makes the player and installs it. Returns whether a
    // player is installed; a second call does nothing more.
    bool load();

    bool tried() const { return tried_; }
    SoundSink* sink() const { return sink_; }
    // Why the module could not be loaded; empty when it was.
    QString errorString() const { return error_; }

    // The module's file name without its platform suffix.
    static QString moduleBaseName() { return QStringLiteral("kazerumi_sound"); }

private:
    QString moduleFolder_;
    QString dataFolder_;
    SoundSink* sink_ = nullptr;
    bool tried_ = false;
    QString error_;
};
