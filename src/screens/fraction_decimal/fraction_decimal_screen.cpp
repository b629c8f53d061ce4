// TForm17: the division, fraction and decimal screen.
#include "screens/fraction_decimal/fraction_decimal_screen.h"

#include "toolkit/cute_button.h"
#include "toolkit/digit_lists.h"
#include "toolkit/fraction_display.h"
#include "toolkit/message_boxes.h"
#include "toolkit/mode_button.h"
#include "toolkit/pick_list.h"
#include "toolkit/practice_parts.h"
#include "toolkit/screen_style.h"
#include "services/sound_cue.h"

#include <QLabel>

namespace {
// Shown as the prompt in test mode for sub-topics 2 and 3, whose answers are read from the lists
// in their decimal layout.
const QString kDecimalPrompt = QStringLiteral("答を選び、最後に◆をクリックしてね！");
// Prompt for sub-topic 4, answered in the fraction layout; ShowConversionLists clears the digits
// before each problem, so a list the child leaves alone still adds its cleared digit.
const QString kFractionPrompt = QStringLiteral("整数、分母、分子を選び、最後に◆をクリックしてね！\n0 は とばしていいよ。");
// Shown when test mode is asked for sub-topic 1, which has no generator.
const QString kNoTest = QStringLiteral("このメニューには テストはないよ！");

// One study-mode page: the text for Label4 and the worked fraction put into the fraction display.
struct Lesson {
    QString text;
    FractionDisplay fraction;
};

// Indexed by the menu index 0 to 3 in ComboBox1Change, so the order must match the menu items
// built in the constructor.
const Lesson kLessons[] = {
    {QStringLiteral("整数どうしの わり算は、分数で表すことができるよ。\n"
                    "次のように、わられる数を分子に、わる数を分母に \n"
                    "すればいいよ。"),
     {QStringLiteral("3 ÷ 5 = "), QString(), QStringLiteral("3"), QStringLiteral("5"), QString()}},
    {QStringLiteral("分数を小数で表すには、次のように 分数を \n"
                    "わり算になおして計算すればいいよ。"),
     {QString(), QString(), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("= 3 ÷ 5 = 0.6")}},
    {QStringLiteral("分数を小数で表す時、わりきれなければ、\n"
                    "次のように 適当な位で四捨五入すればいいよ。\n"
                    "たとえば、小数第二位までの小数で表すには、"),
     {QString(), QString(), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("= 2 ÷ 3 = 0.666‥ = 0.67")}},
    {QStringLiteral("小数を分数で表すには、たとえば 1.025 であれば、\n"
                    "1 と 0.025 に分け、25 を 10 でわると 2.5 、\n"
                    "100 でわると 0.25、1000 でわると 0.025 と\n"
                    "なることから、"),
     {QStringLiteral("1.025 = "), QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("1000"), QString()}},
};

// The headings of ComboBox10 .. ComboBox3 in each layout; ComboBox10 (the
// whole part) is not used by decimals.
const QStringList kDecimalHeadings = {QString(),          QStringLiteral("千"), QStringLiteral("百"),
                                      QStringLiteral("十"), QStringLiteral("一"), QStringLiteral("一"),
                                      QStringLiteral("二"), QStringLiteral("三")};
// One heading per list, ComboBox10 first: the whole part, four denominator places (thousands to
// ones), then three numerator places, matching PackConversionFraction; for 1 25/100 the lists read
// 1 | 0 1 0 0 | 0 2 5 and add up to 10 100 025.
const QStringList kFractionHeadings = {QStringLiteral("整"), QStringLiteral("分"), QStringLiteral("・"),
                                       QStringLiteral("・"), QStringLiteral("母"), QStringLiteral("分"),
                                       QStringLiteral("・"), QStringLiteral("子")};
// What a screen reader says for the lists of a fraction: the headings spell
// "分母" and "分子" down across several lists.
const QStringList kFractionPlaceNames = {QStringLiteral("整数"),         QStringLiteral("分母の千の位"),
                                         QStringLiteral("分母の百の位"), QStringLiteral("分母の十の位"),
                                         QStringLiteral("分母の一の位"), QStringLiteral("分子の百の位"),
                                         QStringLiteral("分子の十の位"), QStringLiteral("分子の一の位")};

// Shared by Label5, Label9 and the fraction parts; each part's height adds 6 pixels to this size.
constexpr int kFractionPixels = 22;
constexpr int kFractionHeight = kFractionPixels + 6;
} // namespace

