// Tests of the fraction problem half: the worked solutions and entry steps of
// worked examples, the retry bounds and fixed problems, the drill's texts, and
// thousands of seeded problems checked against values worked out
// independently with reduced fractions.
#include "support/scripted_random.h"
#include "screens/fractions/fraction_problems.h"

#include <QTest>

#include <numeric>

namespace {

// A reduced fraction of whole numbers, the independent reference.
struct Rational {
    // Each value is kept in lowest terms with a positive denominator, so equal values have equal
    // fields.
    qint64 num = 0;
    qint64 den = 1;

    Rational(qint64 n = 0, qint64 d = 1)
    {
        // std::gcd is never negative, so the sign is fixed afterwards. Rational(6, −4) reduces to
        // 3/−2 and then becomes −3/2, and Rational(0, 5) becomes 0/1.
        const qint64 g = std::gcd(n, d);
        num = n / g;
        den = d / g;
        if (den < 0) {
            num = -num;
            den = -den;
        }
    }
    // The operators cross-multiply without looking for a common denominator and rely on the
    // constructor to reduce the result: 1/4 + 3/4 gives 16/16, which becomes 1/1.
    friend Rational operator+(Rational a, Rational b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
    friend Rational operator-(Rational a, Rational b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
    friend bool operator==(Rational a, Rational b) { return a.num == b.num && a.den == b.den; }
};

// The whole part is added to the fraction, so Mixed(2, 3, 4) is 2 + 3/4 = 11/4.
Rational Mixed(int w, int n, int d)
{
    return Rational(w) + Rational(n, d);
}

// The exact value of a problem's operands joined by its signs.
Rational ExactValue(const FractionProblem& p)
{
    // Operands are combined left to right. signs[k − 1] joins operand k − 1 to operand k, and any
    // sign other than "-" adds. 1 2/5 − 3/5 + 2 4/5 is 7/5 − 3/5 + 14/5 = 18/5.
    Rational value = Mixed(p.W[0], p.N[0], p.D);
    for (int k = 1; k < p.operands; ++k) {
        const Rational operand = Mixed(p.W[k], p.N[k], p.D);
        value = p.signs[k - 1] == QLatin1String("-") ? value - operand : value + operand;
    }
    return value;
}

// A negative whole part means there is none, and the fraction appears only when the slot has its
// bar. A slot with whole 1 and 2/5 reads "1 2/5"; a slot with neither reads "".
QString SlotText(const FractionSlot& s)
{
    QStringList parts;
    if (s.whole >= 0)
        parts << QString::number(s.whole);
    if (s.hasBar())
        parts << QStringLiteral("%1/%2").arg(s.numerator).arg(s.denominator);
    return parts.join(QLatin1Char(' '));
}

// The board in reading order: each entry a slot number (positive) or a sign
// label number (negative).
const QList<QList<int>> kRows = {
    {1, -37, 2, -38, 3, -39, 4, -40, 5, -41, 6},
    {-42, 7, -43, 8, -44, 9},
    {-45, 10, -46, 11},
};

QString RowText(const FractionBoard& board, int row)
{
    QStringList tokens;
    for (int item : kRows.at(row)) {
        // Empty slots and signs are dropped, so unused parts of the board add no spaces.
        const QString text = item > 0 ? SlotText(board.cells.at(item)) : board.sign(-item);
        if (!text.isEmpty())
            tokens << text;
    }
    return tokens.join(QLatin1Char(' '));
}

// A whole part must fit one digit list, and a numerator or denominator two digit lists. Unset
// negative values pass.
bool Fits(const FractionSlot& s)
{
    return s.whole <= 9 && s.numerator <= 99 && s.denominator <= 99;
}

// Splits the board at its "=" signs and works out each side independently.
QList<Rational> EqualitySegments(const FractionBoard& board)
{
    QList<Rational> segments;
    Rational value;
    QString sign = QStringLiteral("+");
    bool any = false;
    for (const auto& row : kRows) {
        for (int item : row) {
            if (item < 0) {
                const QString& s = board.sign(-item);
                if (s == QLatin1String("=")) {
                    segments << value;
                    value = Rational();
                    sign = QStringLiteral("+");
                    any = false;
                } else if (!s.isEmpty()) {
                    sign = s;
                }
                continue;
            }
            const FractionSlot& slot = board.cells.at(item);
            if (slot.isEmpty())
                continue;
            // Missing parts count as 0, and a slot without a bar is read over 1, so a whole-number
            // slot "2" counts as 2.
            const Rational part = Mixed(std::max(slot.whole, 0), std::max(slot.numerator, 0),
                                        slot.hasBar() ? slot.denominator : 1);
            value = sign == QLatin1String("-") ? value - part : value + part;
            any = true;
        }
    }
    // The value after the last "=" is added only if some slot followed it. A board ending in "="
    // therefore gets no zero segment.
    if (any)
        segments << value;
    return segments;
}

FractionEntry EntryFrom(const FractionSlot& s, bool pickDenominatorAlways, int D)
{
    // FractionEntry takes the whole part, the denominator and the numerator in that order. A
    // whole-number slot 1 becomes {1, 0, 0}, or {1, D, 0} when a child also picks the denominator.
    FractionEntry entry{std::max(s.whole, 0), std::max(s.denominator, 0), std::max(s.numerator, 0)};
    if (pickDenominatorAlways && !s.hasBar())
        entry.denominator = D;
    return entry;
}

FractionBoard Solved(const FractionProblem& p)
{
    FractionBoard board = FractionProblemBoard(p, false);
    WriteWorkedSolution(p, board);
    return board;
}

// Explanation texts are joined with no separator, in the order listed.
QString Explanations(const QList<int>& numbers)
{
    QString text;
    for (int n : numbers)
        text += FractionExplanation(n);
    return text;
}

// Repeat({0}, {8, 3}, 2, {4}) gives {0, 8, 3, 8, 3, 4}.
QList<int> Repeat(QList<int> head, const QList<int>& row, int times, const QList<int>& tail = {})
{
    for (int i = 0; i < times; ++i)
        head += row;
    return head + tail;
}

} // namespace

class FractionProblemsTest : public QObject
{
    Q_OBJECT
private slots:
    void workedSolutions_data();
    void workedSolutions();
    void entrySteps_data();
    void entrySteps();
    void fixedProblems_data();
    void fixedProblems();
    void wholePartTenIsDrawnAgain();
    void packing_data();
    void packing();
    void drillRecords_data();
    void drillRecords();
    void seededProblems_data();
    void seededProblems();
    void seededDrillProblems();
};

// rows are the three RowText lines of the worked solution. texts are the explanation numbers whose
// texts make up the message, and answer is the answer slot's text.
void FractionProblemsTest::workedSolutions_data()
{
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("texts");
    QTest::addColumn<QString>("answer");

    using L = QList<int>;
    using S = QStringList;
    QTest::newRow("3/5 + 4/5") << 1 << L{0, 2, 2, 3} << S{"3/5 + 4/5 = 7/5", "= 1 2/5", ""} << L{1, 2} << "1 2/5";
    QTest::newRow("2 3/4 + 1 3/4") << 2 << L{1, 0, 1, 2, 2} << S{"2 3/4 + 1 3/4 = 3 6/4", "= 4 2/4", ""} << L{3, 4}
                                   << "4 2/4";
    QTest::newRow("3 1/5 - 1 3/5") << 4 << L{0, 1, 0, 2, 0, 2} << S{"3 1/5 - 1 3/5 = 2 6/5 - 1 3/5", "= 1 3/5", ""}
                                   << L{6, 7} << "1 3/5";
    QTest::newRow("5 - 2 1/3") << 4 << L{7, 3, 1, 0, 0, 0} << S{"5 - 2 1/3 = 4 3/3 - 2 1/3", "= 2 2/3", ""}
                               << L{6, 7} << "2 2/3";
    QTest::newRow("1 2/5 + 3/5 + 2 4/5") << 5 << L{0, 2, 1, 0, 2, 1, 2, 3}
                                         << S{"1 2/5 + 3/5 + 2 4/5 = 3 9/5", "= 4 4/5", ""} << L{8} << "4 4/5";
    QTest::newRow("2 1/6 - 1 5/6 + 4/6") << 5 << L{1, 3, 2, 1, 0, 4, 0, 3}
                                         << S{"2 1/6 - 1 5/6 + 4/6 = 1 7/6 - 1 5/6 + 4/6", "= 2/6 + 4/6", "= 6/6 = 1"}
                                         << L{9} << "1";
    QTest::newRow("1 1/4 + 3/4 - 1/4") << 5 << L{2, 1, 1, 0, 0, 2, 0, 0}
                                       << S{"1 1/4 + 3/4 - 1/4 = 1 4/4 - 1/4", "= 1 3/4", ""} << L{9} << "1 3/4";
    QTest::newRow("1 1/4 + 1/4 - 3/4") << 5 << L{2, 1, 1, 0, 0, 0, 0, 2}
                                       << S{"1 1/4 + 1/4 - 3/4 = 1 2/4 - 3/4", "= 6/4 - 3/4", "= 3/4"} << L{9} << "3/4";
    QTest::newRow("proper sum 2/7 + 3/7") << 1 << L{0, 4, 1, 2} << S{"2/7 + 3/7 = 5/7", "", ""} << L{1} << "5/7";
    QTest::newRow("whole sum 1/4 + 3/4") << 1 << L{0, 1, 0, 2} << S{"1/4 + 3/4 = 4/4", "= 1", ""} << L{1, 2} << "1";
    QTest::newRow("improper difference 9/4 - 1/4") << 3 << L{1, 6, 0} << S{"9/4 - 1/4 = 8/4", "= 2", ""} << L{5}
                                                   << "2";
    QTest::newRow("equal numerators 3 2/5 - 1 2/5") << 4 << L{0, 1, 0, 2, 1, 1} << S{"3 2/5 - 1 2/5 = 2", "", ""}
                                                    << L{6} << "2";
    QTest::newRow("pattern 2, no borrowing, proper") << 5 << L{1, 4, 2, 0, 3, 1, 0, 0}
                                                     << S{"2 4/7 - 2/7 + 1/7 = 2 2/7 + 1/7", "= 2 3/7", ""} << L{9}
                                                     << "2 3/7";
}

void FractionProblemsTest::workedSolutions()
{
    QFETCH(int, subTopic);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, texts);
    QFETCH(QString, answer);

