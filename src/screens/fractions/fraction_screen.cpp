// TForm13: the fraction addition and subtraction screen.
#include "screens/fractions/fraction_screen.h"

#include "screens/fractions/fraction_lists.h"

#include "services/sound_cue.h"
#include "toolkit/cute_button.h"
#include "toolkit/digit_lists.h"
#include "toolkit/fraction_display.h"
#include "toolkit/key_point_toggle.h"
#include "toolkit/message_boxes.h"
#include "toolkit/mode_button.h"
#include "toolkit/pick_list.h"
#include "toolkit/practice_parts.h"
#include "toolkit/screen_style.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {
// Runs the fraction addition and subtraction screen: a sub-topic menu, a mode button, a board of
// twelve fraction slots with sign labels, and the answer lists. "つぎへ" makes a problem and writes
// its first line through FractionProblemBoard. In study mode "答え" adds WriteWorkedSolution. In
// test mode each "◆" passes the picked entry to FollowFractionEntry, which asks for another slot
// or judges. board_ holds the board model, and showBoard copies it to the widgets after every
// change; entry_ and entryOpen_ track a test entry in progress.
const QString kAnswerPrompt = QStringLiteral("「答え」ボタンを おしてね！");
const QString kEntryPrompt =
    QStringLiteral("左から整数、分母、分子の順に選んで、最後に◆を\nクリックしてね！　０は飛ばしていいよ。");
const QString kJudgedPrompt = QStringLiteral("「つぎへ」ボタンで すすめてね！");
const QString kMemoShownPrompt = QStringLiteral("もう一度「ポイント」ボタンを おせば消えるよ！");
const QString kQuitQuestion = QStringLiteral("おわっても いいの？");
// The memo's top edge is used both for its placement and for KeyPointToggle.
constexpr int kMemoTop = 164;

// Board measures: 27-pixel digits, a whole part 32 wide, numerator and
// denominator 50 × 30 over and under a 46-pixel bar; a sign stands in the
// 34 pixels between one slot and the next column.
constexpr int kBoardPixels = 27;
constexpr int kWholeWidth = 32;
constexpr int kPartWidth = 50;
constexpr int kPartHeight = 30;
constexpr int kBarWidth = 46;
constexpr int kSignWidth = 34;

// The sign labels 37 to 46: the slot each one stands in front of.
constexpr int kSignBefore[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

} // namespace

// These are the left edge and bar top of slots 1 to 12 in board order; the sign labels are placed
// from them too.
const std::array<TForm13::SlotPlace, FractionBoard::kSlots> TForm13::kSlotPlaces = {{
    {94, 212}, {210, 212}, {326, 212}, {442, 212}, {558, 212}, {674, 212}, // row 1
    {326, 308}, {442, 308}, {558, 308},                                    // row 2
    {442, 404}, {558, 404},                                                // row 3
    {222, 468},                                                            // row 4: the answer
}};

QStringList TForm13::KeyPointLines()
{
    const struct {
        int indent;
        const char16_t* text;
    } lines[] = {
        {0, u""},
        {1, u"・分数のたし算やひき算では、分母が同じであれば、"},
        {2, u"分母はそのままで、分子どうしのたし算やひき算"},
        {2, u"をすればいいよ。"},
        {0, u""},
        {1, u"・答えが仮分数になれば、そのままでもいいけれど、"},
        {2, u"帯分数になおした方が 大きさがよくわかるよ。"},
        {0, u""},
        {1, u"・帯分数のひき算で、ひかれる分子の方が小さくて"},
        {2, u"ひけない時は、整数から １ をかり、それを分数に"},
        {2, u"なおしてからひけばいいよ。"},
        {0, u""},
        {1, u"・３つ以上の分数のたし算やひき算では、左から順に"},
        {2, u"計算すればいいよ。"},
    };
    QStringList result;
    for (const auto& line : lines)
        result << QString(line.indent, QChar(u'　')) + QString::fromUtf16(line.text);
    return result;
}

