// TForm6 / TForm7 problem half: division with decimals in seven sub-topics,
// and the written long division of each problem as data.
//
// Every number of a problem is held as a whole number of digits with a place
// count; the long division is worked on those digits. The board model says
// which text stands in which row and under which character of the dividend
// text (its "column"), so the walkthrough, the answer entry and the tests all
// read one model; the screen only places the texts.
#pragma once

#include "services/decimal_value.h"
#include "services/drill_record.h"
#include "services/random_source.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

// The digit pattern of divisor and quotient.
// 1: d 2..8, q 2..8            2: d 11..88, q 2..8
// 3: d 2..8, q two digits      4: d two digits, q two digits
// 5: d 2..8, q three digits (middle digit may be 0)
// 6: d 2, 4, 6 or 5, q two digits ending 5 or 2, 4, 6 (hundredths)
// 7: as 6 with a two-digit divisor
// 8: as 6 with a three-digit quotient (middle digit may be 0)
enum class DivisionKind : int { K1 = 1, K2, K3, K4, K5, K6, K7, K8 };

inline int KindNumber(DivisionKind kind) { return static_cast<int>(kind); }

struct DivisionProblem {
    int subTopic = 1;
    DivisionKind kind = DivisionKind::K1;
    qint32 d = 2; // divisor digits (the whole divisor after its point is moved)
    qint32 q = 2; // quotient digits; in sub-topic 4 the rounded quotient
    qint32 r = 0; // the added remainder
    qint32 D = 4; // dividend digits: d × q + r (tenths in kinds 1-5, hundredths in 6-8)
    DecimalValue dividend, divisor, quotient, remainder;
    int dividendPlaces = 1;
    int divisorPlaces = 0;
    int quotientPlaces = 1;
    int remainderPlaces = 0;
    bool zeroMiddle = false; // a three-digit quotient with a 0 in the middle

    // The quotient digits before any rounding: D div d.
    qint32 fullQuotient() const { return D / d; }
    bool hundredths() const { return KindNumber(kind) >= 6; }
    bool decimalDivisor() const { return subTopic >= 5; }
    bool hasRemainder() const { return subTopic == 2 || subTopic == 6; }

    QString dividendText() const;
    QString divisorText() const;
    QString quotientText() const;
    QString remainderText() const;
    // "2.9 ÷ 4 = ?"
    QString problemLine() const;
};

// The numbers drawn for a kind: divisor digits, quotient digits and whether
// the quotient's middle digit is 0.
struct DivisionNumbers {
    qint32 d = 2;
    qint32 q = 2;
    bool zeroMiddle = false;
};

// Draws d and q for the kind. In kinds 1 to 5 both are drawn again while the
// last digit of d × q is 0 (at most a thousand draws, the last one stands);
// with divisorOnce (the drill) the divisor is drawn once and only the
// quotient again.
DivisionNumbers DrawDivisionNumbers(DivisionKind kind, RandomSource& random, bool divisorOnce = false);

// The kinds a sub-topic draws from: 1 to 5 in sub-topics 1, 2, 5, 6; 6 to 8 in 3, 4, 7.
DivisionKind DrawDivisionKind(int subTopic, RandomSource& random);

// Completes a problem of the sub-topic from the drawn numbers: adds the
// remainder (sub-topics 2, 4 and 6), rounds the quotient (sub-topic 4) and
// sets the values and their place counts.
DivisionProblem CompleteDivisionProblem(int subTopic, DivisionKind kind, const DivisionNumbers& numbers,
                                        RandomSource& random);

// The next problem of the sub-topic (1 to 7) from `random`; the screen
// reseeds the generator first.
DivisionProblem MakeDivisionProblem(int subTopic, RandomSource& random);

// The instruction line of a sub-topic (empty in sub-topics 1 and 5).
QString DivisionInstruction(int subTopic);

// The menu items of both division screens.
QStringList DivisionMenuItems();

// The answer line after the judgement: "2.9 ÷ 4 = 0.7　あまり 0.1"; a rounded
// quotient is written with "≒".
QString DivisionAnswerLine(const DivisionProblem& problem);
// The answer line at the end of the walkthrough: the same with a plain space
// before "あまり".
QString DivisionStudyAnswerLine(const DivisionProblem& problem);

struct DivisionVerdict {
    bool right = false;
    QString answerLine;
};

// Compares the entered texts with the problem's quotient and remainder as
// exact texts: 0.70 for 0.7 is wrong.
DivisionVerdict JudgeDivisionAnswer(const DivisionProblem& problem, const QString& quotientText,
                                    const QString& remainderText);

// ---------------------------------------------------------------------------
// The long-division board.

inline constexpr int kBoardRows = 6;

struct BoardRow {
    QString text;    // empty: the row is not shown
    int column = -1; // the column its last character stands under
};

// What the board shows at one moment. Columns are character positions in
// DivisionLayout::columnText.
struct BoardState {
    QString divisorText;
    QString dividendText;
    QString quotientText;
    QList<int> quotientColumns; // the column of each character of quotientText
    std::array<BoardRow, kBoardRows> rows;
    std::array<bool, 3> lines{false, false, false}; // under rows 1, 3 and 5
    bool frame = false; // the bracket and the line over the dividend
    bool arcs = false;  // the moved points (sub-topics 5 to 7)
    int arcFrom = -1;   // the arc over the dividend: from its old point to the new
    int arcTo = -1;     // one, as positions in dividendText
    // Rounding marks (sub-topic 4): positions in quotientText.
    int strikeTenths = -1;
    int strikeHundredths = -1;
    QString roundedDigit; // written over the struck tenths digit
};