    ScriptedRandom random(draws);
    const FractionProblem p = MakeFractionProblem(subTopic, random);
    // The number of recorded ranges must equal the number of scripted draws, and none may be
    // flagged out of range. This ties each row to exactly the draws it lists.
    QVERIFY(!random.outOfRange);
    QCOMPARE(random.ranges.size(), draws.size());

    const FractionBoard board = Solved(p);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(RowText(board, row), rows.at(row));
    QCOMPARE(board.message, Explanations(texts));

    FractionBoard answerBoard;
    answerBoard.put(1, p.AW, p.AN, p.D);
    QCOMPARE(SlotText(answerBoard.cells[1]), answer);
    // PackFraction takes (whole, denominator, numerator), while FormatFractionText takes (whole,
    // numerator, denominator).
    QCOMPARE(p.packed, PackFraction(p.AW, p.D, p.AN));
}

// entries holds three values per step. A step is either the slot number asked next or "○"/"×" once
// judged. In "2/4 + 2/4 as 4/4, then 1", the entry {0, 4, 4} gives an improper fraction, so slot 7
// is asked next with the improper-fraction message; {1, 0, 0} is then judged "○".
void FractionProblemsTest::entrySteps_data()
{
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("firstHint");
    QTest::addColumn<QList<int>>("entries");   // whole, denominator, numerator per step
    QTest::addColumn<QStringList>("steps");    // the slot asked next, or the verdict
    QTest::addColumn<QStringList>("messages"); // the message line after each step
    QTest::addColumn<QStringList>("rows");     // the board at the end
    QTest::addColumn<QString>("answerSlot");

    using L = QList<int>;
    using S = QStringList;
    const QString improper = QStringLiteral("仮分数を帯分数に変えてね！");
    const QString borrow = QStringLiteral("ひかれる分数（整数）を ひき算ができる形に\n変えてね！");
    const QString answer = QStringLiteral("答え：");

    QTest::newRow("2/6 + 1/6 entered reduced") << 1 << L{0, 3, 1, 0} << "" << L{0, 2, 1} << S{"×"} << S{answer}
                                               << S{"2/6 + 1/6 = 1/2", "", ""} << "3/6";
    QTest::newRow("2/4 + 2/4 as the whole 1") << 1 << L{0, 1, 1, 1} << "" << L{1, 0, 0} << S{"○"} << S{answer}
                                              << S{"2/4 + 2/4 = 1", "", ""} << "1";
    QTest::newRow("2/4 + 2/4 as 4/4, then 1") << 1 << L{0, 1, 1, 1} << "" << L{0, 4, 4, 1, 0, 0} << S{"7", "○"}
                                              << S{improper, answer} << S{"2/4 + 2/4 = 4/4", "= 1", ""} << "1";
    QTest::newRow("1/4 + 3/4 with denominator, no numerator")
        << 1 << L{0, 1, 0, 2} << "" << L{1, 4, 0} << S{"○"} << S{answer} << S{"1/4 + 3/4 = 1", "", ""} << "1";
    QTest::newRow("mixed sum whole answer 1 2/3 + 1 1/3")
        << 2 << L{0, 0, 0, 1, 0} << "" << L{3, 3, 0} << S{"○"} << S{answer} << S{"1 2/3 + 1 1/3 = 3", "", ""} << "3";
    QTest::newRow("nothing picked is judged") << 1 << L{0, 2, 2, 3} << "" << L{0, 0, 0} << S{"×"} << S{answer}
                                              << S{"3/5 + 4/5 =", "", ""} << "1 2/5";
    QTest::newRow("3 1/5 - 1 3/5 borrowing")
        << 4 << L{0, 1, 0, 2, 0, 2} << borrow << L{2, 5, 6, 1, 5, 3} << S{"7", "○"} << S{"", answer}
        << S{"3 1/5 - 1 3/5 = 2 6/5 - 1 3/5", "= 1 3/5", ""} << "1 3/5";
    QTest::newRow("5 - 2 1/3 wrong result") << 4 << L{7, 3, 1, 0, 0, 0} << borrow << L{4, 3, 3, 3, 3, 2}
                                            << S{"7", "×"} << S{"", answer}
                                            << S{"5 - 2 1/3 = 4 3/3 - 2 1/3", "= 3 2/3", ""} << "2 2/3";
    QTest::newRow("pattern 1 improper step")
        << 5 << L{0, 2, 1, 0, 2, 1, 2, 3} << "３つの分数を一度に たし合わせてね！" << L{3, 5, 9, 4, 5, 4}
        << S{"8", "○"} << S{improper, answer} << S{"1 2/5 + 3/5 + 2 4/5 = 3 9/5", "= 4 4/5", ""} << "4 4/5";
    QTest::newRow("pattern 2 borrowing, four entries")
        << 5 << L{1, 3, 2, 1, 0, 4, 0, 3}
        << "さきに ひき算をするために、ひかれる分数（整数）を\nひき算ができる形に変えてね！"
        << L{1, 6, 7, 0, 6, 2, 0, 6, 6, 1, 0, 0} << S{"8", "10", "11", "○"}
        << S{"さきに ひき算をしてね！", "", improper, answer}
        << S{"2 1/6 - 1 5/6 + 4/6 = 1 7/6 - 1 5/6 + 4/6", "= 2/6 + 4/6", "= 6/6 = 1"} << "1";
    QTest::newRow("pattern 2 borrowing, whole result at slot 10")
        << 5 << L{1, 3, 2, 1, 0, 4, 0, 3} << "さきに ひき算をするために、ひかれる分数（整数）を\nひき算ができる形に変えてね！"
        << L{1, 6, 7, 0, 6, 2, 1, 6, 0} << S{"8", "10", "○"} << S{"さきに ひき算をしてね！", "", answer}
        << S{"2 1/6 - 1 5/6 + 4/6 = 1 7/6 - 1 5/6 + 4/6", "= 2/6 + 4/6", "= 1"} << "1";
    QTest::newRow("pattern 2 without borrowing")
        << 5 << L{1, 4, 2, 0, 3, 1, 0, 0} << "さきに ひき算をしてね！" << L{2, 7, 2, 2, 7, 3} << S{"8", "○"}
        << S{"さきに ひき算をしてね！", answer} << S{"2 4/7 - 2/7 + 1/7 = 2 2/7 + 1/7", "= 2 3/7", ""} << "2 3/7";
    QTest::newRow("pattern 3, whole 2 at slot 4, borrowing")
        << 5 << L{2, 1, 1, 0, 0, 2, 0, 0} << "さきに たし算をしてね！" << L{2, 0, 0, 1, 4, 4, 1, 4, 3}
        << S{"8", "10", "○"} << S{borrow, borrow, answer}
        << S{"1 1/4 + 3/4 - 1/4 = 2 - 1/4", "= 1 4/4 - 1/4", "= 1 3/4"} << "1 3/4";
    QTest::newRow("pattern 3, no borrowing") << 5 << L{2, 1, 1, 0, 0, 2, 0, 0} << "さきに たし算をしてね！"
                                             << L{1, 4, 4, 1, 4, 3} << S{"8", "○"} << S{"", answer}
                                             << S{"1 1/4 + 3/4 - 1/4 = 1 4/4 - 1/4", "= 1 3/4", ""} << "1 3/4";
}

void FractionProblemsTest::entrySteps()
{
    QFETCH(int, subTopic);
    QFETCH(QList<int>, draws);
    QFETCH(QString, firstHint);
    QFETCH(QList<int>, entries);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, rows);
    QFETCH(QString, answerSlot);

