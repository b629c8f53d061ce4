// TForm15: the percentage screen.
#include "screens/ratio/percentage_screen.h"

#include "toolkit/cute_button.h"
#include "toolkit/digit_lists.h"
#include "toolkit/mode_button.h"
#include "toolkit/pick_list.h"
#include "toolkit/practice_parts.h"
#include "toolkit/screen_style.h"
#include "services/sound_cue.h"

#include <QLabel>

namespace {
// Prompt put up by CuteButton4Click once a problem is on screen: the child fills the place lists
// from the largest place down, then submits with "◆".
const QString kAnswerPrompt = QStringLiteral("答えは 大きい位から順に選んで、さいごに\n◆をクリックしてね！");

// Indexed by the menu index (0 to 2) in ComboBox1Change, so these three lessons must stay in the
// same order as the three menu entries.
const QString kLessons[] = {
    QStringLiteral(
        "割合とは、くらべられる量が もとになる量の\n"
        "どれだけにあたるかを表す数だよ。\n"
        "\n"
        "もとになる量を 1 とみた時の割合は小数で表し、\n"
        "もとになる量を 100 とみた時の割合は百分率で\n"
        "％（パーセント）をつけて表すよ。\n"
        "\n"
        "たとえば、小数での割合 0.235 は 百分率では \n"
        "23.5% になるよ。\n"
        "このように、小数を百分率で表すには百倍し、\n"
        "百分率を小数で表すには百でわればいいよ。"),
    QStringLiteral(
        "割合を小数で求めるには、次の計算をすればいいよ。\n"
        "　「くらべられる量 ÷ もとになる量」\n"
        "\n"
        "割合を百分率で求めるには、次の計算をすればいいよ。\n"
        "　「くらべられる量 ÷ もとになる量 x 100」\n"
        "\n"
        "たとえば、40 人のクラスで、女子が18 人の時、\n"
        "女子の割合は、 \n"
        "\n"
        "　小数では：　　　18 ÷ 40 = 0.45\n"
        "　百分率では：　　18 ÷ 40 x 100 = 45% "),
    QStringLiteral(
        "割合を求める式は、\n"
        "\n"
        "　「割合(小数) = くらべられる量 ÷ もとになる量」\n"
        "\n"
        "かけ算とわり算の関係から、くらべられる量や\n"
        "もとになる量を求めるには、次の式で計算すればいいよ。\n"
        "\n"
        "  「くらべられる量 = もとになる量 x 割合(小数)」\n"
        "\n"
        "  「もとになる量 = くらべられる量 ÷ 割合(小数)」\n"
        "\n"
        "たとえば、200 人の 45 ％は 何人かを求めるには、\n"
        "\n"
        "　　200 x (45 ÷ 100) = 90　　答え： 90 人\n"
        "\n"
        "90 人は 何人の 45 % かを求めるには、\n"
        "\n"
        "　　90 ÷ (45 ÷ 100) = 200    答え： 200 人"),
};
} // namespace

TForm15::TForm15(QWidget* parent)
    : TopicScreen({.className = QStringLiteral("TForm15"),
                   .caption = QStringLiteral("割合 － 百分率"),
                   .size = {955, 716},
                   .promptName = QStringLiteral("Label3"),
                   .imageName = QStringLiteral("Image3"),
                   .blinkInterval = 500},
                  parent)
{
    makeTitle(this, QStringLiteral("割合"), QStringLiteral("百分率"), QPoint(120, 32));

    // Picking entry i sets subTopic_ to i + 1, so the sub-topics are 1 to 3 and 0 means none
    // chosen yet.
    menu_ = makeMenu({QStringLiteral("割合の表し方"), QStringLiteral("百分率の求め方"),
                          QStringLiteral("百分率から求める")},
                     QStringLiteral("       メニュー"));
    connect(menu_, &PickList::picked, this, &TForm15::ComboBox1Change);

    text_ = makeLabel(this, QStringLiteral("Label4"), QString(), Palette::Navy, 21, true, 136, 192);
    answer_ = makeLabel(this, QStringLiteral("Label6"), QString(), Palette::Teal, 21, true, 116, 272);
    verdict_ = makeLabel(this, QStringLiteral("Label5"), QString(), Palette::Red, 53, false, 752, 556);
    point_ = makeLabel(this, QStringLiteral("Label9"), QString(), Palette::Navy, 14, false, 810, 328);

    // Six place lists, hundreds to ones and then the three decimal places, plus a seventh list
    // that submits. The decimal-point label at x 810 sits between the ones list (784) and the
    // first decimal list (832).
    lists_ = new DigitLists(this,
                            {{QStringLiteral("ComboBox7"), 736, QStringLiteral("百")},
                             {QStringLiteral("ComboBox6"), 760, QStringLiteral("十")},
                             {QStringLiteral("ComboBox5"), 784, QStringLiteral("一")},
                             {QStringLiteral("ComboBox4"), 832, QStringLiteral("一")},
                             {QStringLiteral("ComboBox3"), 856, QStringLiteral("二")},
                             {QStringLiteral("ComboBox2"), 880, QStringLiteral("三")}},
                            {QStringLiteral("ComboBox8"), 904, QString()}, 328, {.width = 24});
    // The place lists give the pick cue; only the submit list below leads to judging.
    connectPickCue(lists_);
    // Submitting judges whatever digits are picked at that moment through ComboBox8Change.
    connect(lists_, &DigitLists::submitted, this, &TForm15::ComboBox8Change);

    mode_ = makeModeButton();
    next_ = makeNextButton();
    connect(mode_, &QPushButton::clicked, this, &TForm15::CuteButton3Click);
    connect(next_, &QPushButton::clicked, this, &TForm15::CuteButton4Click);

    // Starts with lists hidden and both buttons disabled, since there is neither a sub-topic nor a
    // problem yet.
    ClearPercentScreen();
    next_->setEnabled(false);
    mode_->setEnabled(false);
}