// Builds the widgets and leaves the screen cleared, with both buttons disabled until a sub-topic
// is picked from the menu.
TForm17::TForm17(QWidget* parent)
    : TopicScreen({.className = QStringLiteral("TForm17"),
                   .caption = QStringLiteral("分数と小数 － わり算と分数と小数"),
                   .size = {955, 716},
                   .promptName = QStringLiteral("Label3"),
                   .imageName = QStringLiteral("Image1"),
                   .blinkInterval = 1000,
                   .clockPanelLeft = 680},
                  parent)
{
    makeTitle(this, QStringLiteral("分数と小数"), QStringLiteral("わり算と分数と小数"), QPoint(192, 32));

    // The menu index i becomes sub-topic i + 1, so sub-topic 1 is the division lesson, which has
    // no test.
    menu_ = makeMenu({QStringLiteral("わり算を分数に"), QStringLiteral("分数を小数に"),
                          QStringLiteral("分数を小数のがい数に"), QStringLiteral("小数を分数に")},
                     QStringLiteral("    　   メニュー"));
    connect(menu_, &PickList::picked, this, &TForm17::ComboBox1Change);

    // Holds the lesson text in study mode and the problem's instruction in test mode.
    text_ = makeLabel(this, QStringLiteral("Label4"), QString(), Palette::Navy, 21, false, 136, 208);

    // The fraction display: numerator over the bar over denominator, with a
    // whole part to its left and the two sides of the equation around it.
    left_ = makeLabel(this, QStringLiteral("Label5"), QString(), Palette::Navy, kFractionPixels, true, 136, 330);
    // The bar's top at 344 splits the numerator (314 to 342) from the denominator (348 down); the
    // whole part shares Label5's top of 330, so it lines up with the left-hand side.
    FractionView::Layout fraction;
    fraction.whole = QRect(236, 330, 24, kFractionHeight);
    fraction.numerator = QRect(262, 314, 57, kFractionHeight);
    fraction.bar = QRect(260, 344, 60, 2);
    fraction.denominator = QRect(258, 348, 65, kFractionHeight);
    fraction.pixelSize = kFractionPixels;
    fraction_ = new FractionView(this,
                                 {QStringLiteral("Label6"), QStringLiteral("Label7"), QStringLiteral("Label8"),
                                  QStringLiteral("Shape1")},
                                 fraction);
    right_ = makeLabel(this, QStringLiteral("Label9"), QString(), Palette::Navy, kFractionPixels, true, 330, 330);

    // Label10 holds the verdict of the last judged answer; ClearConversionScreen empties it.
    verdict_ = makeLabel(this, QStringLiteral("Label10"), QString(), Palette::Red, 40, false, 760, 560);
    // ComboBox6, the ones list, spans 755 to 781 and ComboBox5 starts at 811, so Label11 at 786
    // sits in that gap as the decimal point.
    point_ = makeLabel(this, QStringLiteral("Label11"), QString(), Palette::Navy, 14, false, 786, 320);

    // Eight place lists, highest place first, then ComboBox2 at 896, whose pick sends
    // DigitLists::submitted.
    lists_ = new DigitLists(this,
                            {{QStringLiteral("ComboBox10"), 639, QString()},
                             {QStringLiteral("ComboBox9"), 669, QString()},
                             {QStringLiteral("ComboBox8"), 698, QString()},
                             {QStringLiteral("ComboBox7"), 726, QString()},
                             {QStringLiteral("ComboBox6"), 755, QString()},
                             {QStringLiteral("ComboBox5"), 811, QString()},
                             {QStringLiteral("ComboBox4"), 840, QString()},
                             {QStringLiteral("ComboBox3"), 869, QString()}},
                            {QStringLiteral("ComboBox2"), 896, QString()}, 320, {.width = 26});
    connectPickCue(lists_);
    // Each submission judges the current entry against problem_.
    connect(lists_, &DigitLists::submitted, this, &TForm17::ComboBox2Change);

    next_ = new CuteButton(this, QStringLiteral("CuteButton4"), QStringLiteral("次へ"), QRect(838, 562, 110, 32),
                           Palette::PaleGreen, Palette::Navy);
    mode_ = new ModeButton(this, QStringLiteral("CuteButton3"), QRect(838, 604, 110, 32));
    connect(mode_, &QPushButton::clicked, this, &TForm17::CuteButton3Click);
    connect(next_, &QPushButton::clicked, this, &TForm17::CuteButton4Click);

    // FormCreate clears the screen again and enables the mode button once a sub-topic has been
    // chosen.
    ClearConversionScreen();
    next_->setEnabled(false);
    mode_->setEnabled(false);
}

