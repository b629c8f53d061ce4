// TForm1: the contents screen.
#include "app/contents_screen.h"

#include "toolkit/cute_button.h"
#include "app/help_window.h"
#include "app/history_window.h"
#include "app/screen_registry.h"
#include "toolkit/message_boxes.h"
#include "services/program_folder.h"
#include "toolkit/screen_style.h"
#include "services/sound_cue.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

namespace {
// Both columns start at this y. Each button moves its column down kRowStep and each chapter's end
// adds kChapterGap: the left column's first chapter has six buttons, at 100 to 290, so the second
// chapter starts at 100 + 6 × 38 + 16 = 344.
constexpr int kFirstRow = 100;
constexpr int kRowStep = 38;
constexpr int kChapterGap = 16;
constexpr int kButtonWidth = 215;
constexpr int kButtonHeight = 30;
} // namespace

TForm1::TForm1(QWidget* parent)
    : TopicScreen({.className = QStringLiteral("TForm1"),
                   .caption = QStringLiteral("Kazerumi"),
                   .size = {955, 716},
                   .promptName = QStringLiteral("Label5"),
                   .imageName = QStringLiteral("Image1"),
                   .blinkInterval = 500,
                   .clockPanelLeft = 680,
                   .topicButtons = false},
                  parent)
{
    menu_ = new QMenuBar(this);
    menu_->setObjectName(QStringLiteral("MainMenu1"));
    menu_->setFont(ScreenFont(14));
    QMenu* helpMenu = menu_->addMenu(QStringLiteral("ヘルプ"));
    helpMenu->setFont(ScreenFont(14));
    QAction* tutorial = helpMenu->addAction(QStringLiteral("使い方"), this, &TForm1::utorial1Click);
    tutorial->setObjectName(QStringLiteral("utorial1"));
    QAction* history = helpMenu->addAction(QStringLiteral("きろく（おうちの方へ）"), this, &TForm1::History1Click);
    history->setObjectName(QStringLiteral("History1"));
    QAction* about = helpMenu->addAction(QStringLiteral("バージョン情報"), this, &TForm1::About1Click);
    about->setObjectName(QStringLiteral("About1"));
    // The bar is placed by hand across the whole window width, at its own preferred height.
    menu_->setGeometry(0, 0, width(), menu_->sizeHint().height());

    QLabel* title = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("もくじ"), Palette::Navy, 27, true, 0, 44);
    // The label is made at x 0 and then centred on its own width, keeping y 44; a 120-wide title
    // on the 955-wide screen lands at x 417.
    title->move((width() - title->width()) / 2, title->y());

    int rowLeft = kFirstRow;
    int rowRight = kFirstRow;
    for (const Chapter& chapter : Chapters()) {
        // A reference to this column's running y, so the left and right columns each advance on
        // their own as their chapters come up.
        int& row = chapter.rightColumn ? rowRight : rowLeft;
        const int headingX = chapter.rightColumn ? 494 : 38;
        const int buttonX = chapter.rightColumn ? 666 : 234;
        QLabel* heading = makeLabel(this, QStringLiteral("Label%1").arg(chapter.labelNumber),
                                    QString::fromUtf8(chapter.heading), Palette::Navy, 21, true, headingX, row);
        // Centres the heading on its chapter's first button row: a heading 24 high sits at row +
        // 3.
        heading->move(headingX, row + (kButtonHeight - heading->height()) / 2);
        for (const TopicButton& topic : chapter.buttons) {
            auto* button = new CuteButton(this, QStringLiteral("CuteButton%1").arg(topic.number),
                                          QString::fromUtf8(topic.caption),
                                          QRect(buttonX, row, kButtonWidth, kButtonHeight),
                                          topic.drill ? Palette::SkyBlue : Palette::PaleGreen, Palette::Navy, 21);
            // A screen reader says the caption and then the chapter, which tells
            // the two "ドリル" buttons apart.
            button->setAccessibleDescription(QString::fromUtf8(chapter.heading));
            // A button whose screen is not in the program stays visible and disabled.
            button->setEnabled(topic.make != nullptr);
            const int number = topic.number;
            // Numbers 3 to 18 map to indexes 0 to 15 of the 16-entry arrays.
            buttons_[number - 3] = button;
            // The number is captured by value, so each button asks for its own screen, which is
            // built on its first click.
            connect(button, &QPushButton::clicked, this, [this, number] {
                if (TopicScreen* screen = topicScreen(number))
                    screen->showModally();
            });
            row += kRowStep;
        }
        row += kChapterGap;
    }

    // Right-aligned with an 18-pixel margin: 955 − 128 = 827, and 827 + 110 = 937.
    auto* quit = new CuteButton(this, QStringLiteral("CuteButton2"), QStringLiteral("おわる"),
                                QRect(width() - 128, bottomRowTop(), 110, 34), Palette::Navy, Palette::Cream);
    connect(quit, &QPushButton::clicked, this, [this] { ConfirmQuit(this); });

    soundTimer_ = new QTimer(this);
    soundTimer_->setObjectName(QStringLiteral("Timer3"));
    soundTimer_->setInterval(1000);
    // Started in FormCreate and stopped by Timer3Timer on its first timeout, so it fires once, a
    // second after start-up.
    connect(soundTimer_, &QTimer::timeout, this, &TForm1::Timer3Timer);

    promptImage()->hide();
    // Called only after soundTimer_ exists, since FormCreate starts it.
    FormCreate();
}

