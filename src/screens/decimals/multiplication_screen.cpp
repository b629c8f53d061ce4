// TForm4: the decimal multiplication walkthrough screen.
#include "screens/decimals/multiplication_screen.h"

#include "toolkit/column_label.h"
#include "toolkit/cute_button.h"
#include "toolkit/digit_lists.h"
#include "toolkit/horizontal_rule.h"
#include "toolkit/key_point_toggle.h"
#include "toolkit/mode_button.h"
#include "toolkit/pick_list.h"
#include "toolkit/picture_loader.h"
#include "toolkit/practice_parts.h"
#include "toolkit/screen_style.h"
#include "services/sound_cue.h"
#include "toolkit/step_button.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {
// Shown in study mode after "次へ" puts up a problem, and again after each step that is not the
// last.
const QString kStepPrompt = QStringLiteral("「ステップ」ボタンで進めてね！");
// Shown in test mode for every row the child fills in; the arrow marks which row is meant.
const QString kRowPrompt = QStringLiteral("赤い矢印のところの答えを選び、\n最後に「◆」を クリックしてね！");
const QString kPlacesPrompt = QStringLiteral("小数点の右の けた数を選んでね！");
const QString kMemoShownPrompt = QStringLiteral("もう一度「ポイント」ボタンを おせば 消えるよ！");
// Used both for the memo's geometry and for the key-point toggle, so both place the memo at the
// same top.
constexpr int kMemoTop = 128;

// The written multiplication stands right-aligned in digit columns of this
// width; the second row stands one column further left.
constexpr int kColumn = 20;
// Rows 0 and 2 end at this x; row 1 is given kRightEdge - kColumn (708) and one column fewer, so
// its digits end one column further left.
constexpr int kRightEdge = 728;
constexpr int kColumns = 7;
constexpr int kRowFont = 26;
// The arrow never moves sideways; only its top changes, taken from kArrowTops for the row being
// asked.
constexpr int kArrowLeft = 576;

// Step texts. The closing step (placing the point) reads the same for one-
// and two-digit multipliers.
const QString kStep1 = QStringLiteral("【ステップ１】\n\n　もんだいを 右図のように書く。");
const QString kStep2 = QStringLiteral("【ステップ２】\n\n　かけられる数に かける数の一の位\n　の数を かけた数を 線の下に書く。 ");
const QString kStep3Tens = QStringLiteral("【ステップ３】\n\n　かけられる数に かける数の十の位\n　の数を かけた数を その下に書き、\n　その下に線をひく。 ");
const QString kStep4 = QStringLiteral("【ステップ４】\n\n　線の上の２行の数を たして 線の下に\n　書く。 ");
// Appended to "【ステップ３】" when the multiplier has one digit and to "【ステップ５】" when it has two.
const QString kPointStepBody = QStringLiteral("\n\n　かけられる数と かける数の 小数点\n　の右の けた数を たした けた数に\n　なるように 小数点をうつ。終わり。 ");

} // namespace

// Each line is made by prefixing its indent count of ideographic spaces (U+3000) to its text; an
// entry {0, u""} gives an empty line.
QStringList TForm4::keyPointLines()
{
    // Each line with its count of leading ideographic spaces; the formula
    // lines are indented so that their "=" signs stand under one another.
    const struct {
        int indent;
        const char16_t* text;
    } lines[] = {
        {0, u""},
        {1, u"【小数のかけ算のポイント】"},
        {0, u""},
        {1, u"・0.4 x 3 の計算"},
        {2, u"0.4 x 3    = (0.1 x 4) x 3"},
        {8, u"= 0.1 x (4 x 3)"},
        {8, u"= 0.1 x 12"},
        {8, u"= 1.2"},
        {0, u""},
        {1, u"・0.04 x 0.3 の計算"},
        {2, u"0.04 x 0.3 = (0.01 x 4) x (0.1 x 3)"},
        {8, u"= (0.01 x 0.1) x (4 x 3)"},
        {8, u"= 0.001 x 12"},
        {8, u"= 0.012"},
        {0, u""},
        {1, u"・上の計算から分かるように、小数のかけ算のかんたんな"},
        {2, u"方法は、次のようにすればいいよ。"},
        {0, u""},
        {3, u"小数点が ないものとして かけ算をする。"},
        {3, u"その答えの小数点は、かけられる数と かける数の 小数点"},
        {3, u"の右にある けた数を たした けた数に なるように うつ。"},
        {3, u"小数点が もとの数の左に はみだす時は、一の位まで 0 を"},
        {3, u"書きたす。"},
        {0, u""},
        {3, u"0.4 x 3 = 12 x 0.1 = 1.2　（小数点の右は１けた）"},
        {3, u"0.04 x 0.3 =  12 x 0.001 = 0.012　（小数点の右は３けた）"},
        {0, u""},
        {2, u"かけられる数や かける数が、小数第二位や 第三位のある"},
        {2, u"かけ算でも 同じようにすればいいよ。"},
    };
    QStringList result;
    for (const auto& line : lines)
        result << QString(line.indent, QChar(u'　')) + QString::fromUtf16(line.text);
    return result;
}

