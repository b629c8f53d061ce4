// Program: the start-up sequence. It makes the data module and the contents
// screen; each topic screen is made when it is first opened, and every screen
// lives until the program ends. One copy of the program runs per records
// folder: a second copy started on the same folder says so and ends.
#pragma once

#include <QString>
#include <memory>
#include <vector>

class TDataModule1;
class TForm1;
class TopicScreen;

class Program
{
public:
    // recordsFolder: the drill records folder, relative to the current folder
    // or absolute (the program passes RecordsFolder()).
    explicit Program(const QString& recordsFolder = QStringLiteral("kyozai"));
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

    void show();

private:
    // Made first and destroyed last: the drill screens use it throughout.
    std::unique_ptr<TDataModule1> data_;
    std::unique_ptr<TForm1> contents_;
};
