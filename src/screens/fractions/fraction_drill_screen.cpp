// TForm14: the fraction drill.
#include "screens/fractions/fraction_drill_screen.h"

#include "screens/fractions/fraction_lists.h"
#include "toolkit/digit_lists.h"
#include "toolkit/fraction_display.h"
#include "toolkit/practice_parts.h"
#include "toolkit/screen_style.h"

#include <QLabel>

namespace {
// The board: three slots in one row, bars at 244, 116 pixels apart; a sign
// stands in the 34 pixels before the next column.
constexpr int kSlotLefts[] = {126, 242, 358};
// The line of the fraction bars; each sign is centred vertically on it.
constexpr int kBarTop = 244;
// The distance between slot lefts (242 − 126 and 358 − 242).
constexpr int kColumn = 116;
constexpr int kBoardPixels = 27;
constexpr int kSignWidth = 34;
constexpr int kPartHeight = 30;
} // namespace

// The drill run, its table dorills, its grid and its time limit belong to DrillScreen; this screen
// adds only the board and the answer lists.
TForm14::TForm14(QWidget* parent)
    : DrillScreen({.className = QStringLiteral("TForm14"),
                   .caption = QStringLiteral("分数 － ドリル"),
                   .promptName = QStringLiteral("Label3"),
                   .imageName = QStringLiteral("Image1"),
                   .blinkInterval = 500},
                  {.table = DrillTable::Dorills,
                   .menuItems = FractionDrillMenuItems(),
                   .menuHeading = QStringLiteral("  メニュー"),
                   .timeAt = {840, 144},
                   .numberName = QStringLiteral("Label4"),
                   .numberAt = {128, 168},
                   .numberPixelSize = 27,
                   .problemName = QString(),
                   .resultsAt = {128, 312},
                   .gridRect = QRect(118, 112, 619, 401),
                   .gridColumns = {{QStringLiteral("NB"), QStringLiteral("番号"), 40},
                                   {QStringLiteral("MND"), QStringLiteral("問題"), 300},
                                   {QStringLiteral("KAI"), QStringLiteral("答え（正）"), 100},
                                   {QStringLiteral("KOT"), QStringLiteral("答え（入力）"), 100},
                                   {QStringLiteral("HNT"), QStringLiteral("○×"), 40}},
                   .startPrompt = QStringLiteral("答えは、整数、分母、分子を選んで、最後に\n◆をクリックしてね！"),
                   .timeUpMessage = QStringLiteral("時間だから、ドリルを終わるよ！")},
                  parent)
{
    makeTitle(this, QStringLiteral("分数"), QStringLiteral("たし算とひき算のドリル"), QPoint(130, 32));

    for (int k = 0; k < 3; ++k) {
        // Slot k uses three labels in a row and one shape: k = 0 gives Label9 to Label11 with
        // Shape1, and k = 2 gives Label15 to Label17 with Shape3.
        const int first = 9 + 3 * k;
        slots_.at(k) = new FractionView(
            this,
            {QStringLiteral("Label%1").arg(first), QStringLiteral("Label%1").arg(first + 1),
             QStringLiteral("Label%1").arg(first + 2), QStringLiteral("Shape%1").arg(k + 1)},
            FractionView::stacked(kSlotLefts[k], kBarTop, 32, 50, kPartHeight, 46, kBoardPixels));
        // Label18 between slots 1 and 2, Label19 between 2 and 3, Label20 after 3.
        QLabel* sign = makeLabel(this, QStringLiteral("Label%1").arg(18 + k), QString(), Palette::Navy, kBoardPixels,
                                 true, 0, 0);
        sign->setAlignment(Qt::AlignCenter);
        // x = slot left + 116 − 34 puts the sign in the last 34 pixels before the next column
        // (slot 1: 208 to 242, where slot 2 starts). y = 245 − 15 = 230 centres its 30 pixels on
        // the bar.
        sign->setGeometry(kSlotLefts[k] + kColumn - kSignWidth, kBarTop + 1 - kPartHeight / 2, kSignWidth,
                          kPartHeight);
        signs_.at(k) = sign;
    }

    lists_ = makeFractionLists(this,
                               {QStringLiteral("ComboBox7"), QStringLiteral("ComboBox6"), QStringLiteral("ComboBox5"),
                                QStringLiteral("ComboBox4"), QStringLiteral("ComboBox3"), QStringLiteral("ComboBox8")},
                               280);
    // DrillScreen is given the lists so the drill run controls them along with the rest of the
    // run.
    setAnswerLists(lists_);
    connect(lists_, &DigitLists::submitted, this, &TForm14::ComboBox8Change);

    // The board starts empty until the drill draws its first problem.
    clearDrillProblem();
}

// Slots are numbered from 1 here, matching the operand order.
void TForm14::PutDrillFraction(int slot, int w, int n, int d)
{
    slots_.at(slot - 1)->putMixed(w, n, d);
}

void TForm14::clearDrillProblem()
{
    for (FractionView* view : slots_)
        view->clear();
    for (QLabel* sign : signs_)
        sign->clear();
}

// The flag is ignored: the first problem and every later one are drawn the same way, from the
// chosen sub-topic.
void TForm14::drawDrillProblem(bool /*starting*/)
{
    // No reseeding: the drill goes on with the program's random sequence.
    showDrillProblem(MakeFractionDrillProblem(subTopic(), RandomSource::program()));
}

// The sign after each operand but the last comes from the problem; the one after the last operand
// is "=" (Label19 for two operands, Label20 for three).
void TForm14::showDrillProblem(const std::any& problem)
{
    problem_ = std::any_cast<FractionProblem>(problem);
    for (int k = 0; k < problem_.operands; ++k)
        PutDrillFraction(k + 1, problem_.W.at(k), problem_.N.at(k), problem_.D);
    signs_.at(0)->setText(problem_.signs.at(0));
    if (problem_.operands == 3) {
        signs_.at(1)->setText(problem_.signs.at(1));
        signs_.at(2)->setText(QStringLiteral("="));
    } else {
        signs_.at(1)->setText(QStringLiteral("="));
    }
}

// Picks of "◆" outside an open problem are ignored, so no answer is recorded twice or after time
// is up.
void TForm14::ComboBox8Change()
{
    if (!answerOpen())
        return;
    RecordFractionDrillAnswer(fractionEntry(*lists_));
}

// Only the drill's record takes the result; nothing on the board shows a verdict.
void TForm14::RecordFractionDrillAnswer(const FractionEntry& entry)
{
    recordDrillAnswer(JudgeFractionDrillAnswer(problem_, entry));
}