// Every widget is built before FormCreate runs at the end, since FormCreate and
// ClearMultiplicationScreen touch all of them.
TForm4::TForm4(QWidget* parent)
    : TopicScreen({.className = QStringLiteral("TForm4"),
                   .caption = QStringLiteral("小数 － かけ算"),
                   .promptName = QStringLiteral("Label3"),
                   .imageName = QStringLiteral("Image1"),
                   .blinkInterval = 500},
                  parent)
{
    makeTitle(this, QStringLiteral("小数"), QStringLiteral("かけ算"), QPoint(130, 32));

    // Menu index 0 becomes sub-topic 1 (decimal × whole) and index 1 becomes sub-topic 2 in
    // ComboBox1Change.
    menu_ = makeMenu({QStringLiteral("小数 x 整数"), QStringLiteral("小数 x 小数")},
                     QStringLiteral("  メニュー"));
    connect(menu_, &PickList::picked, this, &TForm4::ComboBox1Change);

    line_ = makeLabel(this, QStringLiteral("Label4"), QString(), Palette::Navy, 40, false, 104, 184);
    stepText_ = makeLabel(this, QStringLiteral("Label11"), QString(), Palette::Navy, 24, false, 104, 296);

    // The written multiplication, right-aligned in digit columns.
    multiplicand_ = new ColumnLabel(this, QStringLiteral("Label5"), kRightEdge, 216, kColumns, kColumn, kRowFont,
                                    Palette::Navy);
    multiplier_ = new ColumnLabel(this, QStringLiteral("Label6"), kRightEdge, 248, kColumns, kColumn, kRowFont,
                                  Palette::Navy);
    times_ = makeLabel(this, QStringLiteral("Label10"), QString(), Palette::Navy, kRowFont, false, 616, 248);
    // rows_[0] holds the ones-digit row, rows_[1] the tens-digit row (shifted one column),
    // rows_[2] the sum. With a one-digit multiplier rows_[0] finally shows the product as well.
    rows_[0] = new ColumnLabel(this, QStringLiteral("Label7"), kRightEdge, 288, kColumns, kColumn, kRowFont,
                               Palette::Navy);
    rows_[1] = new ColumnLabel(this, QStringLiteral("Label8"), kRightEdge - kColumn, 320, kColumns - 1, kColumn,
                               kRowFont, Palette::Navy);
    rows_[2] = new ColumnLabel(this, QStringLiteral("Label9"), kRightEdge, 364, kColumns, kColumn, kRowFont,
                               Palette::Navy);
    // lines_[0] goes under the multiplier and appears in layOutProblem; lines_[1] goes above the
    // sum and appears only with a second row.
    lines_[0] = makeHorizontalRule(this, QStringLiteral("Shape1"), QRect(600, 280, 145, 2));
    lines_[1] = makeHorizontalRule(this, QStringLiteral("Shape2"), QRect(600, 352, 145, 2));

    arrow_ = new QLabel(this);
    arrow_->setObjectName(QStringLiteral("Image2"));
    ShowPixmap(arrow_, QStringLiteral(":/pictures/red_arrow.png"));
    // Starts at row 0's top; it stays hidden until pointArrowAt shows it.
    arrow_->setGeometry(kArrowLeft, kArrowTops[0], 20, 11);

    verdict_ = makeLabel(this, QStringLiteral("Label12"), QString(), Palette::Red, 53, false, 752, 536);

    // Five place lists from 万 to 一 plus ComboBox7, which submits the row. The last place list (一)
    // is reused, headed "小", to ask for the count of decimal places.
    lists_ = new DigitLists(this,
                            {{QStringLiteral("ComboBox6"), 784, QStringLiteral("万")},
                             {QStringLiteral("ComboBox5"), 808, QStringLiteral("千")},
                             {QStringLiteral("ComboBox4"), 832, QStringLiteral("百")},
                             {QStringLiteral("ComboBox3"), 856, QStringLiteral("十")},
                             {QStringLiteral("ComboBox2"), 880, QStringLiteral("一")}},
                            {QStringLiteral("ComboBox7"), 904, QString()}, 184, {.width = 24});
    connect(lists_, &DigitLists::digitPicked, this, &TForm4::digitPicked);
    connect(lists_, &DigitLists::submitted, this, &TForm4::ComboBox7Change);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setAccessibleName(QStringLiteral("ポイント"));
    memo_->setReadOnly(true);
    memo_->setFont(ScreenFont(16));
    memo_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 2px solid %2; }")
                             .arg(Palette::Cream.name(), Palette::Navy.name()));
    // The memo is filled once here; ClearMultiplicationScreen hides it, and only "ポイント" shows it.
    memo_->setPlainText(keyPointLines().join(QLatin1Char('\n')));
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->document()->setDocumentMargin(2);
    memo_->setGeometry(104, kMemoTop, 648, 472);

    mode_ = makeModeButton();
    next_ = makeNextButton();
    step_ = new StepButton(this, QStringLiteral("CuteButton5"), workedExampleButtonRect());
    auto* point = makeKeyPointButton();
    connect(mode_, &QPushButton::clicked, this, &TForm4::CuteButton3Click);
    connect(next_, &QPushButton::clicked, this, &TForm4::CuteButton4Click);
    connect(step_, &QPushButton::clicked, this, &TForm4::CuteButton5Click);
    connect(point, &QPushButton::clicked, this, &TForm4::CuteButton6Click);

    // The screen resets once when it is made, and again each time it is shown.
    FormCreate();
}

