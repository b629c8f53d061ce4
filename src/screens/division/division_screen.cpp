// TForm6: the decimal division screen with its long-division board.
#include "screens/division/division_screen.h"

#include "services/digit_entry.h"
#include "services/random_source.h"
#include "services/sound_cue.h"
#include "toolkit/cute_button.h"
#include "toolkit/horizontal_rule.h"
#include "toolkit/key_point_toggle.h"
#include "toolkit/mode_button.h"
#include "toolkit/pick_list.h"
#include "toolkit/picture_loader.h"
#include "toolkit/practice_parts.h"
#include "toolkit/screen_style.h"
#include "toolkit/step_button.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

namespace {
// Prompt set after a study problem is put up and after each step that is not the last one.
const QString kStepPrompt = QStringLiteral("「ステップ」ボタンで進めてね！");
// Prompt that KeyPointToggle shows while the key-point memo is up.
const QString kMemoShownPrompt = QStringLiteral("もう一度「ポイント」ボタンを おせば消えるよ！");
// Step button caption in test mode, set both when the mode is toggled into test and at every
// startEntry.
const QString kCancelCaption = QStringLiteral("キャンセル");
// Top of the memo, used both for its geometry and for KeyPointToggle, so the two agree.
constexpr int kMemoTop = 144;
// One size for every board label and the quotient: columnRight and columnMiddle measure with
// dividend_'s font, which only matches the quotient and rows while they share this size.
constexpr int kBoardFont = 27;

// Study-mode positions; test mode moves the board 160 px left.
constexpr int kDividendLeft = 680;
// Only a base for the divisor: showBoard sets its x again so that its right edge stands at
// kDivisorLeft + 64 + shift(), which is 648 in study mode.
constexpr int kDivisorLeft = 584;
constexpr int kDividendTop = 316;
constexpr int kQuotientTop = 280;
// One top per board row, 32 px apart, indexed by row number in showBoard; the array length must
// stay kBoardRows.
constexpr int kRowTops[kBoardRows] = {348, 380, 412, 444, 476, 508};
// Tops of the three rules drawn under the rows; showBoard shows each one as board.lines[i] says.
constexpr int kLineTops[3] = {376, 441, 505};
// Not offset by shift(): the arrow shows only in test mode, so this value is already the test-mode
// x.
constexpr int kArrowLeft = 492; // test mode only
// Common top of the five answer lists.
constexpr int kListsTop = 216;

// A label that writes each character of its text centred at its own x, so
// quotient digits can stand over dividend digits with a moved point between
// them. text() is the plain text, as for any label.
class PlacedTextLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // middles_ is stored before setText so that the repaint uses the new positions, and update()
    // repaints even when only the middles changed and the text stayed the same.
    void setPlacedText(const QString& text, const QList<int>& middles)
    {
        middles_ = middles;
        setText(text);
        update();
    }

protected:
    // Replaces QLabel's painting entirely, so alignment has no effect; each character is drawn
    // with its baseline at the font ascent, i.e. its top at the label's top. Characters with no
    // middle are not drawn, and neither is an empty text.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(font());
        const QString content = text();
        for (int i = 0; i < content.size() && i < middles_.size(); ++i) {
            const QString c = content.mid(i, 1);
            // Centring on the stored middle, e.g. a middle of 30 and a glyph advance of 16 gives x
            // = 22.
            const int x = middles_.at(i) - metrics.horizontalAdvance(c) / 2;
            painter.drawText(x, metrics.ascent(), c);
        }
    }

private:
    // x of each character's middle in label coordinates, one per character of text(), index for
    // index.
    QList<int> middles_;
};

// The bracket between divisor and dividend, drawn as the school layout draws
// it, at the pixel ratio of the label that shows it.
QPixmap BracketPicture(const QWidget* label)
{
    // A 17 x 33 pixmap with one curve from (3,1) bulging right to (3,32), the right-hand stroke of
    // the division bracket.
    return DrawnPixmap(label, QSize(17, 33), [](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Palette::Navy, 2));
        QPainterPath path;
        path.moveTo(3, 1);
        path.cubicTo(14, 8, 14, 25, 3, 32);
        painter.drawPath(path);
    });
}

