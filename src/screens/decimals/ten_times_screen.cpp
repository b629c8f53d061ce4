// TForm3: the ten-times / one-tenth screen.
#include "screens/decimals/ten_times_screen.h"

#include "toolkit/cute_button.h"
#include "toolkit/digit_lists.h"
#include "toolkit/mode_button.h"
#include "toolkit/pick_list.h"
#include "toolkit/practice_parts.h"
#include "toolkit/screen_style.h"
#include "services/sound_cue.h"

#include <QLabel>

namespace {
const QString kAnswerPrompt = QStringLiteral("答えは 大きい位から順に選び、\nさいごに「◆」をクリックしてね！");

const QString kTimesLesson = QStringLiteral(
    "数の 10倍は、数に 10 を かけることで、\n数の位が１つ上がるよ。\n小数の時は、小数点を１つ右にうつせば\nいいよ。\n\n"
    "   1.25 の 10倍は 12.5\n\n100倍の時は、小数点を２つ右にうつせば\nいいよ。\n\n   3.4 の 100倍は 340");
const QString kTenthLesson = QStringLiteral(
    "数の 1/10 は、数を 10 で わることで、\n数の位が１つ下がるよ。\n小数の時は、小数点を１つ左にうつせば\nいいよ。\n"
    "1/10 は、10分の1の分数だとおもってね。\n\n   3.2 の 1/10は 0.32\n\n1/100の時は、小数点を２つ左にうつせば\nいいよ。\n\n"
    "   23.1 の 1/100は 0.231");
} // namespace

TForm3::TForm3(QWidget* parent)
    : TopicScreen({.className = QStringLiteral("TForm3"),
                   .caption = QStringLiteral("小数 － 10倍、1/10など"),
                   .size = {955, 710},
                   .promptName = QStringLiteral("Label3"),
                   .imageName = QStringLiteral("Image3"),
                   .blinkInterval = 500},
                  parent)
{
    makeTitle(this, QStringLiteral("小数"), QStringLiteral("10倍、1/10など"), QPoint(130, 32));

    // The picked row index becomes the sub-topic in ComboBox1Change: the first item gives 1
    // (times) and the second gives 2 (one tenth).
    menu_ = makeMenu({QStringLiteral("10倍、100倍など"), QStringLiteral("1/10、1/100など")},
                     QStringLiteral("     メニュー"));
    connect(menu_, &PickList::picked, this, &TForm3::ComboBox1Change);

    text_ = makeLabel(this, QStringLiteral("Label4"), QString(), Palette::Navy, 27, false, 152, 176);
    answer_ = makeLabel(this, QStringLiteral("Label5"), QString(), Palette::Teal, 27, false, 152, 392);
    verdict_ = makeLabel(this, QStringLiteral("Label6"), QString(), Palette::Red, 53, false, 752, 536);
    // The decimal point label stays empty until ShowTenTimesLists writes it, so the point shows
    // only together with the lists.
    point_ = makeLabel(this, QStringLiteral("Label7"), QString(), Palette::Navy, 14, false, 789, 280);

    // There are six digit lists from hundreds down to thousandths, with ComboBox8 as "◆". Their
    // scaled answer counts thousandths as 1, which is the same unit as TenTimesProblem::expected.
    lists_ = new DigitLists(this,
                            {{QStringLiteral("ComboBox7"), 698, QStringLiteral("百")},
                             {QStringLiteral("ComboBox6"), 728, QStringLiteral("十")},
                             {QStringLiteral("ComboBox5"), 757, QStringLiteral("一")},
                             {QStringLiteral("ComboBox4"), 813, QStringLiteral("一")},
                             {QStringLiteral("ComboBox3"), 842, QStringLiteral("二")},
                             {QStringLiteral("ComboBox2"), 871, QStringLiteral("三")}},
                            {QStringLiteral("ComboBox8"), 900, QString()}, 280, {.width = 28});
    connectPickCue(lists_);
    connect(lists_, &DigitLists::submitted, this, &TForm3::ComboBox8Change);

    mode_ = makeModeButton();
    next_ = makeNextButton();
    connect(mode_, &QPushButton::clicked, this, &TForm3::CuteButton3Click);
    connect(next_, &QPushButton::clicked, this, &TForm3::CuteButton4Click);

    // The screen resets once when it is made, and again each time it is shown.
    FormCreate();
}

void TForm3::FormCreate()
{
    // Each showing returns to study mode with an empty screen. subTopic_ is not reset, so a
    // sub-topic chosen on an earlier visit keeps both buttons enabled.
    mode_->setMode(ModeButton::Study);
    ClearTenTimesScreen();
    // Test mode and "次へ" wait until a sub-topic has been chosen on this
    // screen, so the lists never come up without a problem to answer.
    mode_->setEnabled(subTopic_ != 0);
    next_->setEnabled(subTopic_ != 0);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

void TForm3::ClearTenTimesScreen()
{
    // Only the widgets are reset here. problem_ keeps the last drawn problem.
    lists_->clearDigits();
    text_->clear();
    answer_->clear();
    verdict_->clear();
    point_->clear();
    lists_->setVisible(false);
}

void TForm3::ShowTenTimesLists()
{
    lists_->setVisible(true);
    // Every new problem starts with no digits picked, so picks from the previous answer do not add
    // into the next one.
    lists_->clearPicks();
    setLabelText(point_, kDecimalPointText);
}

void TForm3::ComboBox1Change(int index)
{
    ClearTenTimesScreen();
    mode_->setMode(ModeButton::Study);
    // "次へ" stays off in study mode. Only switching to test mode in CuteButton3Click turns it on.
    next_->setEnabled(false);
    subTopic_ = index + 1;
    mode_->setEnabled(true);
    // The lesson appears right away because a new sub-topic always starts in study mode.
    setLabelText(text_, subTopic_ == 1 ? kTimesLesson : kTenthLesson);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

void TForm3::CuteButton3Click()
{
    ClearTenTimesScreen();
    // toggle() returns the mode just entered. Switching back to study mode does not bring the
    // lesson back, because ClearTenTimesScreen emptied text_ and only ComboBox1Change writes it.
    if (mode_->toggle() == ModeButton::Test) {
        next_->setEnabled(true);
        setPrompt(Prompt::Next);
    } else {
        setPrompt(Prompt::Menu);
    }
    SoundCue(CueShown);
}

void TForm3::CuteButton4Click()
{
    if (subTopic_ == 0)
        return;
    ClearTenTimesScreen();
    // "次へ" stays off until ComboBox8Change judges the answer, so a problem cannot be skipped
    // without being answered.
    next_->setEnabled(false);
    RandomSource& random = RandomSource::program();
    // The shared random source is reseeded from the clock for each new problem.
    random.reseedFromClock();
    // Sub-topic 1 draws a times problem, and any other sub-topic draws a one-tenth problem.
    problem_ = subTopic_ == 1 ? MakeTimesProblem(random) : MakeTenthProblem(random);
    setLabelText(text_, problem_.text);
    ShowTenTimesLists();
    setPrompt(kAnswerPrompt);
    SoundCue(CueNewProblem);
}

void TForm3::ComboBox8Change()
{
    // The verdict shows both the mark and the correct answer. "次へ" is then enabled again for the
    // next draw.
    const TenTimesVerdict verdict = JudgeTenTimesAnswer(problem_, lists_->scaledAnswer());
    setLabelText(answer_, verdict.answerText);
    showVerdict(verdict_, verdict.right);
    next_->setEnabled(true);
    setPrompt(Prompt::Next);
}
