// TForm9: the approximate-number screen.
#include "screens/approx/approx_screen.h"

#include "toolkit/cute_button.h"
#include "toolkit/digit_lists.h"
#include "toolkit/mode_button.h"
#include "toolkit/pick_list.h"
#include "toolkit/practice_parts.h"
#include "toolkit/screen_style.h"
#include "services/sound_cue.h"

#include <QLabel>

namespace {
// The number to round is put in front, so the prompt reads, for example, "6457 の がい数を …".
const QString kRoundPrompt = QStringLiteral(" の がい数を 大きい位から順に選んでね！");

// The ones list is the last of the five: picking it completes a number.
constexpr int kOnesPlace = 4;

// Where the problem and the working line stand while a problem is up, and
// where they go back to when the screen is cleared.
constexpr int kLabelLeft = 120;
// While a problem is up, the problem text stands at 208 and the working line at 272 beneath it.
// ClearApproxScreen moves them back to 120 and 80.
constexpr int kProblemTop = 208;
constexpr int kProblemRestTop = 120;
constexpr int kWorkingTop = 272;
constexpr int kWorkingRestTop = 80;

// The study-mode lesson for "たし算": 6457 and 3132 rounded to the hundreds are 6500 and 3100, which
// sum to 9600.
const QString kSumLesson = QStringLiteral(
    "6457 + 3132 の和を 百の位までの がい数で\n求めるには、\n\n"
    "それぞれの数を 百の位までの がい数にしてから\nたし算をすればいいよ。\n\n"
    "6457 + 3132 ≒ 6500 + 3100\n"
    "            　　  　= 9600");

const QString kDifferenceLesson = QStringLiteral(
    "6457 - 3132 の差を 百の位までの がい数で\n求めるには、\n\n"
    "それぞれの数を 百の位までの がい数にしてから\nひき算をすればいいよ。\n\n"
    "6457 - 3132 ≒ 6500 - 3100\n"
    "            　　  　= 3400");
} // namespace

// Builds the menu, the four labels, the five digit lists and the two buttons, then clears the
// screen. The mode button stays disabled until a sub-topic is picked, because subTopic_ is still
// 0.
TForm9::TForm9(QWidget* parent)
    : TopicScreen({.className = QStringLiteral("TForm9"),
                   .caption = QStringLiteral("がい数の計算 － たし算とひき算"),
                   .promptName = QStringLiteral("Label3"),
                   .imageName = QStringLiteral("Image1"),
                   .blinkInterval = 500,
                   .clockPanelLeft = 680},
                  parent)
{
    makeTitle(this, QStringLiteral("がい数の計算"), QString(), QPoint(226, 32));

    menu_ = makeMenu({QStringLiteral("たし算"), QStringLiteral("ひき算")},
                     QStringLiteral("メニュー"));
    connect(menu_, &PickList::picked, this, &TForm9::ComboBox1Change);

    lesson_ = makeLabel(this, QStringLiteral("Label4"), QString(), Palette::Navy, 27, false, kLabelLeft, 160);
    problemText_ =
        makeLabel(this, QStringLiteral("Label5"), QString(), Palette::Navy, 27, false, kLabelLeft, kProblemRestTop);
    working_ =
        makeLabel(this, QStringLiteral("Label6"), QString(), Palette::Teal, 27, false, kLabelLeft, kWorkingRestTop);
    verdict_ = makeLabel(this, QStringLiteral("Label7"), QString(), Palette::Red, 53, false, 744, 536);

    // Five lists, ten-thousands down to ones. The ones list is index 4, which is kOnesPlace.
    lists_ = new DigitLists(this,
                            {{QStringLiteral("ComboBox6"), 808, QStringLiteral("万")},
                             {QStringLiteral("ComboBox5"), 832, QStringLiteral("千")},
                             {QStringLiteral("ComboBox4"), 856, QStringLiteral("百")},
                             {QStringLiteral("ComboBox3"), 880, QStringLiteral("十")},
                             {QStringLiteral("ComboBox2"), 904, QStringLiteral("一")}},
                            {}, 328, {.width = 24});
    connect(lists_, &DigitLists::digitPicked, this, &TForm9::digitPicked);

    mode_ = makeModeButton();
    next_ = makeNextButton();
    connect(mode_, &QPushButton::clicked, this, &TForm9::CuteButton3Click);
    connect(next_, &QPushButton::clicked, this, &TForm9::CuteButton4Click);

    ClearApproxScreen();
    mode_->setEnabled(false);
}

