// TForm13 and TForm14 problem half: fractions with one common denominator,
// added and subtracted, on a board of built-up fractions.
//
// One model of the board serves the worked solution ("答え"), the entry steps
// of test mode and the drill: a problem, the board it is written on, the
// solution written out slot by slot, and the steps that take the child's
// entries to the judged answer. Answers are mixed numbers over the problem's
// own denominator, never reduced.
#pragma once

#include "services/drill_record.h"
#include "services/random_source.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// A problem: up to three operands W + N/D over one denominator D, joined by
// "+" or "-", and its answer AW + AN/D with 0 <= AN < D.
struct FractionProblem {
    int subTopic = 0;  // the lesson menu's sub-topic (1 to 5); 0 for none
    int pattern = 0;   // three operands: 1 X + Y + Z, 2 X - Y + Z, 3 X + Y - Z
    int operands = 0;  // 2 or 3
    int D = 0;
    std::array<int, 3> W{};
    std::array<int, 3> N{};
    std::array<QString, 2> signs; // "+" or "-" between the operands
    int AW = 0;
    int AN = 0;
    qint32 packed = 0; // PackFraction(AW, D, AN)
};

// The packed form of a mixed number: w × 10000 + d × 100 + n, and w × 10000
// alone when n is 0 (a number without a fraction has no denominator).
qint32 PackFraction(int w, int d, int n);

// The lesson menu, sub-topics 1 to 5 in order.
QStringList FractionMenuItems();

// The generators of the lesson screen's sub-topics.
FractionProblem MakeFractionSumProblem(RandomSource& random);        // 1
FractionProblem MakeMixedSumProblem(RandomSource& random);           // 2
FractionProblem MakeFractionDifferenceProblem(RandomSource& random); // 3
FractionProblem MakeMixedDifferenceProblem(RandomSource& random);    // 4
FractionProblem MakeThreeFractionProblem(RandomSource& random);      // 5, also the drill's third kind
// The generator of a sub-topic (1 to 5); an empty problem for any other.
FractionProblem MakeFractionProblem(int subTopic, RandomSource& random);

// The drill's own generators for its first two kinds.
FractionProblem MakeDrillSumProblem(RandomSource& random);
FractionProblem MakeDrillDifferenceProblem(RandomSource& random);
// The drill's kind 1 to 3 ("たし算", "ひき算", "３つの計算").
FractionProblem MakeFractionDrillProblem(int kind, RandomSource& random);
QStringList FractionDrillMenuItems();

// One slot of the board as it shows: -1 for a blank part. The bar shows with
// the numerator.
struct FractionSlot {
    int whole = -1;
    int numerator = -1;
    int denominator = -1;

    bool hasBar() const { return numerator >= 0; }
    bool isEmpty() const { return whole < 0 && numerator < 0 && denominator < 0; }
    friend bool operator==(const FractionSlot&, const FractionSlot&) = default;
};

// The twelve slots, the ten sign labels between them and the message line.
// Slots 1 to 6 are the first row, 7 to 9 the second, 10 and 11 the third and
// slot 12 the answer after "答え：". Signs are numbered as their labels, 37
// (between slots 1 and 2) to 46 (between slots 10 and 11).
struct FractionBoard {
    static constexpr int kSlots = 12;
    static constexpr int kFirstSign = 37;
    static constexpr int kLastSign = 46;

    std::array<FractionSlot, kSlots + 1> cells{}; // index 0 unused
    std::array<QString, kLastSign - kFirstSign + 1> signs;
    QString message;

    // Writes w when w > 0, and n over d (with the bar) when n > 0; a part not
    // written keeps what the slot showed.
    void put(int slot, int w, int n, int d);
    QString& sign(int label) { return signs.at(label - kFirstSign); }
    const QString& sign(int label) const { return signs.at(label - kFirstSign); }
};

// The board with the problem's first line: operands, signs, "=" and, where the
// problem asks for it, a hint in the message line (worded for the mode).
FractionBoard FractionProblemBoard(const FractionProblem& problem, bool testMode);

// Fills a study board (as FractionProblemBoard left it) with the worked
// solution and its explanation.
void WriteWorkedSolution(const FractionProblem& problem, FractionBoard& board);

// The explanation texts of the worked solutions, 1 to 9.
QString FractionExplanation(int number);

// What the child has picked: a one-digit whole part, two-digit denominator and
// numerator; a list never picked counts as 0.
struct FractionEntry {
    int whole = 0;
    int denominator = 0;
    int numerator = 0;
};

// Where the entry of a test problem stands: the slot the next "◆" fills and
// the numerator entered at slot 4 (three operands, 0 until entered).
struct FractionEntryState {
    int slot = 0;
    int slot4Numerator = 0;
};

// The slot the first entry of a problem goes to: 3, or 4 for three operands.
int FirstEntrySlot(const FractionProblem& problem);

// What an entry led to: another slot to fill, or the verdict.
struct FractionEntryStep {
    bool judged = false;
    bool right = false;
    int nextSlot = 0; // when not judged
};

// An entry that shows the numerator 0 is the whole number it shows, whatever
// denominator was picked with it.
bool IsFractionEntryRight(const FractionProblem& problem, const FractionEntry& entry);

// Puts the entry into the entry slot and takes the next step: asks for the
// next slot (with the board's new signs, operands and hint), or judges the
// entry and writes "答え：" and the answer into slot 12.
FractionEntryStep FollowFractionEntry(const FractionProblem& problem, FractionEntryState& state,
                                      const FractionEntry& entry, FractionBoard& board);

// The message line's text when a slot is asked for as an improper fraction.
QString ImproperStepHint();

// Text of a mixed number for the drill's records: "2・3/5", "3/5", "2", and
// the empty text for nothing at all.
QString FormatFractionText(int w, int n, int d);

// The problem as the drill records it, without its leading blank:
// "1・2/5 - 3/5 + 2・4/5".
QString FractionProblemText(const FractionProblem& problem);

// Judges a drill entry and writes the record's MND, KAI and KOT.
DrillJudgement JudgeFractionDrillAnswer(const FractionProblem& problem, const FractionEntry& entry);