void TForm1::FormCreate()
{
    // Sound stays off until the timer's first timeout turns it on and plays the start-up cue.
    SetSoundEnabled(false);
    promptImage()->show();
    setPrompt(QStringLiteral("「ボタン」を選んで はじめてね！"));
    soundTimer_->start();
}

QString TForm1::helpFileName()
{
    // The name is appended with no separator, so ProgramFolder() must end in one.
    return ProgramFolder() + QStringLiteral("Kazerumi.html");
}

TopicScreen* TForm1::topicScreen(int buttonNumber)
{
    const TopicButton* topic = FindTopicButton(buttonNumber);
    // Unknown numbers and buttons without a maker return here, before screens_ is indexed, so only
    // table numbers 3 to 18 reach the array.
    if (!topic || !topic->make)
        return nullptr;
    TopicScreen*& screen = screens_[buttonNumber - 3];
    if (!screen) {
        // A screen is made the first time it is needed and lives to the end.
        // Some screens reset themselves as they are made; that reset is silent.
        const SoundMuted muted;
        screen = topic->make(this);
    }
    return screen;
}

TopicScreen* TForm1::madeTopicScreen(int buttonNumber) const
{
    // The range is checked first: 19 gives nullptr, 3 reads screens_[0]. A screen never made stays
    // nullptr.
    return buttonNumber >= 3 && buttonNumber <= 18 ? screens_[buttonNumber - 3] : nullptr;
}

CuteButton* TForm1::topicButton(int buttonNumber) const
{
    // Callers must pass 3 to 18; unlike madeTopicScreen, this does not check.
    return buttons_[buttonNumber - 3];
}

void TForm1::Timer3Timer()
{
    SetSoundEnabled(true);
    SoundCue(CueStartup);
    soundTimer_->stop();
}

void TForm1::utorial1Click()
{
    if (!help_)
        help_ = new HelpWindow(this);
    // The window is made once and reused; each call reads the help file again.
    help_->openAtContents(helpFileName());
}

void TForm1::History1Click()
{
    if (!history_)
        history_ = new HistoryWindow(this);
    // Reloading before showing picks up runs finished since the window was last open; raise and
    // activate bring an already open window to the front.
    history_->reload();
    history_->show();
    history_->raise();
    history_->activateWindow();
}

void TForm1::About1Click()
{
    ShowInformation(this, QStringLiteral("Kazerumi\nVersion 1.1"));
}

void TForm1::paintEvent(QPaintEvent* event)
{
    TopicScreen::paintEvent(event);
    if (painted_)
        return;
    // Set before the signal is queued, so later paints return early and firstPainted is sent once;
    // Program connects it to loading the sound player.
    painted_ = true;
    // Queued, so that it runs once this paint has reached the screen.
    QTimer::singleShot(0, this, &TForm1::firstPainted);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Esc would close the main window and end the program without asking.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // Every key but Esc gets the base class's handling.
    TopicScreen::keyPressEvent(event);
}