TForm13::TForm13(QWidget* parent)
    : TopicScreen({.className = QStringLiteral("TForm13"),
                   .caption = QStringLiteral("分数 － たし算とひき算"),
                   .promptName = QStringLiteral("Label3"),
                   .imageName = QStringLiteral("Image1"),
                   .blinkInterval = 500},
                  parent)
{
    makeTitle(this, QStringLiteral("分数"), QStringLiteral("たし算とひき算"), QPoint(130, 32));

    // The longest item, "３つの分数のたし算・ひき算", needs a wider menu than
    // the other screens': it keeps its right edge and grows to the left.
    PickList::Look menuLook = MenuLook();
    // The left edge becomes 920 - 256 = 664, so the right edge stays at 920.
    menuLook.width = 256;
    menu_ = new PickList(this, QStringLiteral("ComboBox1"), FractionMenuItems(),
                         QStringLiteral("               メニュー"), QPoint(920 - menuLook.width, 24), menuLook);
    connect(menu_, &PickList::picked, this, &TForm13::ComboBox1Change);

    // The board: slot k has the whole-part label Label(3k + 1), numerator
    // Label(3k + 2), denominator Label(3k + 3) and bar Shape(k); slot 12 takes
    // Label49 to Label51.
    for (int k = 1; k <= FractionBoard::kSlots; ++k) {
        // For slot 12, 3k + 1 would be 37, the first sign label, so slot 12 uses Label49 to
        // Label51. Slots 1 to 11 use Label4 to Label36.
        const int first = k == FractionBoard::kSlots ? 49 : 3 * k + 1;
        const SlotPlace place = kSlotPlaces.at(k - 1);
        slots_.at(k - 1) = new FractionView(
            this,
            {QStringLiteral("Label%1").arg(first), QStringLiteral("Label%1").arg(first + 1),
             QStringLiteral("Label%1").arg(first + 2), QStringLiteral("Shape%1").arg(k)},
            FractionView::stacked(place.left, place.barTop, kWholeWidth, kPartWidth, kPartHeight, kBarWidth,
                                  kBoardPixels));
    }
    for (int i = 0; i < int(signs_.size()); ++i) {
        const SlotPlace place = kSlotPlaces.at(kSignBefore[i] - 1);
        QLabel* sign = makeLabel(this, QStringLiteral("Label%1").arg(FractionBoard::kFirstSign + i), QString(),
                                 Palette::Navy, kBoardPixels, true, 0, 0);
        sign->setAlignment(Qt::AlignCenter);
        // The sign sits kSignWidth to the left of its slot, with its 30-pixel height centred on
        // the slot's bar top.
        sign->setGeometry(place.left - kSignWidth, place.barTop + 1 - kPartHeight / 2, kSignWidth, kPartHeight);
        signs_.at(i) = sign;
    }
    message_ = makeLabel(this, QStringLiteral("Label47"), QString(), Palette::Teal, 21, true, 88, 458);
    verdict_ = makeLabel(this, QStringLiteral("Label48"), QString(), Palette::Red, 53, false, 752, 544);

    lists_ = makeFractionLists(this,
                               {QStringLiteral("ComboBox6"), QStringLiteral("ComboBox5"), QStringLiteral("ComboBox4"),
                                QStringLiteral("ComboBox3"), QStringLiteral("ComboBox2"), QStringLiteral("ComboBox7")},
                               224);
    connectPickCue(lists_);
    // Only a "◆" pick moves a test entry on.
    connect(lists_, &DigitLists::submitted, this, &TForm13::ComboBox7Change);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setAccessibleName(QStringLiteral("ポイント"));
    memo_->setReadOnly(true);
    memo_->setFont(ScreenFont(21));
    memo_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 2px solid %2; }")
                             .arg(Palette::Cream.name(), Palette::Navy.name()));
    memo_->setPlainText(KeyPointLines().join(QLatin1Char('\n')));
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the fourteen lines fit
    memo_->document()->setDocumentMargin(4);
    memo_->setGeometry(168, kMemoTop, 585, 345);
    menu_->raise(); // the memo never covers the menu's last item

    mode_ = makeModeButton();
    next_ = makeNextButton();
    answer_ = new CuteButton(this, QStringLiteral("CuteButton5"), QStringLiteral("答え"), workedExampleButtonRect(),
                             Palette::SkyBlue, Palette::Navy);
    auto* point = makeKeyPointButton();
    connect(mode_, &QPushButton::clicked, this, &TForm13::CuteButton3Click);
    connect(next_, &QPushButton::clicked, this, &TForm13::CuteButton4Click);
    connect(answer_, &QPushButton::clicked, this, &TForm13::CuteButton5Click);
    connect(point, &QPushButton::clicked, this, &TForm13::CuteButton6Click);

    // This screen asks "おわっても いいの？" before the program ends.
    auto* quit = findChild<CuteButton*>(QStringLiteral("CuteButton1"));
    // Removes only the quit button's connections to this screen, so the confirmation replaces
    // whatever this screen had connected to it.
    disconnect(quit, &QPushButton::clicked, this, nullptr);
    connect(quit, &QPushButton::clicked, this, [this] { ConfirmQuit(this, kQuitQuestion); });

    // The screen starts with an empty board and all three buttons disabled until a sub-topic is
    // picked.
    ClearFractionBoard();
    next_->setEnabled(false);
    answer_->setEnabled(false);
    mode_->setEnabled(false);
}

