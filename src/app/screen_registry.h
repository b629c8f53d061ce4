// The one table of the contents screen: its chapters, and for each topic
// button its number, caption, colour and the screen it opens. Adding a screen
// to the program is adding its maker to this table.
#pragma once

#include <span>

class QWidget;
class TopicScreen;

// Makes a topic screen owned by parent (the contents screen).
using ScreenMaker = TopicScreen* (*)(QWidget* parent);

struct TopicButton {
    int number;             // CuteButtonN on the contents screen (3 to 18)
    const char* caption;
    bool drill;             // drills are sky blue, lessons pale green
    const char* className;  // the screen's class and objectName ("TForm3")
    ScreenMaker make;       // nullptr while the screen is not built yet
};

struct Chapter {
    int labelNumber;        // LabelN of the heading
    const char* heading;
    bool rightColumn;
    std::span<const TopicButton> buttons;
};

// The seven chapters in reading order.
std::span<const Chapter> Chapters();

// The button with this number (3 to 18), or nullptr.
const TopicButton* FindTopicButton(int number);
// The button that opens the screen of this class, or nullptr.
const TopicButton* FindTopicButton(const char* className);
