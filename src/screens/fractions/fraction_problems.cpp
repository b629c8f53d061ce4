// TForm13 and TForm14 problem half: generators, the board, the worked
// solutions, the entry steps and the drill's record texts.
#include "screens/fractions/fraction_problems.h"

#include "services/digit_entry.h"
#include "services/draw_rules.h"

namespace {

// Generates the fraction problems for the lesson and drill screens, computes each answer as a
// mixed number, and drives the board that shows them. A generator draws operands with DrawUntil
// and fills a FractionProblem, whose AW, AN and packed answer come from SetAnswer.
// FractionProblemBoard writes the first line. From there WriteWorkedSolution fills in the study
// solution, or FollowFractionEntry walks a test entry slot by slot until it judges. Judging
// compares packed values, and drill records use the text helpers at the end.
const QString kPlus = QStringLiteral("+");
const QString kMinus = QStringLiteral("-");
const QString kEquals = QStringLiteral("=");

const QString kBorrowStudy = QStringLiteral("ひかれる分数（整数）を ひき算ができる形に\n変える。");
const QString kBorrowTest = QStringLiteral("ひかれる分数（整数）を ひき算ができる形に\n変えてね！");
const QString kImproper = QStringLiteral("仮分数を帯分数に変えてね！");
const QString kAnswerHeading = QStringLiteral("答え：");

// The message line of a three-operand problem, by pattern (2 with and
// without borrowing) and mode.
const QString kThreeHints[4][2] = {
    {QStringLiteral("３つの分数を一度に たし合わす。"), QStringLiteral("３つの分数を一度に たし合わせてね！")},
    {QStringLiteral("さきに ひき算をするために、ひかれる分数（整数）を\nひき算ができる形に変える。"),
     QStringLiteral("さきに ひき算をするために、ひかれる分数（整数）を\nひき算ができる形に変えてね！")},
    {QStringLiteral("さきに ひき算をする。"), QStringLiteral("さきに ひき算をしてね！")},
    {QStringLiteral("さきに たし算をする。"), QStringLiteral("さきに たし算をしてね！")},
};

// FractionExplanation indexes these from 1. Texts 2, 4 and 7 start with blank lines because they
// are appended after another text, never shown alone.
const QString kExplanations[] = {
    QStringLiteral("分数のたし算では、分母が同じであれば、\n分母はそのままで、分子だけのたし算を\nすればいいよ。"),
    QStringLiteral("\n\n答えが仮分数になれば、帯分数か整数に\nなおすと 大きさが よくわかるよ。"),
    QStringLiteral("帯分数のたし算では、整数は整数どうしで、\n分数は分数どうしで たし算をすればいいよ。"),
    QStringLiteral("\n\n分数どうしの たし算の答えが仮分数になれば、\n帯分数か整数に なおし、その整数部分は整数\n"
                   "どうしのたし算の答えに たせばいいよ。"),
    QStringLiteral("分数のひき算では、分母が同じであれば、\n分母はそのままで、分子だけのひき算を\nすればいいよ。"),
    QStringLiteral("帯分数のひき算では、整数は整数どうしで、\n分数は分数どうしで ひき算をすればいいよ。"),
    QStringLiteral("\n\n分数のひき算ができない時は、ひかれる方の\n整数部分の１を分数になおして ひけばいいよ。"),
    QStringLiteral("３つの分数のたし算では、整数は整数どうしで、\n分数は分数どうしで ３つのたし算をすればいいよ。"),
    QStringLiteral("ひき算がまじった３つの分数の計算では、\n左から順に計算していけばいいよ。"),
};

// A denominator and two numerators drawn together.
struct TwoFractions {
    // D is the common denominator; N1 and N2 are the numerators of the first and second operand.
    int D, N1, N2;
};

// D runs 3 to 11 and each numerator runs 1 to numeratorRange. With a range of 11 a numerator can
// reach or pass D and so make an improper fraction.
TwoFractions DrawTwoFractions(RandomSource& random, int numeratorRange)
{
    const int D = 3 + random.rnd(9);
    const int N1 = 1 + random.rnd(numeratorRange);
    const int N2 = 1 + random.rnd(numeratorRange);
    return {D, N1, N2};
}

// Draws D, N1, N2 until both numerators are below D (the last draw stands).
TwoFractions DrawProperFractions(RandomSource& random, int numeratorRange)
{
    return DrawUntil([](const TwoFractions& f) { return f.N1 < f.D && f.N2 < f.D; },
                     [&] { return DrawTwoFractions(random, numeratorRange); }, KeepLastDraw);
}

// These are the whole parts of the two operands; an operand with no whole part has 0 here.
struct TwoWholes {
    int W1, W2;
};

// Two whole parts 1 to 5 adding up to 8 at most.
TwoWholes DrawSmallWholes(RandomSource& random)
{
    // Each part is drawn 1 to 5, so only the pairs 4 and 5, 5 and 4, and 5 and 5 are redrawn.
    return DrawUntil([](const TwoWholes& w) { return w.W1 + w.W2 <= 8; },
                     [&] { return TwoWholes{1 + random.rnd(5), 1 + random.rnd(5)}; }, KeepLastDraw);
}

// A larger whole part 2 to 8 and a smaller one 1 to 5.
TwoWholes DrawDifferentWholes(RandomSource& random)
{
    // W1 runs 2 to 8 and W2 runs 1 to 5. Pairs such as 3 and 4 are redrawn, so W1 - W2 is at least
    // 1.
    return DrawUntil([](const TwoWholes& w) { return w.W2 < w.W1; },
                     [&] { return TwoWholes{2 + random.rnd(7), 1 + random.rnd(5)}; }, KeepLastDraw);
}

// The third operand stays zero and the second sign stays empty. The answer is left for
// SetSumAnswer or SetDifferenceAnswer.
FractionProblem TwoOperands(int subTopic, int D, TwoWholes w, int N1, int N2, const QString& sign)
{
    FractionProblem p;
    p.subTopic = subTopic;
    p.operands = 2;
    p.D = D;
    p.W = {w.W1, w.W2, 0};
    p.N = {N1, N2, 0};
    p.signs = {sign, QString()};
    return p;
}

// Sets AW and AN from a numerator total S that still counts `wholes` whole
// parts on top of its own.
void SetAnswer(FractionProblem& p, int S, int wholes)
{
    // Integer division carries whole units out of the numerator total. For example, S = 7 over D =
    // 5 with wholes 3 gives AW 4, AN 2 and packed 40502.
    p.AW = wholes + S / p.D;
    p.AN = S % p.D;
    p.packed = PackFraction(p.AW, p.D, p.AN);
}

void SetSumAnswer(FractionProblem& p)
{
    // A sum never borrows: 2 3/5 + 1 4/5 gives S = 7 and wholes 3, so the answer is 4 2/5.
    SetAnswer(p, p.N[0] + p.N[1], p.W[0] + p.W[1]);
}

// W1 N1/D - W2 N2/D, borrowing one whole always and giving it back by the
// division when it was not needed.
void SetDifferenceAnswer(FractionProblem& p)
{
    // 3 1/5 - 1 3/5 gives S = 1 + 5 - 3 = 3 and wholes 3 - 1 - 1 = 1, which is 1 3/5. 3 4/5 - 1
    // 1/5 gives S = 8 and wholes 1, and the division returns the whole to make 2 3/5.
    SetAnswer(p, p.N[0] + p.D - p.N[1], p.W[0] - p.W[1] - 1);
}

// Holds one three-operand draw before it is copied into the problem; W and N stay zero until the
// draw sets them.
struct ThreeDraw {
    int D = 0;
    std::array<int, 3> W{};
    std::array<int, 3> N{};
};


} // namespace