// Each showing returns to study mode with the lesson hidden. It keeps subTopic_, so a later test
// starts from the sub-topic picked last.
void TForm17::FormCreate()
{
    ClearConversionScreen();
    mode_->setMode(ModeButton::Study);
    // Test mode waits until a sub-topic has been chosen on this screen.
    mode_->setEnabled(subTopic_ != 0);
    next_->setEnabled(false);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

// Fills all five parts from one FractionDisplay, so an empty field blanks its label.
void TForm17::showFraction(const FractionDisplay& display)
{
    setLabelText(left_, display.left);
    fraction_->setParts(display.whole, display.numerator, display.denominator, true);
    setLabelText(right_, display.right);
}

// Clears both the digits and the picks and hides the lists. Every handler calls this first, so no
// verdict, lesson or stale entry survives a change of step.
void TForm17::ClearConversionScreen()
{
    lists_->clearDigits();
    for (QLabel* label : {text_, left_, right_, verdict_, point_})
        label->clear();
    fraction_->clear();
    lists_->setVisible(false);
    lists_->clearPicks();
}

// Clears digits and picks before changing the headings, so a digit picked under one layout is
// never read under the other.
void TForm17::ShowConversionLists(Layout layout)
{
    lists_->clearDigits();
    lists_->clearPicks();
    if (layout == Layout::Decimal)
        lists_->setHeadings(kDecimalHeadings);
    else
        lists_->setHeadings(kFractionHeadings, kFractionPlaceNames);
    lists_->setVisible(true);
    // Decimals have no whole part of a mixed number: its list stays hidden
    // and its digit stays 0.
    lists_->place(0)->setVisible(layout == Layout::Fraction);
    // Only the decimal layout shows the point between the ones and tenths lists.
    setLabelText(point_, layout == Layout::Decimal ? kDecimalPointText : QString());
}

// Choosing a menu item always drops back to study mode and shows that sub-topic's lesson. It also
// enables the mode button, which stays disabled until the first pick.
void TForm17::ComboBox1Change(int index)
{
    ClearConversionScreen();
    subTopic_ = index + 1;
    if (mode_->mode() == ModeButton::Test)
        next_->setEnabled(false);
    mode_->setMode(ModeButton::Study);
    mode_->setEnabled(true);
    setLabelText(text_, kLessons[index].text);
    showFraction(kLessons[index].fraction);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

// Toggles between study and test. For sub-topic 1 the screen is cleared and the mode stays at
// study. In test mode only "次へ" puts up a problem.
void TForm17::CuteButton3Click()
{
    if (mode_->mode() == ModeButton::Study) {
        if (subTopic_ == 1) {
            ClearConversionScreen();
            SoundCue(CuePick);
            ShowMessage(this, kNoTest);
            return;
        }
        ClearConversionScreen();
        mode_->setMode(ModeButton::Test);
        next_->setEnabled(true);
        setPrompt(Prompt::Next);
    } else {
        ClearConversionScreen();
        mode_->setMode(ModeButton::Study);
        next_->setEnabled(false);
        setPrompt(Prompt::Menu);
    }
    SoundCue(CueShown);
}

// Each press draws a fresh problem for the current sub-topic. Only sub-topic 2 reseeds from the
// clock; sub-topics 3 and 4 continue the program's random sequence.
void TForm17::CuteButton4Click()
{
    if (subTopic_ < 2)
        return;
    ClearConversionScreen();
    RandomSource& random = RandomSource::program();
    if (subTopic_ == 2) {
        ShowConversionLists(Layout::Decimal);
        random.reseedFromClock();
        problem_ = MakeFractionToDecimalProblem(random);
        setPrompt(kDecimalPrompt);
    } else if (subTopic_ == 3) {
        ShowConversionLists(Layout::Decimal);
        problem_ = MakeRoundedDecimalProblem(random);
        setPrompt(kDecimalPrompt);
        SoundCue(CuePick);
    } else {
        ShowConversionLists(Layout::Fraction);
        problem_ = MakeDecimalToFractionProblem(random);
        setPrompt(kFractionPrompt);
    }
    setLabelText(text_, problem_.instruction);
    showFraction(problem_.question);
    SoundCue(CueShown);
}

// The lists are visible only after CuteButton4Click has drawn a problem, so problem_ is set. The
// solved display is shown whether the answer is right or wrong.
void TForm17::ComboBox2Change()
{
    // scaledAnswer adds the lists up as place digits, giving the same packing as problem_.answer:
    // thousandths for a decimal (0.75 is 750), whole × 10 000 000 + denominator × 1000 + numerator
    // for a fraction.
    const bool right = JudgeConversionAnswer(problem_, lists_->scaledAnswer());
    showVerdict(verdict_, right);
    showFraction(problem_.solved);
}