    ScriptedRandom random(draws);
    const FractionProblem p = MakeFractionProblem(subTopic, random);
    FractionBoard board = FractionProblemBoard(p, true);
    QCOMPARE(board.message, firstHint);
    // Entry starts at the problem's first entry slot. The second field is 0 for every problem.
    FractionEntryState state{FirstEntrySlot(p), 0};
    for (int i = 0; i < steps.size(); ++i) {
        const FractionEntry entry{entries.at(3 * i), entries.at(3 * i + 1), entries.at(3 * i + 2)};
        // Each step writes the entry onto the board and sets the message that the next checks
        // compare.
        const FractionEntryStep step = FollowFractionEntry(p, state, entry, board);
        const QString got = step.judged ? (step.right ? QStringLiteral("○") : QStringLiteral("×"))
                                        : QString::number(step.nextSlot);
        QCOMPARE(got, steps.at(i));
        QCOMPARE(board.message, messages.at(i));
    }
    // This catches rows that list more entries than steps.
    QCOMPARE(entries.size(), 3 * steps.size());
    for (int row = 0; row < 3; ++row)
        QCOMPARE(RowText(board, row), rows.at(row));
    // Slot 12 shows the true answer even after a wrong or empty entry, as in "nothing picked is
    // judged".
    QCOMPARE(SlotText(board.cells[12]), answerSlot);
}