qint32 PackFraction(int w, int d, int n)
{
    // A whole number packs without its denominator, so 3 over any denominator packs to 30000. This
    // lets an entry with numerator 0 match a whole-number answer.
    if (n == 0)
        return w * 10000;
    // Each of d and n takes two decimal digits, which fits the two-digit denominator and numerator
    // lists; 4 2/5 packs to 40502.
    return w * 10000 + d * 100 + n;
}

QStringList FractionMenuItems()
{
    // The order matters because the screen takes the picked index plus one as the sub-topic for
    // MakeFractionProblem.
    return {QStringLiteral("真分数・仮分数のたし算"), QStringLiteral("帯分数のたし算"),
            QStringLiteral("真分数・仮分数のひき算"), QStringLiteral("帯分数のひき算"),
            QStringLiteral("３つの分数のたし算・ひき算")};
}

QStringList FractionDrillMenuItems()
{
    // Item i is kind i + 1 for MakeFractionDrillProblem.
    return {QStringLiteral("たし算"), QStringLiteral("ひき算"), QStringLiteral("３つの計算")};
}

FractionProblem MakeFractionSumProblem(RandomSource& random)
{
    const int s = random.rnd(9);
    // Three chances in nine: drawn once, either fraction may be improper.
    const TwoFractions f = s >= 6 ? DrawTwoFractions(random, 11) : DrawProperFractions(random, 11);
    FractionProblem p = TwoOperands(1, f.D, {0, 0}, f.N1, f.N2, kPlus);
    SetSumAnswer(p);
    return p;
}