// An arc under a number from the point to where it moves.
QPixmap ArcPicture(const QWidget* label, int width)
{
    // The width is clamped to 8 so the curve and its arrowhead still fit; showBoard clamps the
    // label width the same way. The quadratic's control point lies below the pixmap, but the
    // curve's lowest point is 0.25·3 + 0.5·22 + 0.25·3 = 12.5, inside the 17 px height.
    const int w = std::max(width, 8);
    return DrawnPixmap(label, QSize(w, 17), [w](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Palette::Red, 2));
        QPainterPath path;
        path.moveTo(2, 3);
        path.quadTo(w / 2.0, 22, w - 3, 3);
        painter.drawPath(path);
        // A short stroke at the right end of the curve, the arrowhead at the point's new place.
        painter.drawLine(w - 3, 3, w - 7, 5);
    });
}

// An empty, hidden label: its pixmap is set by the caller, or later by showBoard, and it is shown
// only when a board needs it.
QLabel* MakePicture(QWidget* parent, const QString& name)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->hide();
    return picture;
}
} // namespace

// The memo text, one entry per line; the constructor joins the entries with newlines, so empty
// entries become blank lines.
QStringList TForm6::keyPointLines()
{
    return {QString(),
            QStringLiteral("　【計算のポイント】"),
            QString(),
            QStringLiteral("　・小数÷整数（あまりなし）"),
            QString(),
            QStringLiteral("　　商の小数点を わられる数の小数点に合わせて打つだけで、"),
            QStringLiteral("　　整数どうしの わり算と同じように計算する。"),
            QStringLiteral("　　"),
            QStringLiteral("　・小数÷整数（小数第一位まで計算し、あまりを求める）"),
            QString(),
            QStringLiteral("　　同じように 商の小数第一位まで計算し、あまりにも わられる"),
            QStringLiteral("　　数の小数点に合わせて小数点を打つ。"),
            QString(),
            QStringLiteral("　・小数÷整数（わり切れるまで計算する）"),
            QString(),
            QStringLiteral("　　同じように計算していき、あまりがあるのに おろす数字がなく"),
            QStringLiteral("　　なれば、わられる数の右に ０ を つけたし、その ０ を 下に"),
            QStringLiteral("　　おろして わり切れるまで計算をつづける。"),
            QString(),
            QStringLiteral("　・小数÷整数（小数第一位までの がい数を求める）"),
            QString(),
            QStringLiteral("　　商の小数第二位まで 同じように計算し、商の小数第二位を"),
            QStringLiteral("　　四捨五入する。"),
            QString(),
            QStringLiteral("　・小数÷小数（あまりなし）"),
            QString(),
            QStringLiteral("　　わられる数と わる数に 同じ数を かけても 商は同じなので、"),
            QStringLiteral("　　わる数が整数になるように 10 や 100 などを　わられる数と "),
            QStringLiteral("　　わる数にかけて、これらの小数点を動かしてから、同じように"),
            QStringLiteral("　　計算をする。 "),
            QString(),
            QStringLiteral("　・小数÷小数（あまりあり）"),
            QString(),
            QStringLiteral("　　同じように計算し、あまりには わられる数の元の小数点に"),
            QStringLiteral("　　合わせて小数点を打つ。　　　")};
}

