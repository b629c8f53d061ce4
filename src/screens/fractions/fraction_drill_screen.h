// TForm14: "分数" / "たし算とひき算のドリル", the timed drill of fractions.
// The child picks a kind of problem (addition, subtraction or three
// fractions) and a time limit, then answers one problem after another as
// whole part, denominator and numerator, each recorded by "◆" in the table
// dorills without a verdict on screen. The problem stands on a board of three
// built-up fractions. The drill never reseeds the random generator, so its
// problems go on with the program's sequence. The drill run itself (time,
// start, next, stop, results, grid) is DrillScreen's.
#pragma once

#include "drill/drill_screen.h"
#include "screens/fractions/fraction_problems.h"

#include <array>

class DigitLists;
class FractionView;
class QLabel;

class TForm14 : public DrillScreen
{
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);

    const FractionProblem& problem() const { return problem_; }

protected:
    void drawDrillProblem(bool starting) override;
    void clearDrillProblem() override;
    std::any drillProblem() const override { return problem_; }
    void showDrillProblem(const std::any& problem) override;

private:
    // "◆": the entry goes to RecordFractionDrillAnswer.
    void ComboBox8Change();
    // Judges the entry and appends its record row.
    void RecordFractionDrillAnswer(const FractionEntry& entry);
    void PutDrillFraction(int slot, int w, int n, int d);

    FractionProblem problem_;
    std::array<FractionView*, 3> slots_{}; // Label9 .. Label17, Shape1 .. Shape3
    std::array<QLabel*, 3> signs_{};       // Label18, Label19, Label20
    DigitLists* lists_ = nullptr;          // ComboBox7 .. ComboBox3, ComboBox8
};