FractionProblem MakeMixedSumProblem(RandomSource& random)
{
    const TwoWholes w = DrawSmallWholes(random);
    const TwoFractions f = DrawProperFractions(random, 11);
    FractionProblem p = TwoOperands(2, f.D, w, f.N1, f.N2, kPlus);
    SetSumAnswer(p);
    return p;
}

FractionProblem MakeFractionDifferenceProblem(RandomSource& random)
{
    // N1 runs 3 to 10 and N2 runs 1 to 10, redrawn until N2 < N1, so the difference is always
    // positive. N1 may reach or pass D, as in 7/4 - 2/4.
    const TwoFractions f = DrawUntil([](const TwoFractions& f) { return f.N2 < f.N1; },
                                     [&] {
                                         const int D = 3 + random.rnd(9);
                                         const int N1 = 3 + random.rnd(8);
                                         const int N2 = 1 + random.rnd(10);
                                         return TwoFractions{D, N1, N2};
                                     },
                                     KeepLastDraw);
    FractionProblem p = TwoOperands(3, f.D, {0, 0}, f.N1, f.N2, kMinus);
    // With no whole parts the borrowed whole comes straight back. D = 4, N1 = 7, N2 = 2 gives S =
    // 9 and wholes -1, so the answer is 1 1/4.
    SetDifferenceAnswer(p);
    return p;
}

FractionProblem MakeMixedDifferenceProblem(RandomSource& random)
{
    const int s = random.rnd(9);
    // Because W2 < W1, the borrow-always wholes W1 - W2 - 1 are never negative, so AW stays at 0
    // or above.
    const TwoWholes w = DrawDifferentWholes(random);
    const TwoFractions f = DrawProperFractions(random, 10);
    // Two chances in nine the first operand is the whole number W1.
    FractionProblem p = TwoOperands(4, f.D, w, s >= 7 ? 0 : f.N1, f.N2, kMinus);
    SetDifferenceAnswer(p);
    return p;
}