void TForm13::FormCreate()
{
    mode_->setMode(ModeButton::Study);
    ClearFractionBoard();
    next_->setEnabled(false);
    answer_->setEnabled(false);
    // Test mode waits until a sub-topic has been chosen on this screen.
    mode_->setEnabled(subTopic_ != 0);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

void TForm13::ClearFractionBoard()
{
    lists_->clearDigits();
    // A default board has every slot part at -1 and every sign and the message empty.
    board_ = FractionBoard();
    entryOpen_ = false;
    showBoard();
    verdict_->clear();
    // The last view is slot 12.
    slots_.back()->hide(); // the answer slot shows only after judging
    lists_->setVisible(false);
    memo_->hide();
}

void TForm13::ShowFractionDigitLists()
{
    // Picks and digits are both cleared, so each slot starts from unpicked lists, which
    // fractionEntry reads as 0.
    lists_->clearPicks();
    lists_->clearDigits();
    lists_->setVisible(true);
}

void TForm13::PutFraction(int slot, int w, int n, int d)
{
    slots_.at(slot - 1)->putMixed(w, n, d);
}

void TForm13::showBoard()
{
    for (int k = 1; k <= FractionBoard::kSlots; ++k) {
        const FractionSlot& slot = board_.cells.at(k);
        // Clearing first stops a view from keeping parts from an earlier board, since a part at -1
        // is passed on as 0.
        slots_.at(k - 1)->clear();
        PutFraction(k, std::max(slot.whole, 0), std::max(slot.numerator, 0), slot.denominator);
    }
    for (int i = 0; i < int(signs_.size()); ++i)
        signs_.at(i)->setText(board_.signs.at(i));
    setLabelText(message_, board_.message);
}

void TForm13::AskFractionEntry(int slot)
{
    // For the first slot this sets the slot CuteButton4Click chose. For later slots,
    // FollowFractionEntry has already stored the same one.
    entry_.slot = slot;
    entryOpen_ = true;
    ShowFractionDigitLists();
    setPrompt(kEntryPrompt);
    SoundCue(CuePick);
}

void TForm13::ComboBox1Change(int index)
{
    ClearFractionBoard();
    // Menu index 0 to 4 gives sub-topic 1 to 5, and picking one always returns to study mode.
    subTopic_ = index + 1;
    mode_->setMode(ModeButton::Study);
    mode_->setEnabled(true);
    next_->setEnabled(true);
    answer_->setEnabled(false);
    setPrompt(Prompt::Next);
    SoundCue(CuePick);
}

void TForm13::CuteButton3Click()
{
    ClearFractionBoard();
    // The board is cleared in either mode, so a problem in progress is dropped when the mode
    // changes.
    const bool test = mode_->toggle() == ModeButton::Test;
    next_->setEnabled(subTopic_ != 0);
    answer_->setEnabled(false);
    setPrompt(test ? Prompt::Next : Prompt::Menu);
    SoundCue(CuePick);
}

void TForm13::CuteButton4Click()
{
    if (subTopic_ == 0)
        return;
    ClearFractionBoard();
    next_->setEnabled(false);
    RandomSource& random = RandomSource::program();
    // The random source is reseeded from the clock before each problem.
    random.reseedFromClock();
    problem_ = MakeFractionProblem(subTopic_, random);
    const bool test = mode_->mode() == ModeButton::Test;
    board_ = FractionProblemBoard(problem_, test);
    showBoard();
    if (test) {
        // The entry starts at the slot after "=", with no slot-4 numerator recorded yet.
        entry_ = {FirstEntrySlot(problem_), 0};
        AskFractionEntry(entry_.slot);
    } else {
        answer_->setEnabled(true);
        setPrompt(kAnswerPrompt);
    }
    SoundCue(CueNewProblem);
}

void TForm13::CuteButton5Click()
{
    // operands > 0 skips the worked solution when no problem has been made yet; the buttons and
    // prompt change either way.
    if (mode_->mode() == ModeButton::Study && problem_.operands > 0) {
        WriteWorkedSolution(problem_, board_);
        showBoard();
    }
    next_->setEnabled(subTopic_ != 0);
    answer_->setEnabled(false);
    setPrompt(Prompt::Next);
    SoundCue(CueShown);
}

void TForm13::CuteButton6Click()
{
    // Hiding the memo brings back the prompt for what can be done now: while
    // it was shown the child may have used "答え" or "◆".
    KeyPointToggle(this, {memo_, kMemoTop, kMemoShownPrompt, promptForNow()});
    menu_->raise();
}

QString TForm13::promptForNow() const
{
    // The checks run in the order the child must act: an open entry, then "答え", then "つぎへ", and
    // otherwise the menu.
    if (entryOpen_)
        return kEntryPrompt;
    if (answer_->isEnabled())
        return kAnswerPrompt;
    if (next_->isEnabled())
        return Prompt::Next;
    return Prompt::Menu;
}

void TForm13::ComboBox7Change()
{
    // Outside an open test entry, a "◆" only restores the prompt.
    if (!entryOpen_ || mode_->mode() != ModeButton::Test) {
        setPrompt(promptText());
        return;
    }
    // The step updates entry_ and board_ in place, and showBoard then shows the entry together
    // with anything the step added.
    const FractionEntryStep step = FollowFractionEntry(problem_, entry_, fractionEntry(*lists_), board_);
    showBoard();
    // A step that neither judges nor asks leaves entryOpen_ and the slot as they were, so the next
    // "◆" is followed again at the same slot.
    if (step.judged)
        JudgeFractionAnswer(step.right);
    else if (step.nextSlot > 0)
        AskFractionEntry(step.nextSlot);
    else
        setPrompt(promptText());
}

void TForm13::JudgeFractionAnswer(bool right)
{
    // Once the entry is closed, later "◆" picks only reset the prompt.
    entryOpen_ = false;
    showVerdict(verdict_, right);
    // Slot 12 has been hidden since ClearFractionBoard and now shows the answer that judging
    // wrote.
    slots_.at(FractionBoard::kSlots - 1)->show();
    next_->setEnabled(true);
    setPrompt(kJudgedPrompt);
}