// Each script repeats one block a thousand times, and every repeat is one the generator rejects.
// The problem must then be the fixed one, with every scripted draw used.
void FractionProblemsTest::fixedProblems_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");

    // Pattern 1: whole parts 3 + 3 + 3 over 11 fail every time.
    QTest::newRow("pattern 1") << Repeat({0}, {8, 3, 3, 3, 9, 9, 9}, 1000) << "3・2/9 + 1・5/9 + 4・3/9" << "9・1/9";
    // Pattern 2: 5/3 taken from 2/3 is never positive; W3 = 2 stays as drawn.
    QTest::newRow("pattern 2") << Repeat({1}, {0, 0, 5, 1, 1, 2}, 1000, {4}) << "2・5/8 - 1・3/8 + 2・5/8"
                               << "3・7/8";
    // Pattern 3: whole parts 0 + 0 - 0 fail every time.
    QTest::newRow("pattern 3") << Repeat({2}, {0, 0, 0, 0, 0, 0, 0}, 1000) << "3・1/8 + 1・3/8 - 2・5/8" << "1・7/8";
}

void FractionProblemsTest::fixedProblems()
{
    QFETCH(QList<int>, draws);
    QFETCH(QString, problem);
    QFETCH(QString, answer);

    ScriptedRandom random(draws);
    const FractionProblem p = MakeThreeFractionProblem(random);
    QVERIFY(!random.outOfRange);
    QCOMPARE(random.ranges.size(), draws.size());
    QCOMPARE(FractionProblemText(p), problem);
    QCOMPARE(FormatFractionText(p.AW, p.AN, p.D), answer);
    // The fixed answers are exact: 29/9 + 14/9 + 39/9 = 82/9 = 9 1/9 for pattern 1, and 21/8 −
    // 11/8 + 21/8 = 31/8 = 3 7/8 for pattern 2.
    QVERIFY(Rational(p.AW * p.D + p.AN, p.D) == ExactValue(p));
}