FractionProblem MakeThreeFractionProblem(RandomSource& random)
{
    FractionProblem p;
    p.subTopic = 5;
    p.operands = 3;
    p.pattern = 1 + random.rnd(3);
    ThreeDraw t;
    if (p.pattern == 1) {
        // Whole parts and the wholes the numerators carry stay below 10 so
        // that the answer fits the one-digit whole-part list.
        t = DrawUntil(
            [](const ThreeDraw& t) {
                const int wholes = t.W[0] + t.W[1] + t.W[2];
                return t.N[0] < t.D && t.N[1] < t.D && t.N[2] < t.D && wholes < 9
                       && wholes + (t.N[0] + t.N[1] + t.N[2]) / t.D < 10;
            },
            [&] {
                ThreeDraw t;
                // Whole parts run 0 to 3 each and numerators 1 to 10; a numerator at or above D
                // forces a redraw.
                t.D = 3 + random.rnd(9);
                for (int& w : t.W)
                    w = random.rnd(4);
                for (int& n : t.N)
                    n = 1 + random.rnd(10);
                return t;
            },
            [](const ThreeDraw&) { return ThreeDraw{9, {3, 1, 4}, {2, 5, 3}}; });
        p.signs = {kPlus, kPlus};
    } else if (p.pattern == 2) {
        t = DrawUntil(
            [](const ThreeDraw& t) {
                // A positive difference of the first two operands counted in Dths keeps X - Y
                // above zero. The third numerator is drawn afterwards, since only N3 < D is asked
                // of it.
                return t.N[0] < t.D && t.N[1] < t.D && (t.W[0] * t.D + t.N[0]) - (t.W[1] * t.D + t.N[1]) > 0
                       && t.W[0] - t.W[1] + t.W[2] < 9;
            },
            [&] {
                ThreeDraw t;
                t.D = 3 + random.rnd(9);
                t.W[0] = random.rnd(9);
                t.W[1] = random.rnd(9);
                t.N[0] = 1 + random.rnd(10);
                t.N[1] = 1 + random.rnd(10);
                t.W[2] = random.rnd(4);
                return t;
            },
            [](const ThreeDraw& last) { return ThreeDraw{8, {2, 1, last.W[2]}, {5, 3, 0}}; });
        const int D = t.D;
        // D is captured so that the test checks N3 against this problem's denominator.
        t.N[2] = DrawUntil([D](int n) { return n < D; }, [&] { return 1 + random.rnd(10); }, KeepLastDraw);
        p.signs = {kMinus, kPlus};
    } else {
        t = DrawUntil(
            [](const ThreeDraw& t) {
                // wholes is W1 + W2 - W3 before any borrowing. It must be 1 to 8 so that a borrow
                // still leaves at least 0.
                const int wholes = t.W[0] + t.W[1] - t.W[2];
                return t.N[0] < t.D && t.N[1] < t.D && t.N[2] < t.D && wholes > 0 && wholes < 9
                       && t.W[0] + t.W[1] < 9;
            },
            [&] {
                ThreeDraw t;
                t.D = 3 + random.rnd(9);
                t.W[0] = random.rnd(9);
                t.W[1] = random.rnd(9);
                t.N[0] = 1 + random.rnd(10);
                t.N[1] = 1 + random.rnd(10);
                t.W[2] = random.rnd(4);
                t.N[2] = 1 + random.rnd(10);
                return t;
            },
            [](const ThreeDraw&) { return ThreeDraw{8, {3, 1, 2}, {1, 3, 5}}; });
        p.signs = {kPlus, kMinus};
    }
    p.D = t.D;
    p.W = t.W;
    p.N = t.N;
    const auto& [W1, W2, W3] = p.W;
    const auto& [N1, N2, N3] = p.N;
    // Each subtraction uses the borrow-always form of SetDifferenceAnswer. For X - Y + Z, 2 5/8 -
    // 1 3/8 + 4/8 gives S = 5 + 8 - 3 + 4 = 14 and wholes 2 - 1 + 0 - 1 = 0, so the answer is 1
    // 6/8.
    if (p.pattern == 1)
        SetAnswer(p, N1 + N2 + N3, W1 + W2 + W3);
    else if (p.pattern == 2)
        SetAnswer(p, N1 + p.D - N2 + N3, W1 - W2 + W3 - 1);
    else
        SetAnswer(p, N1 + N2 + p.D - N3, W1 + W2 - W3 - 1);
    return p;
}

FractionProblem MakeFractionProblem(int subTopic, RandomSource& random)
{
    switch (subTopic) {
    case 1: return MakeFractionSumProblem(random);
    case 2: return MakeMixedSumProblem(random);
    case 3: return MakeFractionDifferenceProblem(random);
    case 4: return MakeMixedDifferenceProblem(random);
    case 5: return MakeThreeFractionProblem(random);
    // Any other value gives a default problem with zero operands, which FractionProblemBoard turns
    // into an empty board.
    default: return {};
    }
}