// The fixed facts of one problem's board.
struct DivisionLayout {
    // The dividend as it stands when finished (points moved, zero appended):
    // every column of the board is a character of this text.
    QString columnText;
    int onesColumn = 0;     // the dividend's ones digit after any move
    int oldPointColumn = -1; // the dividend's written point
    int newPointColumn = -1; // sub-topics 5 to 7: the point after the move
    QList<int> digitColumns; // the column of each digit of the working dividend
    int firstQuotientPosition = 0; // the digit the quotient's highest place stands over
    int quotientDigitCount = 1;
    QString quotientText;   // the finished quotient, unrounded ("0.35")
    QList<int> quotientColumns;
    std::array<qint64, kBoardRows> rowNumbers{}; // 0 for unused rows
    std::array<int, kBoardRows> rowColumns{};
    int rowCount = 0;
    int remainderRow = -1; // index of the last difference row
};

DivisionLayout DivisionBoardLayout(const DivisionProblem& problem);

// The rows of the long division when the quotient digits up to and including
// the one over `position` (a digit index of the working dividend) are known:
// products and differences, each difference with the next digit brought
// down. position -1 gives no rows.
struct LongDivisionRows {
    QList<qint64> numbers;
    QList<int> digitPositions; // the dividend digit each row ends under
};
LongDivisionRows WorkLongDivision(const QList<int>& dividendDigits, qint64 divisor, int throughPosition);

struct DivisionStep {
    QString explanation; // Label5
    BoardState board;
    bool last = false;
    QString answerLine; // on the last step
};

// Every step of the study walkthrough: step 1 writes the problem, the last one
// ends with "終わり。" and the answer line. Sub-topics 1, 3 and 5 take three
// steps, the others four.
QList<DivisionStep> DivisionWalkthrough(const DivisionProblem& problem);

// ---------------------------------------------------------------------------
// The answer entry in test mode: the child fills the board from the lists.

enum class EntryLists { None = 0, Quotient = 1, Number = 2, Places = 3, RoundedAnswer = 4 };
enum class ArrowTarget { Quotient, Dividend, Row1, Row2, Row3, Row4, Row5, Row6 };

// The red arrow's top for each target.
int ArrowTop(ArrowTarget target);

class DivisionEntry
{
public:
    enum class Outcome { Ignored, Picked, Judged };

    DivisionEntry() = default;
    explicit DivisionEntry(const DivisionProblem& problem);

    // The item positions of the lists: "商" 0..9 and 10 for "・"; the place
    // lists 0..9.
    Outcome pickQuotient(int item);
    Outcome pickHundreds(int digit);
    Outcome pickTens(int digit);
    Outcome pickOnes(int digit);
    Outcome pickPlaces(int places);

    const BoardState& board() const { return board_; }
    const DivisionLayout& layout() const { return layout_; }
    EntryLists lists() const { return lists_; }
    ArrowTarget arrow() const { return arrow_; }
    QString prompt() const { return prompt_; }
    int phase() const { return phase_; }
    bool zeroMiddle() const { return zeroMiddle_; }
    bool judged() const { return judged_; }
    QString enteredQuotient() const { return enteredQuotient_; }
    QString enteredRemainder() const { return enteredRemainder_; }
    // Sub-topic 4: the rounded answer written above the quotient.
    QString roundedText() const { return roundedText_; }

    static const QString kStartPrompt;
    static const QString kCancelPrompt;
    static const QString kPointPrompt;

private:
    void showLists(EntryLists lists);
    void placeQuotient();
    void setRow(int index, qint64 number, int column);
    int rowColumn(int index, bool extended) const;
    Outcome complete(int rowIndex);
    Outcome judge();

    DivisionProblem problem_;
    DivisionLayout layout_;
    BoardState board_;
    EntryLists lists_ = EntryLists::None;
    ArrowTarget arrow_ = ArrowTarget::Quotient;
    QString prompt_;
    int hundreds_ = 0, tens_ = 0, ones_ = 0;
    int quotientDigits_ = 0;
    int rowCount_ = 0;
    int phase_ = 0;
    bool pointAsked_ = false;
    bool zeroMiddle_ = false;
    bool judged_ = false;
    int lastRow_ = -1;
    std::array<qint64, kBoardRows> entered_{};
    QString enteredQuotient_;
    QString enteredRemainder_ = QStringLiteral("0");
    QString roundedText_;
};

// ---------------------------------------------------------------------------
// The division drill (TForm7): the same problems, answered in hundredths.

struct DrillDivision {
    // The problem; its dividend is written with one decimal in every sub-topic.
    DivisionProblem problem;
    int quotientPlaces = 1;       // how the right quotient is recorded
    qint64 expectedQuotient = 0;  // in hundredths
    qint64 expectedRemainder = 0; // in hundredths
    bool hasRemainder() const { return problem.hasRemainder(); }
    // "2.9 ÷ 4", as the problem line and the record show it.
    QString text() const;
};

// The drill's next problem of the sub-topic, from `random` (the drill reseeds
// it at "スタート" only). In kinds 1 to 5 the divisor is drawn once and only
// the quotient again.
DrillDivision MakeDrillDivisionProblem(int subTopic, RandomSource& random);

// The places an entered number of hundredths is written with: 2 when it has a
// hundredths digit, 1 when its last digit is the tenths, otherwise 0.
int SignificantPlaces(qint64 hundredths);

// Judges the entered quotient and remainder (hundredths; remainder 0 where the
// sub-topic has none) and builds the record's texts.
DrillJudgement JudgeDivisionDrill(const DrillDivision& drill, qint64 quotient, qint64 remainder);