void FractionProblemsTest::wholePartTenIsDrawnAgain()
{
    // 3 2/3 + 3 2/3 + 2 2/3 = 10: the whole parts alone pass (8 < 9), the
    // wholes the numerators carry make it 10, so it is drawn again.
    ScriptedRandom random({0, 0, 3, 3, 2, 1, 1, 1, 1, 0, 0, 0, 1, 0, 2});
    const FractionProblem p = MakeThreeFractionProblem(random);
    QCOMPARE(FractionProblemText(p), QStringLiteral("2/4 + 1/4 + 3/4"));
    QCOMPARE(FormatFractionText(p.AW, p.AN, p.D), QStringLiteral("1・2/4"));
}

// The packed value is whole × 10000 + denominator × 100 + numerator: 2, 5, 3 gives 20503 and 9,
// 11, 21 gives 91121. A zero numerator drops the denominator and gives 20000. In the text the
// whole part is separated by "・".
void FractionProblemsTest::packing_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("packed");
    QTest::addColumn<QString>("text");

    QTest::newRow("mixed") << 2 << 5 << 3 << 20503 << "2・3/5";
    QTest::newRow("fraction") << 0 << 6 << 3 << 603 << "3/6";
    QTest::newRow("whole, denominator dropped") << 2 << 5 << 0 << 20000 << "2";
    QTest::newRow("nothing") << 0 << 0 << 0 << 0 << "";
    QTest::newRow("two-digit parts") << 9 << 11 << 21 << 91121 << "9・21/11";
}