FractionProblem MakeDrillSumProblem(RandomSource& random)
{
    // s runs 0 to 8, giving three chances in nine of proper fractions, two of fractions that may
    // be improper, and four of mixed numbers.
    const int s = random.rnd(9);
    TwoWholes w{0, 0};
    TwoFractions f{};
    if (s <= 2) {
        f = DrawProperFractions(random, 11);
    } else if (s <= 4) {
        f = DrawTwoFractions(random, 11);
    } else {
        w = DrawSmallWholes(random);
        f = DrawProperFractions(random, 11);
    }
    // Sub-topic 0 marks a drill problem, so FractionProblemBoard adds no hint for it.
    FractionProblem p = TwoOperands(0, f.D, w, f.N1, f.N2, kPlus);
    SetSumAnswer(p);
    return p;
}

FractionProblem MakeDrillDifferenceProblem(RandomSource& random)
{
    // Five chances in nine give a fraction difference like sub-topic 3. Four give a mixed
    // difference like sub-topic 4, but never with a whole-number first operand.
    const int s = random.rnd(9);
    TwoWholes w{0, 0};
    TwoFractions f{};
    if (s <= 4) {
        f = DrawUntil([](const TwoFractions& f) { return f.N2 < f.N1; },
                      [&] {
                          const int D = 3 + random.rnd(9);
                          const int N1 = 3 + random.rnd(8);
                          const int N2 = 1 + random.rnd(10);
                          return TwoFractions{D, N1, N2};
                      },
                      KeepLastDraw);
    } else {
        w = DrawDifferentWholes(random);
        f = DrawProperFractions(random, 10);
    }
    FractionProblem p = TwoOperands(0, f.D, w, f.N1, f.N2, kMinus);
    SetDifferenceAnswer(p);
    return p;
}

FractionProblem MakeFractionDrillProblem(int kind, RandomSource& random)
{
    switch (kind) {
    case 1: return MakeDrillSumProblem(random);
    case 2: return MakeDrillDifferenceProblem(random);
    case 3: return MakeThreeFractionProblem(random);
    default: return {};
    }
}

void FractionBoard::put(int slot, int w, int n, int d)
{
    // at() throws std::out_of_range for a slot outside 0 to 12 rather than writing past the array.
    FractionSlot& s = cells.at(slot);
    // A zero part is skipped, not written as 0. On a fresh slot, put(3, 0, 4, 5) therefore shows
    // 4/5 with the whole part left blank at -1.
    if (w > 0)
        s.whole = w;
    if (n > 0) {
        s.numerator = n;
        s.denominator = d;
    }
}

FractionBoard FractionProblemBoard(const FractionProblem& p, bool testMode)
{
    FractionBoard board;
    // A default problem from an unknown sub-topic has 0 operands and gets the empty board.
    if (p.operands < 2)
        return board;
    // The operands fill slots 1 to 3 of the first row, each over the shared D.
    for (int k = 0; k < p.operands; ++k)
        board.put(k + 1, p.W[k], p.N[k], p.D);
    board.sign(37) = p.signs[0];
    if (p.operands == 3)
        board.sign(38) = p.signs[1];
    // The "=" follows the last operand, so the entry slot after it is 3 or 4, as FirstEntrySlot
    // gives.
    board.sign(p.operands == 3 ? 39 : 38) = kEquals;

    const int mode = testMode ? 1 : 0;
    // Only a mixed difference whose first numerator is below the second gets the borrowing hint. A
    // whole-number first operand has N[0] = 0 and always gets it.
    if (p.subTopic == 4 && p.N[0] < p.N[1])
        board.message = testMode ? kBorrowTest : kBorrowStudy;
    if (p.subTopic == 5) {
        // kThreeHints rows 1 and 2 split pattern 2 by whether its subtraction must borrow.
        const int row = p.pattern == 1 ? 0 : p.pattern == 3 ? 3 : p.N[0] < p.N[1] ? 1 : 2;
        board.message = kThreeHints[row][mode];
    }
    return board;
}

QString FractionExplanation(int number)
{
    // Numbers outside 1 to 9 give the empty text, which appends nothing.
    if (number < 1 || number > 9)
        return {};
    return kExplanations[number - 1];
}