void TForm4::FormCreate()
{
    mode_->setMode(ModeButton::Study);
    ClearMultiplicationScreen();
    // A new showing starts test answering from the first row again.
    stage_ = 0;
    // Nothing can be practised before a sub-topic is chosen on this screen:
    // "次へ" and the test mode wait for the menu. A sub-topic chosen at an
    // earlier showing still stands, as the menu still shows it.
    next_->setEnabled(subTopic_ != 0);
    mode_->setEnabled(subTopic_ != 0);
    step_->setEnabled(false);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

// Resets what one problem leaves behind: the entered row, the digit picks, the step count, every
// label, and the visibility of the lists, rules, arrow and memo. problem_ itself is left as it
// was.
void TForm4::ClearMultiplicationScreen()
{
    lastRow_ = 0;
    lists_->clearDigits();
    step_->restart();
    for (QLabel* label : std::initializer_list<QLabel*>{line_, multiplicand_, multiplier_, rows_[0], rows_[1], rows_[2], times_, stepText_, verdict_})
        label->clear();
    lists_->setVisible(false);
    lines_[0]->hide();
    lines_[1]->hide();
    arrow_->hide();
    memo_->hide();
}

// In the places form every list is hidden first and then only the ones list is shown again under
// "小"; reversing these steps would hide it too. The other form restores the "一" heading before the
// lists come back.
void TForm4::ShowMultiplicationLists(bool placesForm)
{
    PickList* ones = lists_->place(lists_->placeCount() - 1);
    if (placesForm) {
        lists_->setVisible(false);
        ones->setHeading(QStringLiteral("小"));
        ones->clearPick();
        ones->show();
        return;
    }
    ones->setHeading(QStringLiteral("一"));
    lists_->clearPicks();
    lists_->setVisible(true);
}

// Choosing a sub-topic always returns the screen to study mode and enables "次へ" and the mode
// button, which wait for this choice.
void TForm4::ComboBox1Change(int index)
{
    ClearMultiplicationScreen();
    subTopic_ = index + 1;
    mode_->setMode(ModeButton::Study);
    mode_->setEnabled(true);
    next_->setEnabled(true);
    step_->setEnabled(false);
    setPrompt(Prompt::Next);
    SoundCue(CueShown);
}

// "次へ" stays disabled after the mode changes until a sub-topic has been chosen.
void TForm4::CuteButton3Click()
{
    ClearMultiplicationScreen();
    mode_->toggle();
    next_->setEnabled(subTopic_ != 0);
    step_->setEnabled(false);
    setPrompt(Prompt::Next);
    SoundCue(CueShown);
}

void TForm4::layOutProblem()
{
    multiplicand_->setText(problem_.multiplicandText());
    multiplier_->setText(problem_.multiplierText());
    setLabelText(times_, QStringLiteral("x"));
    lines_[0]->show();
}

void TForm4::pointArrowAt(int row)
{
    arrow_->move(kArrowLeft, kArrowTops[row]);
    arrow_->show();
}

// The generator is reseeded from the clock before every draw. "次へ" stays disabled until the
// walkthrough reaches its last step or the answer is judged.
void TForm4::CuteButton4Click()
{
    if (subTopic_ == 0)
        return;
    ClearMultiplicationScreen();
    next_->setEnabled(false);
    RandomSource& random = RandomSource::program();
    random.reseedFromClock();
    problem_ = MakeMultiplicationProblem(subTopic_, random);
    setLabelText(line_, problem_.text);
    // In study mode the layout waits for step 1. In test mode it appears at once, with the arrow
    // on row 0 and answering restarted at stage 0.
    if (mode_->mode() == ModeButton::Study) {
        step_->setEnabled(true);
        setPrompt(kStepPrompt);
    } else {
        stage_ = 0;
        layOutProblem();
        pointArrowAt(0);
        step_->setEnabled(false);
        ShowMultiplicationLists(false);
        setPrompt(kRowPrompt);
    }
    SoundCue(CueNewProblem);
}

// The step number comes from StepButton::advance. For digits 73 × 12: step 2 writes 146 (73 × 2),
// step 3 writes 73 (73 × 1) one column left, step 4 writes 876, and step 5 rewrites the sum with
// its point.
void TForm4::ShowMultiplicationStep(int step)
{
    const bool twoDigits = problem_.twoDigitMultiplier();
    QString text;
    switch (step) {
    case 1:
        layOutProblem();
        text = kStep1;
        break;
    case 2:
        rows_[0]->setText(QString::number(problem_.onesRow()));
        text = kStep2;
        break;
    case 3:
        if (twoDigits) {
            rows_[1]->setText(QString::number(problem_.tensRow()));
            lines_[1]->show();
            text = kStep3Tens;
        } else {
            rows_[0]->setText(problem_.productText());
            text = QStringLiteral("【ステップ３】") + kPointStepBody;
        }
        break;
    case 4:
        rows_[2]->setText(QString::number(problem_.digitProduct()));
        text = kStep4;
        break;
    default:
        rows_[2]->setText(problem_.productText());
        text = QStringLiteral("【ステップ５】") + kPointStepBody;
        break;
    }
    setLabelText(stepText_, text);
}

// Before any problem has been drawn the text is empty, and the click does nothing.
void TForm4::CuteButton5Click()
{
    if (problem_.text.isEmpty())
        return;
    const int step = step_->advance();
    ShowMultiplicationStep(step);
    // lastStep is 3 for a one-digit multiplier and 5 for two. Reaching it resets the step count
    // and hands control back to "次へ".
    if (step < problem_.lastStep()) {
        SoundCue(CuePick);
        setPrompt(kStepPrompt);
        return;
    }
    step_->restart();
    next_->setEnabled(true);
    step_->setEnabled(false);
    SoundCue(CueShown);
    setPrompt(Prompt::Next);
}

void TForm4::CuteButton6Click()
{
    KeyPointToggle(this, {memo_, kMemoTop, kMemoShownPrompt});
}

// A pick on the ones list while the places are asked is the answer itself and is judged at once.
// Any other pick only plays a sound until "◆" is clicked.
void TForm4::digitPicked(int place, int digit)
{
    const bool ones = place == lists_->placeCount() - 1;
    if (ones && stage_ == kPlacesStage) {
        JudgeMultiplicationAnswer(digit);
        return;
    }
    SoundCue(CuePick);
}

void TForm4::ComboBox7Change()
{
    // Ignores "◆" while the places are asked (stage 9) and after three rows.
    if (stage_ > 2)
        return;
    const int entered = stage_;
    ++stage_;
    lastRow_ = lists_->scaledAnswer();
    lists_->clearDigits();
    rows_[entered]->setText(QString::number(lastRow_));

    // A one-digit multiplier needs only row 0. A two-digit one goes 0 → 1 (the second rule
    // appears) → 2, and only then asks for the places. In either case lastRow_ ends as the child's
    // product digits.
    const bool rowsDone = entered == 2 || (entered == 0 && !problem_.twoDigitMultiplier());
    if (rowsDone) {
        stage_ = kPlacesStage;
        ShowMultiplicationLists(true);
        setPrompt(kPlacesPrompt);
    } else {
        pointArrowAt(entered + 1);
        if (entered == 1)
            lines_[1]->show();
        ShowMultiplicationLists(false);
        setPrompt(kRowPrompt);
    }
    SoundCue(CuePick);
}

// The child's digits with the chosen point go into the row they were typed in: rows_[2] for
// two-digit multipliers, otherwise rows_[0]. stage_ stays at kPlacesStage, so another pick on the
// list judges again.
void TForm4::JudgeMultiplicationAnswer(int places)
{
    const MultiplicationVerdict verdict = ::JudgeMultiplicationAnswer(problem_, lastRow_, places);
    showVerdict(verdict_, verdict.right);
    setLabelText(line_, verdict.problemLine);
    rows_[problem_.twoDigitMultiplier() ? 2 : 0]->setText(verdict.childText);
    next_->setEnabled(true);
    setPrompt(Prompt::Next);
}