void FractionProblemsTest::packing()
{
    QFETCH(int, w);
    QFETCH(int, d);
    QFETCH(int, n);
    QFETCH(int, packed);
    QFETCH(QString, text);

    QCOMPARE(PackFraction(w, d, n), packed);
    QCOMPARE(FormatFractionText(w, n, d), text);
}

// MND is the problem text, KAI the correct answer and KOT the child's entry, each starting with a
// space. An empty entry gives " ", and the reduced 1/2 is wrong even though it equals 3/6.
void FractionProblemsTest::drillRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("entry"); // whole, denominator, numerator
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("MND");
    QTest::addColumn<QString>("KAI");
    QTest::addColumn<QString>("KOT");

    using L = QList<int>;
    QTest::newRow("whole answer with its denominator") << 1 << L{0, 1, 0, 2} << L{1, 4, 0} << true << " 1/4 + 3/4"
                                                       << " 1" << " 1";
    QTest::newRow("whole answer alone") << 1 << L{0, 1, 0, 2} << L{1, 0, 0} << true << " 1/4 + 3/4" << " 1" << " 1";
    QTest::newRow("reduced is wrong") << 1 << L{0, 3, 1, 0} << L{0, 2, 1} << false << " 2/6 + 1/6" << " 3/6"
                                      << " 1/2";
    QTest::newRow("mixed difference") << 2 << L{5, 1, 0, 2, 0, 2} << L{1, 5, 3} << true << " 3・1/5 - 1・3/5"
                                      << " 1・3/5" << " 1・3/5";
    QTest::newRow("nothing picked") << 2 << L{5, 1, 0, 2, 0, 2} << L{0, 0, 0} << false << " 3・1/5 - 1・3/5"
                                    << " 1・3/5" << " ";
    QTest::newRow("three operands") << 3 << L{1, 2, 1, 0, 1, 2, 2, 3} << L{3, 5, 3} << true << " 1・2/5 - 3/5 + 2・4/5"
                                    << " 3・3/5" << " 3・3/5";
    // 11/3 + 11/3 = 22/3 = 7 1/3, so a sum of improper fractions is recorded as a mixed number.
    QTest::newRow("improper sum") << 1 << L{3, 0, 10, 10} << L{7, 3, 1} << true << " 11/3 + 11/3" << " 7・1/3"
                                  << " 7・1/3";
}