// Builds every widget and connection, then ends in Formcreate, which sets the first state of modes
// and buttons.
TForm6::TForm6(QWidget* parent)
    : TopicScreen({.className = QStringLiteral("TForm6"), .caption = QStringLiteral("小数 － わり算")}, parent)
{
    makeTitle(this, QStringLiteral("小数"), QStringLiteral("わり算"), QPoint(130, 32));
    // Seven items: a tighter menu than the other screens', so it ends above
    // the answer lists.
    menu_ = new PickList(this, QStringLiteral("ComboBox1"), DivisionMenuItems(), QStringLiteral("       メニュー"),
                         QPoint(700, 24), {.width = 220, .rowHeight = 22, .pixelSize = 17, .editHeight = 26});
    // The menu's 0-based pick goes to ComboBox1Change, which turns it into the 1-based sub-topic.
    connect(menu_, &PickList::picked, this, &TForm6::ComboBox1Change);

    instruction_ = makeLabel(this, QStringLiteral("Label16"), QString(), Palette::Navy, 24, true, 104, 184);
    line_ = makeLabel(this, QStringLiteral("Label4"), QString(), Palette::Navy, 32, false, 104, 232);
    explanation_ = makeLabel(this, QStringLiteral("Label5"), QString(), Palette::Teal, 24, true, 104, 320);
    verdict_ = makeLabel(this, QStringLiteral("Label6"), QString(), Palette::Red, 53, false, 752, 544);

    // Every board label starts at kDividendLeft; ResetDivisionBoard and showBoard give them their
    // real places.
    auto boardLabel = [this](const QString& name, int top) {
        QLabel* label = makeLabel(this, name, QString(), Palette::Navy, kBoardFont, false, kDividendLeft, top);
        return label;
    };
    divisor_ = boardLabel(QStringLiteral("Label8"), kDividendTop);
    dividend_ = boardLabel(QStringLiteral("Label9"), kDividendTop);
    // The quotient is the only PlacedTextLabel. quotient_ is held as a QLabel*, and the
    // static_casts in ResetDivisionBoard and showBoard rely on it being made here. Its font and
    // pen colour are set by hand because it is not made through makeLabel; paintEvent reads
    // WindowText from this palette.
    auto* quotient = new PlacedTextLabel(this);
    quotient->setObjectName(QStringLiteral("Label7"));
    quotient->setFont(ScreenFont(kBoardFont));
    QPalette navy = quotient->palette();
    navy.setColor(QPalette::WindowText, Palette::Navy);
    quotient->setPalette(navy);
    quotient_ = quotient;
    // Right alignment is needed because showBoard places each row by its right edge, on the right
    // of a dividend column.
    for (int i = 0; i < kBoardRows; ++i) {
        rows_[i] = boardLabel(QStringLiteral("Label%1").arg(10 + i), kRowTops[i]);
        rows_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The two rounding labels. roundedAnswer_'s top is set again in ResetDivisionBoard according
    // to the sub-topic.
    roundedDigit_ = boardLabel(QStringLiteral("Label17"), 238);
    roundedAnswer_ = boardLabel(QStringLiteral("Label18"), 152);
    roundedAnswer_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The overline (656 + 129) and the three rules (664 + 121) all end at x 785, 8 px apart at
    // their left ends.
    overline_ = makeHorizontalRule(this, QStringLiteral("Shape1"), QRect(656, 312, 129, 2));
    for (int i = 0; i < 3; ++i)
        lines_[i] = makeHorizontalRule(this, QStringLiteral("Shape%1").arg(2 + i), QRect(664, kLineTops[i], 121, 2));
    // The two red strikes start at x 0; showBoard moves each one over the quotient digit it marks.
    for (int i = 0; i < 2; ++i)
        strikes_[i] = makeHorizontalRule(this, QStringLiteral("Shape%1").arg(5 + i), QRect(0, 294, 25, 2), Palette::Red);
    bracket_ = MakePicture(this, QStringLiteral("Image2"));
    bracket_->setPixmap(BracketPicture(bracket_));
    arrow_ = MakePicture(this, QStringLiteral("Image3"));
    ShowPixmap(arrow_, QStringLiteral(":/pictures/red_arrow.png"));
    divisorArc_ = MakePicture(this, QStringLiteral("Image4"));
    dividendArc_ = MakePicture(this, QStringLiteral("Image5"));

    // Row order matches lists_: index 0 quotient, 1 hundreds, 2 tens, 3 ones, 4 decimal places;
    // the slots wired below follow the same order.
    const struct {
        const char* name;
        int left;
        const char16_t* heading;
        const char16_t* spokenName; // what a screen reader says for the list
    } lists[] = {{"ComboBox6", 792, u"商", u"商の数字"}, {"ComboBox5", 821, u"百", u"百の位"},
                 {"ComboBox4", 848, u"十", u"十の位"}, {"ComboBox3", 875, u"一", u"一の位"},
                 {"ComboBox2", 904, u"け", u"小数のけた数"}};
    // Every list holds DigitItems; only the quotient list gets "・" as an extra last item, so its
    // item indices run one further than the others'.
    for (int i = 0; i < 5; ++i) {
        QStringList items = DigitItems();
        if (i == 0)
            items << QStringLiteral("・");
        lists_[i] = new PickList(this, QString::fromLatin1(lists[i].name), items, QString::fromUtf16(lists[i].heading),
                                 QPoint(lists[i].left, kListsTop), {.width = 28});
        lists_[i]->setSpokenName(QString::fromUtf16(lists[i].spokenName));
    }
    // Each list has its own slot, so the entry knows which place a pick belongs to.
    connect(lists_[0], &PickList::picked, this, &TForm6::ComboBox6Change);
    connect(lists_[1], &PickList::picked, this, &TForm6::ComboBox5Change);
    connect(lists_[2], &PickList::picked, this, &TForm6::ComboBox4Change);
    connect(lists_[3], &PickList::picked, this, &TForm6::ComboBox3Change);
    connect(lists_[4], &PickList::picked, this, &TForm6::ComboBox2Change);

    // Read-only and filled once; ResetDivisionBoard hides it and only the point button shows it.
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setAccessibleName(QStringLiteral("ポイント"));
    memo_->setReadOnly(true);
    memo_->setFont(ScreenFont(21));
    memo_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 2px solid %2; }")
                             .arg(Palette::Cream.name(), Palette::Navy.name()));
    memo_->setPlainText(keyPointLines().join(QLatin1Char('\n')));
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setGeometry(104, kMemoTop, 713, 393);

    // The key-point button is only connected and not stored; the mode, next and step buttons are
    // kept because their state changes.
    mode_ = makeModeButton();
    next_ = makeNextButton();
    step_ = new StepButton(this, QStringLiteral("CuteButton5"), workedExampleButtonRect());
    auto* point = makeKeyPointButton();
    connect(mode_, &QPushButton::clicked, this, &TForm6::CuteButton3Click);
    connect(next_, &QPushButton::clicked, this, &TForm6::CuteButton4Click);
    connect(step_, &QPushButton::clicked, this, &TForm6::CuteButton5Click);
    connect(point, &QPushButton::clicked, this, &TForm6::CuteButton6Click);

    Formcreate();
}