void WriteWorkedSolution(const FractionProblem& p, FractionBoard& board)
{
    const int D = p.D;
    const auto [W1, W2, W3] = p.W;
    const auto [N1, N2, N3] = p.N;
    switch (p.subTopic) {
    case 1:
    case 2: {
        const int S = N1 + N2;
        const int wholes = W1 + W2;
        const int text = p.subTopic == 1 ? 1 : 3;
        // The unreduced sum goes first, so 2 3/5 + 1 4/5 shows 3 7/5. Only an improper sum gets
        // the "=" at sign 42 and its mixed form 4 2/5 in slot 7.
        board.put(3, wholes, S, D);
        board.message = FractionExplanation(text);
        if (S >= D) {
            board.sign(42) = kEquals;
            // When S % D is 0, put skips the fraction, so 3/5 + 2/5 shows 5/5 = 1.
            board.put(7, wholes + S / D, S % D, D);
            board.message += FractionExplanation(text + 1);
        }
        break;
    }
    case 3: {
        // N2 < N1 from the generator keeps S positive, so slot 3 always shows a fraction.
        const int S = N1 - N2;
        board.put(3, 0, S, D);
        if (S >= D) {
            board.sign(42) = kEquals;
            board.put(7, S / D, S % D, D);
        }
        board.message = FractionExplanation(5);
        break;
    }
    case 4:
        if (N1 < N2) {
            // The first operand is rewritten with one whole moved into the numerator. 3 1/5 - 1
            // 3/5 becomes 2 6/5 - 1 3/5 = 1 3/5 across slots 3, 4 and 7.
            board.put(3, W1 - 1, N1 + D, D);
            board.sign(39) = kMinus;
            board.put(4, W2, N2, D);
            board.sign(42) = kEquals;
            board.put(7, W1 - W2 - 1, N1 + D - N2, D);
            board.message = FractionExplanation(6) + FractionExplanation(7);
        } else {
            // When N1 equals N2 the fraction part is 0 and only the whole shows.
            board.put(3, W1 - W2, N1 - N2, D);
            board.message = FractionExplanation(6);
        }
        break;
    case 5:
        if (p.pattern == 1) {
            const int S = N1 + N2 + N3;
            const int wholes = W1 + W2 + W3;
            // The three-way sum stays unreduced in slot 4; slot 8 on the second row gets the mixed
            // form only when the sum is improper.
            board.put(4, wholes, S, D);
            if (S >= D) {
                board.sign(43) = kEquals;
                board.put(8, wholes + S / D, S % D, D);
            }
            board.message = FractionExplanation(8);
        } else if (p.pattern == 2) {
            if (N1 < N2) {
                // Sign n stands before slot n - 35. The borrowing path spells out the rewritten
                // line in slots 4 to 6, the difference plus the third operand in slots 8 and 9,
                // their sum in slot 10, and its mixed form in slot 11 when improper.
                board.put(4, W1 - 1, N1 + D, D);
                board.sign(40) = kMinus;
                board.put(5, W2, N2, D);
                board.sign(41) = kPlus;
                board.put(6, W3, N3, D);
                board.sign(43) = kEquals;
                board.put(8, W1 - 1 - W2, N1 + D - N2, D);
                board.sign(44) = kPlus;
                board.put(9, W3, N3, D);
                board.sign(45) = kEquals;
                const int T = N1 + D - N2 + N3;
                board.put(10, W1 - 1 - W2 + W3, T, D);
                if (T >= D) {
                    board.sign(46) = kEquals;
                    board.put(11, W1 - 1 - W2 + W3 + T / D, T % D, D);
                }
            } else {
                // Without borrowing, the first difference and the third operand share the first
                // row, and their sum goes to slot 8 with its mixed form in slot 10 when needed.
                board.put(4, W1 - W2, N1 - N2, D);
                board.sign(40) = kPlus;
                board.put(5, W3, N3, D);
                board.sign(43) = kEquals;
                const int T = N1 - N2 + N3;
                board.put(8, W1 - W2 + W3, T, D);
                if (T >= D) {
                    board.sign(45) = kEquals;
                    board.put(10, W1 - W2 + W3 + T / D, T % D, D);
                }
            }
            board.message = FractionExplanation(9);
        } else {
            // The first two operands are added unreduced, and the subtraction borrows only if that
            // numerator sum is below N3. For example, 3 1/8 + 1 3/8 - 2 5/8 gives 4 4/8, then 3
            // 12/8 - 2 5/8 = 1 7/8.
            const int WS = W1 + W2;
            const int NS = N1 + N2;
            board.put(4, WS, NS, D);
            board.sign(40) = kMinus;
            board.put(5, W3, N3, D);
            board.sign(43) = kEquals;
            if (NS < N3) {
                board.put(8, WS - 1, NS + D, D);
                board.sign(44) = kMinus;
                board.put(9, W3, N3, D);
                board.sign(45) = kEquals;
                const int T = NS + D - N3;
                board.put(10, WS - W3 - 1, T, D);
                if (T >= D) {
                    board.sign(46) = kEquals;
                    board.put(11, WS - W3 - 1 + T / D, T % D, D);
                }
            } else {
                const int T = NS - N3;
                board.put(8, WS - W3, T, D);
                if (T >= D) {
                    board.sign(45) = kEquals;
                    board.put(10, WS - W3 + T / D, T % D, D);
                }
            }
            board.message = FractionExplanation(9);
        }
        break;
    default:
        break;
    }
}