// Every showing is reset to study mode with the lists hidden. Test mode is offered again only if a
// sub-topic was already chosen.
void TForm9::FormCreate()
{
    ClearApproxScreen();
    // Each showing starts in study mode; test mode waits until a sub-topic
    // has been chosen on this screen.
    mode_->setMode(ModeButton::Study);
    mode_->setEnabled(subTopic_ != 0);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

// Also clears problemOpen_, so digitPicked takes back any pick until "次へ" puts up a new problem.
// It disables "次へ", so each caller that needs the button enables it again afterwards.
void TForm9::ClearApproxScreen()
{
    lists_->clearDigits();
    problemText_->move(kLabelLeft, kProblemRestTop);
    working_->move(kLabelLeft, kWorkingRestTop);
    lesson_->clear();
    problemText_->clear();
    working_->clear();
    verdict_->clear();
    lists_->setVisible(false);
    next_->setEnabled(false);
    problemOpen_ = false;
}

// Empties both the shown digits and the picks. This runs between the three numbers, so each one
// starts from blank lists.
void TForm9::ShowApproxDigitLists()
{
    lists_->clearDigits();
    lists_->setVisible(true);
    lists_->clearPicks();
}

// Menu index 0 becomes sub-topic 1 (sum) and index 1 becomes sub-topic 2 (difference). A new pick
// always returns to study mode with that sub-topic's lesson.
void TForm9::ComboBox1Change(int index)
{
    ClearApproxScreen();
    subTopic_ = index + 1;
    mode_->setMode(ModeButton::Study);
    mode_->setEnabled(true);
    setLabelText(lesson_, subTopic_ == 1 ? kSumLesson : kDifferenceLesson);
    SoundCue(CueShown);
    setPrompt(Prompt::Menu);
}

// The screen is cleared first, so any open problem is dropped. Entering test mode shows the lists
// and enables "次へ", but no problem exists until "次へ" is pressed.
void TForm9::CuteButton3Click()
{
    ClearApproxScreen();
    if (mode_->toggle() == ModeButton::Test) {
        next_->setEnabled(true);
        ShowApproxDigitLists();
        setPrompt(Prompt::Next);
    } else {
        setPrompt(Prompt::Menu);
    }
    SoundCue(CueShown);
}

// Does nothing before a sub-topic is chosen. Otherwise it resets the count of entered numbers and
// reseeds from the clock, so each problem differs between runs. It then asks for the rounded X
// first.
void TForm9::CuteButton4Click()
{
    if (subTopic_ == 0)
        return;
    ClearApproxScreen();
    working_->move(kLabelLeft, kWorkingTop);
    completed_ = 0;
    RandomSource& random = RandomSource::program();
    random.reseedFromClock();
    problem_ = subTopic_ == 1 ? MakeApproxSumProblem(random) : MakeApproxDifferenceProblem(random);
    setLabelText(lesson_, problem_.instruction);
    problemText_->move(kLabelLeft, kProblemTop);
    setLabelText(problemText_, problem_.text());
    ShowApproxDigitLists();
    problemOpen_ = true;
    setPrompt(QString::number(problem_.x) + kRoundPrompt);
    SoundCue(CueNewProblem);
}

void TForm9::digitPicked(int place)
{
    if (!problemOpen_) {
        // The lists are up in test mode before the first "次へ": there is no
        // problem to answer yet, so the pick is taken back and the prompt
        // points to "次へ" again.
        lists_->clearPicks();
        lists_->clearDigits();
        setPrompt(promptText());
        return;
    }
    // Only a pick in the ones list completes a number. Picks in the higher places only sound a
    // cue.
    if (place == kOnesPlace)
        ComboBox2Change();
    else
        SoundCue(CuePick);
}

// completed_ counts the numbers finished for this problem. The first number is the rounded X and
// the second the rounded Y, and both are only shown in the working line. The third is shown and
// judged, then "次へ" is enabled.
void TForm9::ComboBox2Change()
{
    ++completed_;
    // The finished number is read from the lists' current picks.
    const int number = int(lists_->scaledAnswer());
    switch (completed_) {
    case 1:
        first_ = number;
        setLabelText(working_, ApproxWorkingLine(problem_, first_));
        ShowApproxDigitLists();
        SoundCue(CuePick);
        setPrompt(QString::number(problem_.y) + kRoundPrompt);
        SoundCue(CueShown);
        break;
    case 2:
        second_ = number;
        setLabelText(working_, ApproxWorkingLine(problem_, first_, second_));
        ShowApproxDigitLists();
        SoundCue(CuePick);
        setPrompt(problem_.difference ? QStringLiteral("２つのがい数の差を 大きい位から順に選んでね！")
                                      : QStringLiteral("２つのがい数の和を 大きい位から順に選んでね！"));
        SoundCue(CueShown);
        break;
    case 3:
        setLabelText(problemText_, problem_.solvedText());
        setLabelText(working_, ApproxWorkingLine(problem_, first_, second_, number));
        showApproxVerdict(number);
        next_->setEnabled(true);
        setPrompt(Prompt::Next);
        break;
    // A fourth or later number is neither stored nor judged.
    default:
        // The problem has been judged: a further pick only blinks the prompt.
        setPrompt(promptText());
        SoundCue(CueShown);
        break;
    }
}

void TForm9::showApproxVerdict(int result)
{
    const bool right = JudgeApproxAnswer(problem_, result);
    showVerdict(verdict_, right);
}