// Read live from the mode button, so shift() and every mode check follow the latest toggle.
bool TForm6::testMode() const
{
    return mode_->mode() == ModeButton::Test;
}

int TForm6::shift() const
{
    return testMode() ? -160 : 0;
}

// The right edge of a column of the dividend text, counting the point as a column. Inside the text
// it is the advance of the first column+1 characters, e.g. "12.6", column 1 → advance of "12".
// Past the end, each extra column adds one '0' width, e.g. 4 characters, column 5 →
// advance("12.6") + 2 · advance('0').
int TForm6::columnRight(const QString& columnText, int column) const
{
    const QFontMetrics metrics(dividend_->font());
    const int inside = int(columnText.size());
    if (column < inside)
        return dividend_->x() + metrics.horizontalAdvance(columnText.left(column + 1));
    // Beyond the written dividend: one digit width per column.
    return dividend_->x() + metrics.horizontalAdvance(columnText) +
           (column - inside + 1) * metrics.horizontalAdvance(QLatin1Char('0'));
}

// Moves back half the width of the column's own character, so a narrow '.' gets a middle nearer
// its right edge than a digit would; columns past the text are taken as '0'.
int TForm6::columnMiddle(const QString& columnText, int column) const
{
    const QFontMetrics metrics(dividend_->font());
    const QChar c = column < columnText.size() ? columnText.at(column) : QLatin1Char('0');
    return columnRight(columnText, column) - metrics.horizontalAdvance(c) / 2;
}