int FirstEntrySlot(const FractionProblem& problem)
{
    // This is the slot right after the "=" that FractionProblemBoard places after the last
    // operand.
    return problem.operands == 3 ? 4 : 3;
}

QString ImproperStepHint()
{
    return kImproper;
}

bool IsFractionEntryRight(const FractionProblem& problem, const FractionEntry& entry)
{
    // An entry of 2 with denominator 7 and numerator 0 packs to 20000 and so matches the answer 2,
    // but 1 5/5 packs to 10505 and does not.
    return PackFraction(entry.whole, entry.denominator, entry.numerator) == problem.packed;
}

FractionEntryStep FollowFractionEntry(const FractionProblem& p, FractionEntryState& state,
                                      const FractionEntry& entry, FractionBoard& board)
{
    const int E = state.slot;
    // Slots 1 to 11 are entry slots and slot 12 holds only the judged answer. A problem without
    // operands gets the empty step, which neither judges nor asks.
    if (E < 1 || E > 11 || p.operands < 2)
        return {};
    board.put(E, entry.whole, entry.numerator, entry.denominator);
    // Pattern 3 later decides from this numerator whether to borrow, so it is kept in the state
    // across calls.
    if (E == 4)
        state.slot4Numerator = entry.numerator;

    // An entry whose numerator is 0 is a whole number, never an improper
    // fraction, whatever denominator was picked with it.
    const bool improper = entry.numerator != 0 && entry.numerator >= entry.denominator;
    // Borrowing is read from the problem, not from the entry, so the next line shown is the right
    // one even after a wrong entry.
    const bool borrowing = p.N[0] < p.N[1];

    // Stores the slot the next "◆" fills and reports it to the caller.
    auto ask = [&](int slot) {
        state.slot = slot;
        return FractionEntryStep{false, false, slot};
    };
    // signLabel is the sign in front of the slot asked for, so the "=" appears just before the
    // mixed form.
    auto improperStep = [&](int slot, int signLabel) {
        board.sign(signLabel) = kEquals;
        board.message = kImproper;
        return ask(slot);
    };
    // Judging compares the entry just put with the packed answer and shows the answer in slot 12.
    // nextSlot 0 ends the entry.
    auto judge = [&] {
        board.message = kAnswerHeading;
        board.put(12, p.AW, p.AN, p.D);
        return FractionEntryStep{true, IsFractionEntryRight(p, entry), 0};
    };

    // Two-operand problems take their first entry at slot 3 and at most one more at slot 7.
    if (p.subTopic >= 1 && p.subTopic <= 4) {
        if (E == 7)
            return judge();
        if (E != 3)
            return {};
        if (p.subTopic == 4 && borrowing) {
            // The entry was the first operand rewritten for borrowing.
            board.sign(39) = kMinus;
            board.put(4, p.W[1], p.N[1], p.D);
            board.sign(42) = kEquals;
            board.message.clear();
            return ask(7);
        }
        // An improper slot-3 entry such as 7/5 asks for its mixed form in slot 7; a proper entry
        // is judged at once.
        return improper ? improperStep(7, 42) : judge();
    }

    const int N3 = p.N[2];
    // After slot 4, an improper sum asks for its mixed form in slot 8 on the second row.
    if (p.pattern == 1) {
        if (E == 4)
            return improper ? improperStep(8, 43) : judge();
        if (E == 8)
            return judge();
    } else if (p.pattern == 2) {
        switch (E) {
        case 4:
            // With borrowing, the slot-4 entry stands for the rewritten first operand, and the
            // rest of that line is filled in from the problem.
            if (borrowing) {
                board.sign(40) = kMinus;
                board.put(5, p.W[1], p.N[1], p.D);
                board.sign(41) = kPlus;
                board.put(6, p.W[2], N3, p.D);
                board.message = kThreeHints[2][1];
            } else {
                // Without borrowing, slot 4 held the difference, so only "+" and the third operand
                // follow on the first row.
                board.sign(40) = kPlus;
                board.put(5, p.W[2], N3, p.D);
            }
            board.sign(43) = kEquals;
            return ask(8);
        case 8:
            if (borrowing) {
                board.sign(44) = kPlus;
                board.put(9, p.W[2], N3, p.D);
                board.sign(45) = kEquals;
                board.message.clear();
                return ask(10);
            }
            // Without borrowing, slot 8 held the final sum.
            return improper ? improperStep(10, 45) : judge();
        case 10:
            // Without borrowing, slot 10 was the mixed form and is judged as entered. With
            // borrowing, slot 10 is the sum, which may still need slot 11.
            return borrowing && improper ? improperStep(11, 46) : judge();
        case 11:
            return judge();
        default:
            break;
        }
    } else if (p.pattern == 3) {
        switch (E) {
        case 4:
            board.sign(40) = kMinus;
            board.put(5, p.W[2], N3, p.D);
            board.sign(43) = kEquals;
            // The hint follows the entered numerator, so entering 4/8 against N3 = 5 asks the
            // child to borrow.
            if (entry.numerator < N3)
                board.message = kBorrowTest;
            else
                board.message.clear();
            return ask(8);
        case 8:
            // Whether to borrow follows what the child entered at slot 4.
            if (state.slot4Numerator < N3) {
                board.sign(44) = kMinus;
                board.put(9, p.W[2], N3, p.D);
                board.sign(45) = kEquals;
                return ask(10);
            }
            // If the slot-4 numerator was not below N3, slot 8 held the difference itself.
            return improper ? improperStep(10, 45) : judge();
        case 10:
            // After borrowing, the difference entered at slot 10 is judged directly.
            return judge();
        default:
            break;
        }
    }
    return {};
}

