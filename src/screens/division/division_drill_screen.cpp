// TForm7: the decimal division drill.
#include "screens/division/division_drill_screen.h"

#include "services/sound_cue.h"
#include "toolkit/digit_lists.h"
#include "toolkit/screen_style.h"

#include <QEvent>
#include <QLabel>

namespace {
// The quotient prompt opens each problem. The remainder prompt replaces it only after the
// quotient's "◆" in a problem with a remainder.
const QString kQuotientPrompt = QStringLiteral("商を選んで、「◆」をおしてね！");
const QString kRemainderPrompt = QStringLiteral("あまりを選んで、「◆」をおしてね！");
} // namespace

// The grid columns MND, KAI, AMS, KOT and AMI are filled from the DrillRecord that
// JudgeDivisionDrill builds.
TForm7::TForm7(QWidget* parent)
    : DrillScreen({.className = QStringLiteral("TForm7"),
                   .caption = QStringLiteral("小数 － わり算のドリル"),
                   .promptName = QStringLiteral("Label2"),
                   .imageName = QStringLiteral("Image1"),
                   .blinkInterval = 1000},
                  {.table = DrillTable::Dorill,
                   .menuItems = DivisionMenuItems(),
                   .menuHeading = QStringLiteral("       メニュー"),
                   .menuAt = {760, 32},
                   .menuLook = {.width = 169, .rowHeight = 20, .pixelSize = 15, .editHeight = 24},
                   .timeItems = {QStringLiteral("　なし"), QStringLiteral("　５分"), QStringLiteral("１０分"),
                                 QStringLiteral("１５分")},
                   .timeAt = {672, 32},
                   .timeLook = {.width = 84, .rowHeight = 22, .pixelSize = 16, .editHeight = 24},
                   .numberAt = {104, 128},
                   .numberPrefix = QStringLiteral("問題番号："),
                   .problemAt = {104, 224},
                   .gridRect = QRect(158, 529, 619, 401),
                   .gridColumns = {{QStringLiteral("NB"), QStringLiteral("番号"), 40},
                                   {QStringLiteral("MND"), QStringLiteral("問題"), 140},
                                   {QStringLiteral("KAI"), QStringLiteral("答え（正）"), 90},
                                   {QStringLiteral("AMS"), QStringLiteral("あまり（正）"), 90},
                                   {QStringLiteral("KOT"), QStringLiteral("答え（入）"), 90},
                                   {QStringLiteral("AMI"), QStringLiteral("あまり（入）"), 90},
                                   {QStringLiteral("HNT"), QStringLiteral("○×"), 40}},
                   .startPrompt = kQuotientPrompt,
                   .nextPrompt = kQuotientPrompt,
                   .timeUpMessage = QStringLiteral("時間だから、ドリルを終わるよ！"),
                   .shownCue = CuePick},
                  parent)
{
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("わり算のドリル"), Palette::Navy, 27, true, 360, 32);
    instruction_ = makeLabel(this, QStringLiteral("Label10"), QString(), Palette::Navy, 27, true, 104, 168);

    // Hundreds, tens and ones, the decimal point, two decimals, then "◆".
    point_ = makeLabel(this, QStringLiteral("Label9"), QString(), Palette::Navy, 19, false, 809, 280);
    // These lists stop at hundredths, so scaledAnswer counts hundredths. That is the unit
    // MakeDrillDivisionProblem uses for the expected quotient and remainder.
    lists_ = new DigitLists(this,
                            {{QStringLiteral("ComboBox8"), 712, QStringLiteral("百")},
                             {QStringLiteral("ComboBox7"), 744, QStringLiteral("十")},
                             {QStringLiteral("ComboBox6"), 776, QStringLiteral("一")},
                             {QStringLiteral("ComboBox5"), 832, QStringLiteral("一")},
                             {QStringLiteral("ComboBox4"), 864, QStringLiteral("二")}},
                            {QStringLiteral("ComboBox3"), 896, QStringLiteral("　")}, 280, {.width = 28});
    setAnswerLists(lists_, point_);
    connect(lists_, &DigitLists::submitted, this, &TForm7::ComboBox3Change);

    // The results grid is wider than the space left of the instruction line:
    // the line steps aside while the grid is shown.
    grid()->installEventFilter(this);

    // The screen resets once when it is made, and again each time it is shown.
    FormCreate();
}

bool TForm7::eventFilter(QObject* watched, QEvent* event)
{
    // The instruction line is visible exactly while the grid is hidden. The event still goes on to
    // DrillScreen's own filter.
    if (watched == grid() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        instruction_->setVisible(event->type() == QEvent::Hide);
    return DrillScreen::eventFilter(watched, event);
}

// Both answer stages are reset so the next problem starts with its quotient. The null check lets
// this run before the constructor has made instruction_.
void TForm7::clearDrillProblem()
{
    remainderStage_ = false;
    enteredQuotient_ = 0;
    if (instruction_)
        instruction_->clear();
}

void TForm7::drawDrillProblem(bool starting)
{
    // The random source is reseeded at "スタート" only; the problems of a run
    // follow one sequence.
    RandomSource& random = RandomSource::program();
    // Reseeding only at the start keeps every problem of a run on one random sequence.
    if (starting)
        random.reseedFromClock();
    // The drill draws its numbers with the divisor fixed once per problem, so only the quotient is
    // redrawn while the dividend would end in 0.
    showDrillProblem(MakeDrillDivisionProblem(subTopic(), random));
}

void TForm7::showDrillProblem(const std::any& problem)
{
    // std::any_cast throws std::bad_any_cast unless the value holds a DrillDivision. drillProblem
    // always returns one, so a stored problem comes back intact.
    problem_ = std::any_cast<DrillDivision>(problem);
    remainderStage_ = false;
    setLabelText(instruction_, DivisionInstruction(subTopic()));
    showProblemText(problem_.text() + QStringLiteral(" = ?"));
}

void TForm7::ComboBox3Change()
{
    if (!answerOpen())
        return;
    // A problem with a remainder takes two presses of "◆". The first press stores the quotient,
    // and the second judges both values together.
    if (!remainderStage_ && problem_.hasRemainder()) {
        // The quotient is kept; the lists are cleared for the remainder.
        enteredQuotient_ = lists_->scaledAnswer();
        remainderStage_ = true;
        ShowDrillLists();
        setPrompt(kRemainderPrompt);
        SoundCue(CuePick);
        return;
    }
    // In the remainder stage the quotient comes from the stored value and the remainder from the
    // lists. Without a remainder, the lists give the quotient and the remainder counts as 0.
    const qint64 quotient = remainderStage_ ? enteredQuotient_ : lists_->scaledAnswer();
    const qint64 remainder = remainderStage_ ? lists_->scaledAnswer() : 0;
    // The stage is cleared before recording, so the following problem begins with the quotient.
    remainderStage_ = false;
    recordDrillAnswer(JudgeDivisionDrill(problem_, quotient, remainder));
}