// Starts each showing in study mode with no problem. The step button stays off until "次へ" brings a
// problem.
void TForm6::Formcreate()
{
    mode_->setMode(ModeButton::Study);
    ResetDivisionBoard();
    // Nothing can be practised before a sub-topic is chosen on this screen. A
    // sub-topic chosen at an earlier showing still stands, as the menu still
    // shows it (picking the same item again would not register).
    next_->setEnabled(subTopic_ != 0);
    mode_->setEnabled(subTopic_ != 0);
    step_->restart();
    step_->setEnabled(false);
    setPrompt(Prompt::Menu);
    SoundCue(CueShown);
}

// Drops the problem, walkthrough and entry, blanks and hides every board part, and puts the board
// at the current mode's base positions. Callers that change the mode must toggle it first, since
// the positions come from shift().
void TForm6::ResetDivisionBoard()
{
    hasProblem_ = false;
    walk_.clear();
    entry_ = DivisionEntry();
    for (QLabel* label : {instruction_, line_, explanation_, verdict_, divisor_, dividend_, roundedDigit_, roundedAnswer_})
        label->clear();
    // Empty middles as well as empty text, so no stale positions survive into the next board.
    static_cast<PlacedTextLabel*>(quotient_)->setPlacedText(QString(), {});
    for (QLabel* row : rows_)
        row->clear();
    for (QFrame* frame : {overline_, lines_[0], lines_[1], lines_[2], strikes_[0], strikes_[1]})
        frame->hide();
    for (QLabel* picture : {bracket_, arrow_, divisorArc_, dividendArc_, roundedDigit_, roundedAnswer_})
        picture->hide();
    // Picks are cleared before hiding, so the next entry starts with every list empty.
    for (PickList* list : lists_) {
        list->clearPick();
        list->hide();
    }
    memo_->hide();

    // Base positions of the current mode.
    const int dx = shift();
    divisor_->move(kDivisorLeft + dx, kDividendTop);
    dividend_->move(kDividendLeft + dx, kDividendTop);
    overline_->move(656 + dx, 312);
    bracket_->move(656 + dx, 314);
    for (int i = 0; i < 3; ++i)
        lines_[i]->move(664 + dx, kLineTops[i]);
    // The rounded answer's x is not shifted with the board, and its top depends on the sub-topic:
    // 248 for sub-topic 4, 152 for every other one; entryPicked later changes only its x.
    roundedAnswer_->move(520, subTopic_ == 4 ? 248 : 152);
}

// The 1-based sub-topic leaves 0 to mean nothing chosen, which Formcreate, CuteButton3Click and
// CuteButton4Click test. A new pick always returns to study mode.
void TForm6::ComboBox1Change(int index)
{
    subTopic_ = index + 1;
    mode_->setMode(ModeButton::Study);
    mode_->setEnabled(true);
    ResetDivisionBoard();
    next_->setEnabled(true);
    step_->restart();
    step_->setEnabled(false);
    setPrompt(Prompt::Next);
    SoundCue(CueShown);
}

// Toggles first, so the reset below moves the board by the new mode's shift.
void TForm6::CuteButton3Click()
{
    mode_->toggle();
    ResetDivisionBoard();
    step_->restart();
    if (testMode())
        step_->setText(kCancelCaption);
    // "キャンセル" has nothing to start again until a problem is up.
    step_->setEnabled(false);
    next_->setEnabled(subTopic_ != 0);
    setPrompt(Prompt::Next);
    SoundCue(CueShown);
}

