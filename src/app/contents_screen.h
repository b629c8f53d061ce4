// TForm1: the contents screen ("もくじ"), the program's main window.
// It lists the seven chapters and opens the topic screens modally (each is
// made the first time its button is pressed), holds the
// Help menu, "おわる" and the clock, and switches sound on one second after
// it appears with the start-up chime.
#pragma once

#include "toolkit/topic_screen.h"

#include <array>

class CuteButton;
class HelpWindow;
class HistoryWindow;
class QMenuBar;
class QTimer;

class TForm1 : public TopicScreen
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void FormCreate() override;

    // The screen of topic button n (3 to 18), made now if this is the first
    // time it is needed; nullptr for a button without a screen.
    TopicScreen* topicScreen(int buttonNumber);
    // The screen of button n if it has been made already, else nullptr.
    TopicScreen* madeTopicScreen(int buttonNumber) const;

    CuteButton* topicButton(int buttonNumber) const;
    QTimer* soundTimer() const { return soundTimer_; }
    HelpWindow* helpWindow() const { return help_; }
    HistoryWindow* historyWindow() const { return history_; }

    // The help document beside the program.
    static QString helpFileName();

signals:
    // Sent once, just after the screen has painted for the first time:
    // whatever is not needed to show the window starts from here.
    void firstPainted();

public slots:
    void Timer3Timer();
    void utorial1Click();
    void About1Click();
    // "きろく": the drill history for parents, read afresh each time.
    void History1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<CuteButton*, 16> buttons_{};
    std::array<TopicScreen*, 16> screens_{};
    QTimer* soundTimer_ = nullptr;
    QMenuBar* menu_ = nullptr;
    HelpWindow* help_ = nullptr;
    bool painted_ = false;
    HistoryWindow* history_ = nullptr;
};
