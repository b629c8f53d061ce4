// TForm5: the decimal multiplication drill.
#include "screens/decimals/multiplication_drill_screen.h"

#include "toolkit/digit_lists.h"
#include "toolkit/practice_parts.h"
#include "toolkit/screen_style.h"

#include <QLabel>

// Sets up a drill on the Dorills table with two menu items and the record grid, then builds the
// answer lists and the point label that goes between the ones and tenths lists.
TForm5::TForm5(QWidget* parent)
    : DrillScreen({.className = QStringLiteral("TForm5"),
                   .caption = QStringLiteral("小数 － かけ算のドリル"),
                   .size = {955, 707},
                   .promptName = QStringLiteral("Label2"),
                   .imageName = QStringLiteral("Image1"),
                   .blinkInterval = 1000},
                  {.table = DrillTable::Dorills,
                   .menuItems = {QStringLiteral("小数 x 整数"), QStringLiteral("小数 x 小数")},
                   .menuHeading = QStringLiteral("  メニュー"),
                   .gridRect = QRect(230, 112, 437, 401),
                   .gridColumns = DorillsGridColumns(140)},
                  parent)
{
    makeTitle(this, QStringLiteral("かけ算のドリル"));

    point_ = makeLabel(this, QStringLiteral("Label9"), QString(), Palette::Navy, 14, false, 786, 280);
    // Four whole places and four decimal places, matching kDrillProductDecimalPlaces, so the
    // lists' scaled answer is in ten-thousandths as JudgeMultiplicationDrill expects. ComboBox11
    // is passed separately and is the list whose change submits the answer.
    lists_ = new DigitLists(this,
                            {{QStringLiteral("ComboBox10"), 688, QStringLiteral("千")},
                             {QStringLiteral("ComboBox9"), 712, QStringLiteral("百")},
                             {QStringLiteral("ComboBox8"), 736, QStringLiteral("十")},
                             {QStringLiteral("ComboBox7"), 760, QStringLiteral("一")},
                             {QStringLiteral("ComboBox6"), 808, QStringLiteral("一")},
                             {QStringLiteral("ComboBox5"), 832, QStringLiteral("二")},
                             {QStringLiteral("ComboBox4"), 856, QStringLiteral("三")},
                             {QStringLiteral("ComboBox3"), 880, QStringLiteral("四")}},
                            {QStringLiteral("ComboBox11"), 905, QStringLiteral("　")}, 280, {.width = 24});
    // Hands the lists and point label to DrillScreen, which shows and reads them.
    setAnswerLists(lists_, point_);
    connect(lists_, &DigitLists::submitted, this, &TForm5::ComboBox11Change);

    // The screen resets once when it is made, and again each time it is shown.
    FormCreate();
}

// The starting flag is not used: the first problem is drawn the same way as the rest.
void TForm5::drawDrillProblem(bool /*starting*/)
{
    // Every problem, the first one too, is drawn after reseeding from the clock.
    RandomSource& random = RandomSource::program();
    random.reseedFromClock();
    problem_ = MakeDrillProduct(subTopic(), random);
    showProblemText(problem_.text() + QStringLiteral(" = ?"));
}

// The stored problem must hold a DrillProduct, or std::any_cast throws std::bad_any_cast.
void TForm5::showDrillProblem(const std::any& problem)
{
    problem_ = std::any_cast<DrillProduct>(problem);
    showProblemText(problem_.text() + QStringLiteral(" = ?"));
}

void TForm5::ComboBox11Change()
{
    // A submission made while no answer is open is ignored, so a problem is never judged twice.
    if (!answerOpen())
        return;
    // The judgement's verdict and record texts go to recordDrillAnswer, which adds the number and
    // the verdict mark.
    recordDrillAnswer(JudgeMultiplicationDrill(problem_, lists_->scaledAnswer()));
}