// Returns with no sub-topic. "次へ" stays off until the problem is finished, at the walkthrough's
// last step or at the verdict. layout_ is built once per problem and gives showBoard its columns
// in both modes.
void TForm6::CuteButton4Click()
{
    if (subTopic_ == 0)
        return;
    ResetDivisionBoard();
    next_->setEnabled(false);
    RandomSource& random = RandomSource::program();
    random.reseedFromClock();
    problem_ = MakeDivisionProblem(subTopic_, random);
    layout_ = DivisionBoardLayout(problem_);
    hasProblem_ = true;
    if (testMode()) {
        // No reset is wanted here, because one was just done; startEntry(false) only fills the
        // board.
        startEntry(false);
    } else {
        setLabelText(instruction_, DivisionInstruction(subTopic_));
        setLabelText(line_, problem_.problemLine());
        walk_ = DivisionWalkthrough(problem_);
        step_->restart();
        step_->setEnabled(true);
        setPrompt(kStepPrompt);
    }
    SoundCue(CueNewProblem);
}

// Shared by a new test problem and by "キャンセル"; only the latter resets the board first.
void TForm6::startEntry(bool again)
{
    if (again)
        ResetDivisionBoard();
    // Set again because ResetDivisionBoard clears it, and CuteButton5Click ignores clicks without
    // it.
    hasProblem_ = true;
    setLabelText(instruction_, DivisionInstruction(subTopic_));
    setLabelText(line_, problem_.problemLine());
    // The entry starts from the problem alone: "キャンセル" never changes it.
    entry_ = DivisionEntry(problem_);
    showBoard(entry_.board());
    showEntryLists();
    step_->setText(kCancelCaption);
    step_->setEnabled(true);
    // A restart shows DivisionEntry::kCancelPrompt for sub-topics 1 to 4; every other case shows
    // the entry's own first prompt.
    setPrompt(again && subTopic_ <= 4 ? DivisionEntry::kCancelPrompt : entry_.prompt());
}

// In test mode the button restarts the entry. In study mode it shows the next walkthrough step,
// and on the last one the answer line, after which only "次へ" goes on.
void TForm6::CuteButton5Click()
{
    if (!hasProblem_)
        return;
    if (testMode()) {
        startEntry(true);
        SoundCue(CuePick);
        return;
    }
    // Ignores clicks once every step has been shown.
    if (walk_.isEmpty() || step_->step() >= walk_.size())
        return;
    // advance() gives the 1-based number of the step now reached, hence the n - 1 index into
    // walk_.
    const int n = step_->advance();
    const DivisionStep& step = walk_.at(n - 1);
    setLabelText(explanation_, step.explanation);
    showBoard(step.board);
    if (!step.last) {
        SoundCue(CuePick);
        setPrompt(kStepPrompt);
        return;
    }
    setLabelText(line_, step.answerLine);
    step_->restart();
    step_->setEnabled(false);
    next_->setEnabled(true);
    SoundCue(CueShown);
    setPrompt(Prompt::Next);
}

// The prompt is recorded only when the memo is about to appear; recording it while the memo is up
// would store kMemoShownPrompt and bring that back on hiding.
void TForm6::CuteButton6Click()
{
    // Hiding the memo brings back the prompt that stood before it.
    if (memo_->isHidden())
        promptBeforeMemo_ = promptText();
    KeyPointToggle(this, {memo_, kMemoTop, kMemoShownPrompt, promptBeforeMemo_});
}

