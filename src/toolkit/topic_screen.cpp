// TopicScreen: the frame every screen is built on.
#include "toolkit/topic_screen.h"

#include "toolkit/cute_button.h"
#include "toolkit/message_boxes.h"
#include "toolkit/mode_button.h"
#include "toolkit/pick_list.h"
#include "toolkit/picture_loader.h"
#include "toolkit/prompt_blinker.h"
#include "toolkit/screen_clock.h"
#include "toolkit/screen_style.h"
#include "toolkit/speaker_off_mark.h"

#include <QLabel>
#include <QScreen>
#include <QStatusBar>

namespace {
constexpr int kStatusHeight = 22;
constexpr int kPictureSize = 64;

// The bottom row of buttons: every button there is this size, 46 pixels
// above the status bar. From the left: the mode button, "次へ", and at the
// right edge "もくじへ" and "おわる".
constexpr QSize kButtonSize(110, 34);
// On a 716-pixel screen the bottom row's top is 716 - 22 - 46 = 648, and the upper row's top is 46
// higher, at 602.
constexpr int kBottomRowAboveStatus = 46;
constexpr int kModeButtonLeft = 461;
constexpr int kNextButtonLeft = 583;
// With 110-pixel buttons, "もくじへ" spans width-250 to width-140 and "おわる" spans width-128 to
// width-18. That leaves a 12-pixel gap between them and 18 pixels to the right edge.
constexpr int kBackButtonFromRight = 250;
constexpr int kQuitButtonFromRight = 128;
} // namespace

TopicScreen::TopicScreen(const Frame& frame, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(frame.className);
    setWindowTitle(frame.caption);
    setFixedSize(frame.size);
    setFont(ScreenFont(16));
    // Without autofill, the Window colour set below would not paint the dialog's ground.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Palette::ScreenBackground);
    setPalette(palette);

    const int height = frame.size.height();
    const int width = frame.size.width();

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setSizeGripEnabled(false);
    // A dialog has no place for a status bar of its own, so this one is placed by hand along the
    // bottom edge.
    statusBar_->setGeometry(0, height - kStatusHeight, width, kStatusHeight);
    statusBar_->setStyleSheet(QStringLiteral("QStatusBar { background: %1; } QStatusBar::item { border: 1px solid #a0a0d0; }")
                                  .arg(Palette::StatusBar.name()));
    auto* emptyPanel = new QLabel(statusBar_);
    emptyPanel->setObjectName(QStringLiteral("StatusPanel0"));
    // The empty first panel's width pushes the clock to the right; with stretch 1, the clock panel
    // takes the rest of the bar.
    emptyPanel->setFixedWidth(frame.clockPanelLeft);
    auto* clockPanel = new QLabel(statusBar_);
    clockPanel->setObjectName(QStringLiteral("StatusPanel1"));
    clockPanel->setAlignment(Qt::AlignCenter);
    clockPanel->setFont(ScreenFont(14));
    statusBar_->addWidget(emptyPanel);
    statusBar_->addWidget(clockPanel, 1);
    // Stands on the empty first panel, so the panels keep their places.
    new SpeakerOffMark(emptyPanel);
    clock_ = new ScreenClock(clockPanel, this);

    // The picture's bottom ends 8 pixels above the status bar; on a 716-pixel screen its top is
    // 716 - 22 - 64 - 8 = 622.
    const int pictureTop = height - kStatusHeight - kPictureSize - 8;
    image_ = new QLabel(this);
    image_->setObjectName(frame.imageName);
    ShowPixmap(image_, QStringLiteral(":/pictures/prompt_face.png"));
    image_->setGeometry(4, pictureTop, kPictureSize, kPictureSize);

    // The prompt line stands right of the picture, 100 pixels above the
    // window's bottom edge (616 on a 716-pixel screen).
    prompt_ = makeLabel(this, frame.promptName, QString(), Palette::Red, 16, true, 72, height - 100);
    // The blinker is parented to the screen, so it is deleted with the screen.
    blinker_ = new PromptBlinker(prompt_, frame.blinkInterval, this);

    // Only screens that ask for topic buttons get "もくじへ" and "おわる".
    if (frame.topicButtons) {
        const int top = bottomRowTop();
        auto* back = new CuteButton(this, QStringLiteral("CuteButton2"), QStringLiteral("もくじへ"),
                                    QRect(QPoint(width - kBackButtonFromRight, top), kButtonSize), Palette::SkyBlue, Palette::Navy);
        auto* quit = new CuteButton(this, QStringLiteral("CuteButton1"), QStringLiteral("おわる"),
                                    QRect(QPoint(width - kQuitButtonFromRight, top), kButtonSize), Palette::Navy, Palette::Cream);
        // QDialog's close event rejects the dialog, so this path also passes through done() and
        // screenClosing().
        connect(back, &QPushButton::clicked, this, &QDialog::close);
        connect(quit, &QPushButton::clicked, this, [this] { ConfirmQuit(this); });
    }
}

int TopicScreen::bottomRowTop() const
{
    return height() - kStatusHeight - kBottomRowAboveStatus;
}

PickList* TopicScreen::makeMenu(const QStringList& items, const QString& heading)
{
    // Every screen's menu is named "ComboBox1" and stands at (700, 24) with the shared menu look.
    return new PickList(this, QStringLiteral("ComboBox1"), items, heading, QPoint(700, 24), MenuLook());
}

ModeButton* TopicScreen::makeModeButton()
{
    return new ModeButton(this, QStringLiteral("CuteButton3"), QRect(QPoint(kModeButtonLeft, bottomRowTop()), kButtonSize));
}

CuteButton* TopicScreen::makeNextButton()
{
    return new CuteButton(this, QStringLiteral("CuteButton4"), QStringLiteral("次へ"),
                          QRect(QPoint(kNextButtonLeft, bottomRowTop()), kButtonSize), Palette::PaleGreen, Palette::Navy);
}

CuteButton* TopicScreen::makeKeyPointButton()
{
    // It shares the mode button's column, one row above the bottom row.
    return new CuteButton(this, QStringLiteral("CuteButton6"), QStringLiteral("ポイント"),
                          QRect(QPoint(kModeButtonLeft, upperRowTop()), kButtonSize), Palette::Subtitle, Qt::white);
}

QRect TopicScreen::workedExampleButtonRect() const
{
    return QRect(QPoint(kNextButtonLeft, upperRowTop()), kButtonSize);
}

int TopicScreen::upperRowTop() const
{
    return bottomRowTop() - kBottomRowAboveStatus;
}

int TopicScreen::showModally()
{
    // FormCreate runs before exec, so the screen's content is built before the dialog is shown and
    // its event loop starts.
    FormCreate();
    return exec();
}

void TopicScreen::setPrompt(const QString& text)
{
    blinker_->start(text);
    announceLabel(prompt_);
}

QString TopicScreen::promptText() const
{
    return prompt_->text();
}

void TopicScreen::done(int result)
{
    // screenClosing runs while the dialog is still open and before exec returns its result; every
    // way of closing the dialog passes through done.
    screenClosing();
    QDialog::done(result);
}

void TopicScreen::showEvent(QShowEvent* event)
{
    if (QScreen* desktop = screen()) {
        const QRect area = desktop->availableGeometry();
        // The dialog is centred in the usable area of the screen it is on. When there is no
        // screen, Qt's own placement stands.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}