void FractionProblemsTest::drillRecords()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, entry);
    QFETCH(bool, right);

    ScriptedRandom random(draws);
    const FractionProblem p = MakeFractionDrillProblem(kind, random);
    QVERIFY(!random.outOfRange);
    QCOMPARE(random.ranges.size(), draws.size());
    // QTEST compares each record field with the data column of the same name.
    const DrillJudgement j = JudgeFractionDrillAnswer(p, {entry[0], entry[1], entry[2]});
    QCOMPARE(j.right, right);
    QTEST(j.record.MND, "MND");
    QTEST(j.record.KAI, "KAI");
    QTEST(j.record.KOT, "KOT");
}

void FractionProblemsTest::seededProblems_data()
{
    QTest::addColumn<int>("subTopic");
    for (int s = 1; s <= 5; ++s)
        QTest::addRow("sub-topic %d", s) << s;
}

void FractionProblemsTest::seededProblems()
{
    QFETCH(int, subTopic);
    // The seed is fixed per sub-topic, so a failing problem shows up again on every run. The
    // problem text and pattern go into each failure message.
    RandomSource random(quint32(4000 + subTopic));
    QList<int> patterns(4, 0);
    for (int i = 0; i < 6000; ++i) {
        const FractionProblem p = MakeFractionProblem(subTopic, random);
        ++patterns[p.pattern];
        const QByteArray where = QStringLiteral("%1 (pattern %2)").arg(FractionProblemText(p)).arg(p.pattern).toUtf8();
        const char* at = where.constData();

        // The signs of the sub-topic or pattern.
        const QStringList signs{p.signs[0], p.signs[1]};
        // Sub-topics 1 and 2 add and 3 and 4 subtract, with one sign and an empty second one. In
        // sub-topic 5, pattern 2 subtracts first, pattern 3 subtracts second and pattern 1 adds
        // twice.
        const QStringList expectedSigns = subTopic == 5 ? QStringList{p.pattern == 2 ? "-" : "+", p.pattern == 3 ? "-" : "+"}
                                          : QStringList{subTopic <= 2 ? "+" : "-", QString()};
        QCOMPARE(signs, expectedSigns);
        QCOMPARE(p.operands, subTopic == 5 ? 3 : 2);

        // The answer: the exact value, mixed over the problem's denominator.
        QVERIFY2(p.D >= 3 && p.D <= 11, at);
        const Rational exact = ExactValue(p);
        QVERIFY2(exact.num > 0, at);
        QVERIFY2(p.AN >= 0 && p.AN < p.D, at);
        QVERIFY2(Rational(p.AW * p.D + p.AN, p.D) == exact, at);
        QVERIFY2(p.AW <= 9, at);
        // The packed value drops the denominator for a whole-number answer, so 2 over 5 packs to
        // 20000, not 20500.
        QCOMPARE(p.packed, p.AN == 0 ? p.AW * 10000 : p.AW * 10000 + p.D * 100 + p.AN);

        // The worked solution: every side of every "=" is the answer, and
        // every slot fits the lists.
        const FractionBoard solved = Solved(p);
        const QList<Rational> segments = EqualitySegments(solved);
        // At least two segments means the board has the problem side and at least one worked side
        // after an "=".
        QVERIFY2(segments.size() >= 2, at);
        for (const Rational& segment : segments)
            QVERIFY2(segment == exact, at);
        // Every worked slot stays over the problem's own denominator, so no step reduces a
        // fraction.
        for (int k = 1; k <= 11; ++k) {
            QVERIFY2(Fits(solved.cells[k]), at);
            if (solved.cells[k].hasBar())
                QVERIFY2(solved.cells[k].denominator == p.D, at);
        }

        // The entry: taking the solution's slots as the entries, with and
        // without a denominator picked for whole numbers, ends in "○".
        for (bool withDenominator : {false, true}) {
            FractionBoard board = FractionProblemBoard(p, true);
            FractionEntryState state{FirstEntrySlot(p), 0};
            FractionEntryStep step;
            int entries = 0;
            while (!step.judged && entries < 6) {
                const FractionSlot& wanted = solved.cells.at(state.slot);
                QVERIFY2(!wanted.isEmpty(), at);
                step = FollowFractionEntry(p, state, EntryFrom(wanted, withDenominator, p.D), board);
                ++entries;
                if (!step.judged)
                    QVERIFY2(step.nextSlot > 0, at);
            }
            QVERIFY2(step.judged && step.right, at);
            // The steps wrote the same board as the worked solution.
            for (int row = 0; row < 3; ++row)
                QCOMPARE(RowText(board, row), RowText(solved, row));
            FractionBoard answer;
            answer.put(12, p.AW, p.AN, p.D);
            QCOMPARE(board.cells[12], answer.cells[12]);
        }
    }
    // With 6000 problems and three patterns, about 2000 each would be even. More than 1500 each is
    // a loose check that no pattern is starved.
    if (subTopic == 5) {
        for (int pattern = 1; pattern <= 3; ++pattern)
            QVERIFY(patterns[pattern] > 1500);
    }
}

// A single seeded stream serves all three kinds, 5000 problems each. Each answer must be exact,
// fit the lists and be judged right when entered as whole part, denominator and numerator.
void FractionProblemsTest::seededDrillProblems()
{
    RandomSource random(77);
    for (int kind = 1; kind <= 3; ++kind) {
        for (int i = 0; i < 5000; ++i) {
            const FractionProblem p = MakeFractionDrillProblem(kind, random);
            const QByteArray where = FractionProblemText(p).toUtf8();
            const char* at = where.constData();
            const Rational exact = ExactValue(p);
            QVERIFY2(exact.num > 0, at);
            QVERIFY2(p.AN >= 0 && p.AN < p.D, at);
            QVERIFY2(Rational(p.AW * p.D + p.AN, p.D) == exact, at);
            QVERIFY2(p.AW <= 9 && p.D <= 11, at);
            const FractionEntry right{p.AW, p.D, p.AN};
            QVERIFY2(JudgeFractionDrillAnswer(p, right).right, at);
        }
    }
}

// QTEST_GUILESS_MAIN is enough because these tests build no widgets.
QTEST_GUILESS_MAIN(FractionProblemsTest)
#include "test_fraction_problems.moc"