void TForm15::FormCreate()
{
    // Each call returns to study mode and drops any problem in progress. The mode button stays
    // usable only if a sub-topic was picked earlier.
    mode_->setMode(ModeButton::Study);
    // Test mode waits until a sub-topic has been chosen on this screen, so
    // "次へ" never puts up lists without a problem.
    mode_->setEnabled(subTopic_ != 0);
    ClearPercentScreen();
    next_->setEnabled(false);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

void TForm15::ClearPercentScreen()
{
    lists_->clearDigits();
    promptLabel()->clear();
    text_->clear();
    verdict_->clear();
    answer_->clear();
    point_->clear();
    lists_->setVisible(false);
}

void TForm15::ShowPercentDigitLists()
{
    lists_->setVisible(true);
    lists_->clearPicks();
    setLabelText(point_, kDecimalPointText);
}

void TForm15::ComboBox1Change(int index)
{
    // Picking a sub-topic always returns to study mode and clears a problem in progress, so a
    // stale problem is never judged under a new lesson.
    ClearPercentScreen();
    mode_->setMode(ModeButton::Study);
    mode_->setEnabled(true);
    subTopic_ = index + 1;
    setLabelText(text_, kLessons[index]);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

void TForm15::CuteButton3Click()
{
    ClearPercentScreen();
    // toggle returns the new mode. Either way ClearPercentScreen above has already hidden the
    // lists and any problem.
    if (mode_->toggle() == ModeButton::Test) {
        next_->setEnabled(true);
        setPrompt(Prompt::Next);
    } else {
        setPrompt(Prompt::Menu);
    }
    SoundCue(CueShown);
}

void TForm15::CuteButton4Click()
{
    // Without a sub-topic there is no kind of problem to make, so the click does nothing.
    if (subTopic_ == 0)
        return;
    ClearPercentScreen();
    // "次へ" stays off until the answer is submitted, so the child cannot skip a problem unanswered.
    next_->setEnabled(false);
    RandomSource& random = RandomSource::program();
    // The generator is reseeded from the clock before every problem.
    random.reseedFromClock();
    // subTopic_ (1 to 3) picks the kind of problem; its text carries the "?" where the answer
    // goes.
    problem_ = MakePercentScreenProblem(random, subTopic_);
    setLabelText(text_, problem_.text);
    // Shows the lists with the picks cleared and the decimal point label restored, which
    // ClearPercentScreen emptied.
    ShowPercentDigitLists();
    setPrompt(kAnswerPrompt);
    SoundCue(CueNewProblem);
}

void TForm15::ComboBox8Change()
{
    // The lists' scaled answer is judged against the stored problem_, so problem_ must be the one
    // currently shown.
    const bool right = JudgePercentAnswer(problem_, lists_->scaledAnswer());
    showVerdict(verdict_, right);
    // A ratio written the other way replaces its problem line; an amount or a
    // percentage gets its answer line under the problem.
    const bool notation = problem_.kind == PercentKind::DecimalToPercent || problem_.kind == PercentKind::PercentToDecimal;
    // For a notation problem the problem line is overwritten; for other kinds text_ keeps the
    // problem and answer_ below it gets the answer.
    setLabelText(notation ? text_ : answer_, problem_.answerLine);
    // After any verdict, right or wrong, "次へ" is enabled again for a new problem.
    next_->setEnabled(true);
    setPrompt(Prompt::Next);
}