// Draws one BoardState with layout_'s column text as the grid. The divisor is placed after its
// text is set, so the width used is the new text's width, and its right edge stays at kDivisorLeft
// + 64 + shift().
void TForm6::showBoard(const BoardState& board)
{
    const QString& columns = layout_.columnText;
    const QFontMetrics metrics(dividend_->font());
    setLabelText(divisor_, board.divisorText);
    divisor_->move(kDivisorLeft + shift() + 64 - divisor_->width(), kDividendTop);
    setLabelText(dividend_, board.dividendText);
    overline_->setVisible(board.frame);
    bracket_->setVisible(board.frame);

    // The quotient: each character over its column.
    QList<int> middles;
    // Middles are taken relative to the quotient label, whose left edge is set to dividend_'s x
    // below.
    for (int column : board.quotientColumns)
        middles << columnMiddle(columns, column) - dividend_->x();
    auto* quotient = static_cast<PlacedTextLabel*>(quotient_);
    quotient->setGeometry(dividend_->x(), kQuotientTop, 260, metrics.height());
    quotient->setPlacedText(board.quotientText, middles);
    quotient->setVisible(!board.quotientText.isEmpty());

    // Each non-empty row is 4 px wider than its text, with its right edge on columnRight of its
    // column; empty rows are hidden.
    for (int i = 0; i < kBoardRows; ++i) {
        const BoardRow& row = board.rows[i];
        rows_[i]->setText(row.text);
        if (row.text.isEmpty()) {
            rows_[i]->hide();
            continue;
        }
        const int width = metrics.horizontalAdvance(row.text) + 4;
        rows_[i]->setGeometry(columnRight(columns, row.column) - width, kRowTops[i], width, metrics.height());
        rows_[i]->show();
    }
    for (int i = 0; i < 3; ++i)
        lines_[i]->setVisible(board.lines[i]);

    // The moved points: an arc under the divisor from its point to its end,
    // and under the dividend from its old point to the new one.
    divisorArc_->setVisible(board.arcs);
    dividendArc_->setVisible(board.arcs);
    // The divisor arc runs from the middle of its '.' to the end of its text. The dividend arc
    // runs from the middle of character arcFrom to that of arcTo. Both hang at y 334, under the
    // numbers' top of 316.
    if (board.arcs) {
        const QString divisorText = divisor_->text();
        const int point = int(divisorText.indexOf(QLatin1Char('.')));
        const int divisorPoint = divisor_->x() + metrics.horizontalAdvance(divisorText.left(point)) +
                                 metrics.horizontalAdvance(QLatin1Char('.')) / 2;
        const int divisorEnd = divisor_->x() + metrics.horizontalAdvance(divisorText);
        divisorArc_->setPixmap(ArcPicture(divisorArc_, divisorEnd - divisorPoint));
        // Same clamp to 8 as ArcPicture, so label and pixmap widths match.
        divisorArc_->setGeometry(divisorPoint, 334, std::max(divisorEnd - divisorPoint, 8), 17);
        const QString& text = board.dividendText;
        auto middleOf = [&](int i) {
            return dividend_->x() + metrics.horizontalAdvance(text.left(i)) + metrics.horizontalAdvance(text.at(i)) / 2;
        };
        const int from = middleOf(board.arcFrom);
        const int to = middleOf(board.arcTo);
        dividendArc_->setPixmap(ArcPicture(dividendArc_, to - from));
        dividendArc_->setGeometry(from, 334, std::max(to - from, 8), 17);
    }

    // Rounding marks over the quotient.
    QFrame* strikes[2] = {strikes_[0], strikes_[1]};
    // Each mark is an index into quotientColumns, and a negative one hides its strike; the -12
    // roughly centres the 25 px rule on the digit.
    const int marks[2] = {board.strikeTenths, board.strikeHundredths};
    for (int i = 0; i < 2; ++i) {
        strikes[i]->setVisible(marks[i] >= 0);
        if (marks[i] >= 0)
            strikes[i]->move(columnMiddle(columns, board.quotientColumns.at(marks[i])) - 12, 294);
    }
    // The rounded digit is centred over the tenths strike's column, so a board with a rounded
    // digit also needs a strikeTenths of 0 or more.
    roundedDigit_->setVisible(!board.roundedDigit.isEmpty());
    if (!board.roundedDigit.isEmpty()) {
        setLabelText(roundedDigit_, board.roundedDigit);
        roundedDigit_->move(columnMiddle(columns, board.quotientColumns.at(board.strikeTenths)) -
                                roundedDigit_->width() / 2,
                            238);
    }
}

