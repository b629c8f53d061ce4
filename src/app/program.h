// Program: the start-up sequence. It makes the data module and the contents
// screen; each topic screen is made when it is first opened, and every screen
// lives until the program ends. One copy of the program runs per records
// folder: a second copy started on the same folder says so and ends. The sound
// player is loaded after the contents screen has painted.
#pragma once

#include <QString>
#include <memory>
#include <vector>

class SoundModule;
class TDataModule1;
class TForm1;
class TopicScreen;

class Program
{
public:
    // recordsFolder: the drill records folder, relative to the current folder
    // or absolute (the program passes RecordsFolder()).
    explicit Program(const QString& recordsFolder = QStringLiteral("kyozai"));
    // Takes everything down in a fixed order, while the application still
    // exists: the sound player first, then the screens, then the data module.
    ~Program();

    // Claims the records folder and shows the contents screen. When another
    // running copy of the program holds the folder, says so in a box and
    // returns false: the caller ends without touching the records.
    bool start();

    TForm1* contents() const { return contents_.get(); }
    TDataModule1* data() const { return data_.get(); }

    // A topic screen by its class name ("TForm3"), made now if it was not
    // yet; nullptr for a class the program does not have.
    TopicScreen* screen(const QString& className) const;

    // Loads the sound player module (beside the program) once the contents
    // screen has first painted, and makes it the program's sound sink.
    // Call before show(). Without it the program is silent.
    void loadSoundAfterFirstPaint();
    // The player module, once loadSoundAfterFirstPaint() was called.
    SoundModule* sound() const { return sound_.get(); }

    void show();

private:
    // Made first and destroyed last: the drill screens use it throughout.
    std::unique_ptr<TDataModule1> data_;
    std::unique_ptr<TForm1> contents_;
    std::unique_ptr<SoundModule> sound_;
};