QString FormatFractionText(int w, int n, int d)
{
    QString text;
    // Only positive parts are written, so w = 0 with n = 0 gives the empty text.
    if (w > 0)
        text = QString::number(w);
    if (n > 0) {
        const QString fraction = QString::number(n) + QLatin1Char('/') + QString::number(d);
        // For example, w 2, n 3 and d 5 give "2・3/5"; the "・" joins the parts only when both show.
        text = w != 0 ? text + QStringLiteral("・") + fraction : fraction;
    }
    return text;
}

QString FractionProblemText(const FractionProblem& p)
{
    QString text;
    for (int k = 0; k < p.operands; ++k) {
        // Sign k - 1 joins operands k - 1 and k, with a blank on each side.
        if (k > 0)
            text += QLatin1Char(' ') + p.signs[k - 1] + QLatin1Char(' ');
        text += FormatFractionText(p.W[k], p.N[k], p.D);
    }
    return text;
}

DrillJudgement JudgeFractionDrillAnswer(const FractionProblem& p, const FractionEntry& entry)
{
    DrillJudgement judgement;
    judgement.right = IsFractionEntryRight(p, entry);
    // Each record text starts with a blank. KAI is the expected answer and KOT is what the child
    // entered, so an entry with numerator 0 records only its whole part.
    judgement.record.MND = QLatin1Char(' ') + FractionProblemText(p);
    judgement.record.KAI = QLatin1Char(' ') + FormatFractionText(p.AW, p.AN, p.D);
    judgement.record.KOT = QLatin1Char(' ') + FormatFractionText(entry.whole, entry.numerator, entry.denominator);
    return judgement;
}
