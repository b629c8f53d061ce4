// TForm7: "わり算のドリル", the timed drill of division with decimals.
// The child picks one of the seven division sub-topics and a time limit,
// then answers one problem after another with the quotient (up to two
// decimals) and, in the two sub-topics with a remainder, then the remainder,
// each submitted with "◆". Answers are judged silently and recorded in the
// table dorill. The drill run itself (time, start, next, stop, results, grid)
// is DrillScreen's.
#pragma once

#include "drill/drill_screen.h"
#include "screens/division/division_problems.h"

class DigitLists;
class QLabel;

class TForm7 : public DrillScreen
{
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    const DrillDivision& problem() const { return problem_; }
    // True while the remainder is being entered (after the quotient's "◆").
    bool enteringRemainder() const { return remainderStage_; }

protected:
    void drawDrillProblem(bool starting) override;
    void clearDrillProblem() override;
    std::any drillProblem() const override { return problem_; }
    void showDrillProblem(const std::any& problem) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComboBox3Change();

    DrillDivision problem_;
    bool remainderStage_ = false;
    qint64 enteredQuotient_ = 0;
    DigitLists* lists_ = nullptr;  // ComboBox8 .. ComboBox4, ComboBox3 "◆"
    QLabel* point_ = nullptr;      // Label9
    QLabel* instruction_ = nullptr; // Label10
};