// Shows all five lists and enables only those of the entry's stage; the rounded-answer stage
// enables every list but the quotient. The arrow's top comes from the entry, and the arrow hides
// once the entry is judged.
void TForm6::showEntryLists()
{
    const EntryLists lists = entry_.lists();
    const bool enabled[5] = {
        lists == EntryLists::Quotient,
        lists == EntryLists::Number || lists == EntryLists::RoundedAnswer,
        lists == EntryLists::Number || lists == EntryLists::RoundedAnswer,
        lists == EntryLists::Number || lists == EntryLists::RoundedAnswer,
        lists == EntryLists::Places || lists == EntryLists::RoundedAnswer,
    };
    for (int i = 0; i < 5; ++i) {
        lists_[i]->show();
        lists_[i]->setEnabled(enabled[i]);
    }
    arrow_->move(kArrowLeft, ArrowTop(entry_.arrow()));
    arrow_->setVisible(!entry_.judged());
}

// Ignored picks change nothing. Any other outcome redraws the board. A judged one also locks the
// lists, shows the verdict and the answer line, and enables "次へ".
void TForm6::entryPicked(DivisionEntry::Outcome outcome)
{
    if (outcome == DivisionEntry::Outcome::Ignored)
        return;
    showBoard(entry_.board());
    if (!entry_.roundedText().isEmpty()) {
        // The rounded answer above the quotient, its last digit over the tenths.
        setLabelText(roundedAnswer_, entry_.roundedText());
        // The tenths digit is the second-last quotient character, e.g. "3.46" has size 4, index 2,
        // the '4'; the rounded answer's right edge goes on that column.
        const int tenths = layout_.quotientColumns.at(layout_.quotientText.size() - 2);
        roundedAnswer_->move(columnRight(layout_.columnText, tenths) - roundedAnswer_->width(), roundedAnswer_->y());
        roundedAnswer_->show();
    }
    if (outcome == DivisionEntry::Outcome::Judged) {
        // The verdict stands: the lists take no pick until "次へ" or "キャンセル".
        for (PickList* list : lists_)
            list->setEnabled(false);
        arrow_->hide();
        const DivisionVerdict verdict = JudgeDivisionAnswer(problem_, entry_.enteredQuotient(), entry_.enteredRemainder());
        showVerdict(verdict_, verdict.right);
        setLabelText(line_, verdict.answerLine);
        next_->setEnabled(true);
        setPrompt(Prompt::Next);
        return;
    }
    showEntryLists();
    SoundCue(CuePick);
    // The prompt is set only when it differs from the one already shown.
    if (entry_.prompt() != promptText())
        setPrompt(entry_.prompt());
}

void TForm6::ComboBox6Change(int item)
{
    // A taken quotient pick clears every list, so the next pick starts from empty lists.
    const auto outcome = entry_.pickQuotient(item);
    if (outcome != DivisionEntry::Outcome::Ignored)
        for (PickList* list : lists_)
            list->clearPick();
    entryPicked(outcome);
}

// Hundreds and tens keep their picks, as a number is built up across the place lists until the
// ones digit.
void TForm6::ComboBox5Change(int item)
{
    entryPicked(entry_.pickHundreds(item));
}

void TForm6::ComboBox4Change(int item)
{
    entryPicked(entry_.pickTens(item));
}

void TForm6::ComboBox3Change(int item)
{
    // Read before pickOnes, since the pick can move the entry into another phase.
    const bool rounding = entry_.phase() == 2;
    const auto outcome = entry_.pickOnes(item);
    // A completed number clears the place lists for the next one; in the
    // rounded-answer stage the digits stay for "け".
    if (outcome != DivisionEntry::Outcome::Ignored && !rounding)
        for (PickList* list : lists_)
            list->clearPick();
    entryPicked(outcome);
}

void TForm6::ComboBox2Change(int item)
{
    const auto outcome = entry_.pickPlaces(item);
    // Only the places list is cleared; the digit lists keep what they show.
    if (outcome != DivisionEntry::Outcome::Ignored)
        lists_[4]->clearPick();
    entryPicked(outcome);
}
