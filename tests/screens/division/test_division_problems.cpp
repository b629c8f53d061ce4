// Tests of the division problem half: the worked long divisions step by step,
// thousands of seeded problems per sub-topic checked against an independent
// whole-number long division and entered right through the answer entry, the
// generator's promises, the judge, and the entry's exact texts.
#include "support/scripted_random.h"
#include "support/written_number.h"
#include "screens/division/division_problems.h"

#include <QTest>

// This is the number of extra draws the problem generator makes before it stops redrawing;
// remainderDrawsShrink counts them through ThenZeros.
constexpr int kDrawLimitForTest = 1000;

namespace {

// One step of the board as a line: dividend | quotient@its first column |
// rows as number@column.
QString Describe(const BoardState& b)
{
    // Each non-empty row becomes text@column, and the quotient becomes its text @ its first
    // column. The parts are joined with bars, so an empty board reads "2.8||" and the finished 2.8
    // ÷ 4 reads "2.8|0.7@0|28@2 0@2".
    QStringList rows;
    for (const BoardRow& row : b.rows)
        if (!row.text.isEmpty())
            rows << row.text + u'@' + QString::number(row.column);
    QString quotient = b.quotientText;
    if (!quotient.isEmpty())
        quotient += u'@' + QString::number(b.quotientColumns.first());
    return b.dividendText + u'|' + quotient + u'|' + rows.join(u' ');
}

// The working dividend's digits of a finished board.
QList<int> Digits(const QString& text)
{
    // Points and any other non-digit characters are skipped, so "0.7.0" gives 0, 7, 0.
    QList<int> digits;
    for (QChar c : text)
        if (c.isDigit())
            digits << c.digitValue();
    return digits;
}

DivisionProblem Problem(int subTopic, int kind, int d, int q, QList<int> remainderDraws = {0})
{
    ScriptedRandom random(remainderDraws);
    // Builds a problem from a chosen divisor d and quotient q; only the remainder is drawn, from
    // remainderDraws. The zero-middle flag is set for a quotient of three or more digits whose
    // tens digit is 0: 105 is flagged, while 125 and 42 are not.
    DivisionNumbers numbers{d, q, q >= 100 && (q / 10) % 10 == 0};
    return CompleteDivisionProblem(subTopic, static_cast<DivisionKind>(kind), numbers, random);
}

// Enters the right answer through the entry, as a child who knows it would.
DivisionEntry EnterRightAnswer(const DivisionProblem& p)
{
    // At each round the entry is asked which list it waits for, and the matching part of the right
    // answer is picked. The order of quotient digits, rows and places is therefore the entry's
    // own.
    DivisionEntry entry(p);
    const DivisionLayout layout = DivisionBoardLayout(p);
    const QList<int> w = Digits(layout.columnText);
    // From sub-topic 5 on, the point question comes first, and item 0 is picked for it here.
    if (p.subTopic >= 5)
        entry.pickPlaces(0);
    // The numbers in the order the entry asks for them: with a 0 in the
    // middle, the second difference first with one digit brought down, then
    // the digit brought down after the 0.
    QList<qint64> numbers;
    // With a 0 in the middle, no product row is taken for the 0. For 4.2 ÷ 4 = 1.05 the numbers
    // are 4 (the first product), then 2 (the second difference with one digit brought down), then
    // 0 (the digit brought down after the 0), then 20 and 0. This is the order in which
    // entryZeroInTheMiddle enters them.
    if (p.zeroMiddle) {
        const LongDivisionRows early = WorkLongDivision(w, p.d, layout.firstQuotientPosition);
        numbers << layout.rowNumbers[0] << early.numbers.at(1) << w.at(layout.firstQuotientPosition + 2)
                << layout.rowNumbers[2] << layout.rowNumbers[3];
    } else {
        // Otherwise the layout's row numbers are entered as they stand, products and differences
        // alternating.
        for (int i = 0; i < layout.rowCount; ++i)
            numbers << layout.rowNumbers[i];
    }
    int nextChar = 0;
    int nextNumber = 0;
    // Forty rounds bound the loop, so an entry that never reaches a verdict still ends it; the
    // caller checks judged() afterwards.
    for (int guard = 0; guard < 40 && !entry.judged(); ++guard) {
        switch (entry.lists()) {
        case EntryLists::Quotient: {
            const QChar c = layout.quotientText.at(nextChar++);
            // Item 10 of the quotient list is the decimal point, and items 0 to 9 are the digits.
            entry.pickQuotient(c == u'.' ? 10 : c.digitValue());
            break;
        }
        case EntryLists::Number: {
            const qint64 n = numbers.at(nextNumber++);
            // A number is picked as its hundreds, tens and ones digits, so 28 is picked as 0, 2,
            // 8.
            entry.pickHundreds(int(n / 100));
            entry.pickTens(int(n / 10 % 10));
            entry.pickOnes(int(n % 10));
            break;
        }
        case EntryLists::Places:
            // Places item 1 writes the value with one decimal, so a remainder of 1 becomes 0.1.
            entry.pickPlaces(1);
            break;
        case EntryLists::RoundedAnswer:
            // p.q already holds the rounded quotient in tenths (4 for 0.35), so its digits are
            // picked and then one decimal place.
            entry.pickHundreds(p.q / 100);
            entry.pickTens(p.q / 10 % 10);
            entry.pickOnes(p.q % 10);
            entry.pickPlaces(1);
            break;
        // None means the entry waits for no list, so the entry is returned as it stands.
        case EntryLists::None:
            return entry;
        }
    }
    return entry;
}

} // namespace

class DivisionProblemsTest : public QObject
{
    Q_OBJECT
private slots:
    void workedBoards_data();
    void workedBoards();
    void roundingMarks_data();
    void roundingMarks();
    void finishedBoardsAreRightLongDivisions_data();
    void finishedBoardsAreRightLongDivisions();
    void generatorPromises_data();
    void generatorPromises();
    void remainderDrawsShrink();
    void judgeComparesTexts_data();
    void judgeComparesTexts();
    void entryZeroInTheMiddle();
    void entryRemainderAndRoundedTexts_data();
    void entryRemainderAndRoundedTexts();
    void entryPointQuestionAndStrayPicks();
    void entrySurvivesAnyPicks();
    void drillProblemsAnswerTheirDivision_data();
    void drillProblemsAnswerTheirDivision();
    void drillDrawsTheDivisorOnce();
    void drillRecords_data();
    void drillRecords();
    void significantPlaces_data();
    void significantPlaces();
};

void DivisionProblemsTest::workedBoards_data()
{
    // Each row holds the problem, its line, one Describe string per walkthrough step, and the
    // final answer line. Problem(sub-topic, kind, d, q) builds from d and q, so Problem(1, 1, 4,
    // 7) is 2.8 ÷ 4.
    QTest::addColumn<DivisionProblem>("problem");
    QTest::addColumn<QString>("problemLine");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("answerLine");

    QTest::newRow("2.8 ÷ 4") << Problem(1, 1, 4, 7) << "2.8 ÷ 4 = ?"
                             << QStringList{"2.8||", "2.8|0.@0|", "2.8|0.7@0|28@2 0@2"} << "2.8 ÷ 4 = 0.7";
    // Remainder sub-topics add a last step that rewrites the whole-number remainder 1 as 0.1 in
    // the same place.
    QTest::newRow("2.9 ÷ 4") << Problem(2, 1, 4, 7) << "2.9 ÷ 4 = ?"
                             << QStringList{"2.9||", "2.9|0.@0|", "2.9|0.7@0|28@2 1@2", "2.9|0.7@0|28@2 0.1@2"}
                             << "2.9 ÷ 4 = 0.7 あまり 0.1";
    // 31.5 ÷ 3 has the quotient 105, and its 0 gets no product row. After the product 3, the
    // difference 0 brings down 1 and 5 at once, written as 15 at column 3.
    QTest::newRow("31.5 ÷ 3") << Problem(1, 5, 3, 105) << "31.5 ÷ 3 = ?"
                              << QStringList{"31.5||", "31.5|10.@0|3@0 15@3", "31.5|10.5@0|3@0 15@3 15@3 0@3"}
                              << "31.5 ÷ 3 = 10.5";
    // Hundredths sub-topics extend the dividend with a 0 (0.7 becomes 0.70) once the quotient
    // reaches the hundredths.
    QTest::newRow("0.7 ÷ 2") << Problem(3, 6, 2, 35) << "0.7 ÷ 2 = ?"
                             << QStringList{"0.7||", "0.7|0.@0|", "0.70|0.35@0|6@2 10@3 10@3 0@3"} << "0.7 ÷ 2 = 0.35";
    // In sub-topic 4 the last step repeats the board with the rounding marks added, and the answer
    // line uses ≒ with the tenths.
    QTest::newRow("1.41 ÷ 4") << Problem(4, 6, 4, 35) << "1.41 ÷ 4 = ?"
                              << QStringList{"1.41||", "1.41|0.@0|", "1.41|0.35@0|12@2 21@3 20@3 1@3",
                                             "1.41|0.35@0|12@2 21@3 20@3 1@3"}
                              << "1.41 ÷ 4 ≒ 0.4";
    QTest::newRow("1.61 ÷ 5") << Problem(4, 6, 5, 32) << "1.61 ÷ 5 = ?"
                              << QStringList{"1.61||", "1.61|0.@0|", "1.61|0.32@0|15@2 11@3 10@3 1@3",
                                             "1.61|0.32@0|15@2 11@3 10@3 1@3"}
                              << "1.61 ÷ 5 ≒ 0.3";
    // Sub-topics 5 to 7 add a step in which the dividend gains the moved point (2.8.), and the
    // quotient then starts at column 2.
    QTest::newRow("2.8 ÷ 0.4") << Problem(5, 1, 4, 7) << "2.8 ÷ 0.4 = ?"
                               << QStringList{"2.8||", "2.8.||", "2.8.|7@2|28@2 0@2"} << "2.8 ÷ 0.4 = 7";
    QTest::newRow("2.9 ÷ 0.4") << Problem(6, 1, 4, 7) << "2.9 ÷ 0.4 = ?"
                               << QStringList{"2.9||", "2.9.||", "2.9.|7@2|28@2 1@2", "2.9.|7@2|28@2 0.1@2"}
                               << "2.9 ÷ 0.4 = 7 あまり 0.1";
    QTest::newRow("0.7 ÷ 0.2") << Problem(7, 6, 2, 35) << "0.7 ÷ 0.2 = ?"
                               << QStringList{"0.7||", "0.7.||", "0.7.0|3.@2|6@2 10@4", "0.7.0|3.5@2|6@2 10@4 10@4 0@4"}
                               << "0.7 ÷ 0.2 = 3.5";
    QTest::newRow("1.0 ÷ 0.4") << Problem(7, 6, 4, 25) << "1.0 ÷ 0.4 = ?"
                               << QStringList{"1.0||", "1.0.||", "1.0.0|2.@2|8@2 20@4", "1.0.0|2.5@2|8@2 20@4 20@4 0@4"}
                               << "1.0 ÷ 0.4 = 2.5";
    // No remainder draws are given here; with d 2, generatorPromises expects the remainder 1 in
    // any case.
    QTest::newRow("2.7 ÷ 2") << Problem(2, 3, 2, 13, {}) << "2.7 ÷ 2 = ?"
                             << QStringList{"2.7||", "2.7|1.@0|2@0 7@2", "2.7|1.3@0|2@0 7@2 6@2 1@2",
                                            "2.7|1.3@0|2@0 7@2 6@2 0.1@2"}
                             << "2.7 ÷ 2 = 1.3 あまり 0.1";
    QTest::newRow("5.0 ÷ 4") << Problem(3, 8, 4, 125) << "5.0 ÷ 4 = ?"
                             << QStringList{"5.0||", "5.0|1.@0|4@0 10@2", "5.00|1.25@0|4@0 10@2 8@2 20@3 20@3 0@3"}
                             << "5.0 ÷ 4 = 1.25";
    QTest::newRow("4.2 ÷ 4, zero in the middle")
        << Problem(3, 8, 4, 105) << "4.2 ÷ 4 = ?"
        << QStringList{"4.2||", "4.2|1.@0|4@0 2@2", "4.20|1.05@0|4@0 20@3 20@3 0@3"} << "4.2 ÷ 4 = 1.05";
    // The quotient 42 starts at column 1, under 12, and skips the old point at column 2, so its 2
    // stands at column 3.
    QTest::newRow("12.6 ÷ 0.3, the quotient skips the old point")
        << Problem(5, 3, 3, 42) << "12.6 ÷ 0.3 = ?"
        << QStringList{"12.6||", "12.6.||", "12.6.|42@1|12@1 6@3 6@3 0@3"} << "12.6 ÷ 0.3 = 42";
    QTest::newRow("774.4 ÷ 88, four dividend digits")
        << Problem(1, 4, 88, 88) << "774.4 ÷ 88 = ?"
        << QStringList{"774.4||", "774.4|8.@2|704@2 704@4", "774.4|8.8@2|704@2 704@4 704@4 0@4"}
        << "774.4 ÷ 88 = 8.8";
}

void DivisionProblemsTest::workedBoards()
{
    QFETCH(DivisionProblem, problem);
    QFETCH(QString, problemLine);
    QFETCH(QStringList, steps);
    QFETCH(QString, answerLine);

    QCOMPARE(problem.problemLine(), problemLine);
    const QList<DivisionStep> walk = DivisionWalkthrough(problem);
    QStringList described;
    for (const DivisionStep& step : walk)
        described << Describe(step.board);
    QCOMPARE(described, steps);
    QCOMPARE(walk.last().answerLine, answerLine);
    // "終わり" stands on the last step and on no other; every step explains itself.
    for (int i = 0; i < walk.size(); ++i) {
        // Step labels count in full-width digits from １ by adding i to the code point, so the
        // third step reads ３.
        QVERIFY(walk.at(i).explanation.startsWith(QStringLiteral("【ステップ") + QChar(u'１' + i)));
        QCOMPARE(walk.at(i).explanation.contains(QStringLiteral("終わり")), i == walk.size() - 1);
        QCOMPARE(walk.at(i).last, i == walk.size() - 1);
    }
    // Each product row is underlined.
    const BoardState& last = walk.last().board;
    // Rows alternate product and difference, so the products are rows 0, 2 and 4, and line l
    // belongs to row 2l. A line is drawn exactly when that product row has text.
    for (int l = 0; l < 3; ++l)
        QCOMPARE(last.lines[l], !last.rows[2 * l].text.isEmpty());
}

void DivisionProblemsTest::roundingMarks_data()
{
    QTest::addColumn<DivisionProblem>("problem");
    QTest::addColumn<int>("strikeTenths");
    QTest::addColumn<int>("strikeHundredths");
    QTest::addColumn<QString>("roundedDigit");
    // Strike values are the board columns of struck digits, or -1 for none. The rounded digit is
    // the text written above, and it is empty when rounding down.
    QTest::newRow("0.35 rounds up: 3 and 5 struck, 4 above")
        << Problem(4, 6, 4, 35) << 2 << 3 << "4";
    QTest::newRow("0.32 rounds down: only the 2 struck") << Problem(4, 6, 5, 32) << -1 << 3 << "";
    QTest::newRow("1.25 rounds up over the tenths") << Problem(4, 8, 4, 125) << 2 << 3 << "3";
}

void DivisionProblemsTest::roundingMarks()
{
    QFETCH(DivisionProblem, problem);
    QFETCH(int, strikeTenths);
    QFETCH(int, strikeHundredths);
    QFETCH(QString, roundedDigit);
    const QList<DivisionStep> walk = DivisionWalkthrough(problem);
    const BoardState& board = walk.last().board;
    QCOMPARE(board.strikeTenths, strikeTenths);
    QCOMPARE(board.strikeHundredths, strikeHundredths);
    QCOMPARE(board.roundedDigit, roundedDigit);
    // The third step's board has no hundredths strike, so the marks come only with the last step.
    QCOMPARE(DivisionWalkthrough(problem).at(2).board.strikeHundredths, -1);
}

void DivisionProblemsTest::finishedBoardsAreRightLongDivisions_data()
{
    QTest::addColumn<int>("subTopic");
    for (int s = 1; s <= 7; ++s)
        QTest::addRow("sub-topic %d", s) << s;
}

void DivisionProblemsTest::finishedBoardsAreRightLongDivisions()
{
    QFETCH(int, subTopic);
    // A fixed seed per sub-topic makes the 3000 problems the same on every run.
    RandomSource random(7000u + subTopic);
    for (int n = 0; n < 3000; ++n) {
        const DivisionProblem p = MakeDivisionProblem(subTopic, random);
        const DivisionLayout layout = DivisionBoardLayout(p);
        const QList<DivisionStep> walk = DivisionWalkthrough(p);
        const BoardState& board = walk.last().board;
        const QString where = p.problemLine();

        // The finished dividend, read without its points.
        const QList<int> w = Digits(board.dividendText);
        qint64 working = 0;
        QList<int> columnOfDigit;
        // columnOfDigit maps each digit's position in w to its column in the dividend text, so a
        // board column can be turned back into a digit position.
        for (int i = 0; i < board.dividendText.size(); ++i)
            if (board.dividendText.at(i).isDigit())
                columnOfDigit << i;
        for (int digit : w)
            working = working * 10 + digit;
        QCOMPARE(working, qint64(p.D));

        // The quotient digits over their places: the digit over column c is
        // the long-division digit of the working dividend up to c.
        const WrittenNumber quotient = ReadWrittenNumber(board.quotientText);
        // The quotient read without its point equals D ÷ d in whole numbers: 0.7 reads as 7, and
        // 28 ÷ 4 = 7.
        QCOMPARE(quotient.digits, qint64(p.D / p.d));
        for (int i = 0; i < board.quotientText.size(); ++i) {
            const QChar c = board.quotientText.at(i);
            const int column = board.quotientColumns.at(i);
            // A quotient point must stand over the dividend's point.
            if (c == u'.') {
                QCOMPARE(board.dividendText.at(column), QChar(u'.'));
                continue;
            }
            const int position = int(columnOfDigit.indexOf(column));
            QVERIFY2(position >= 0, qPrintable(where));
            qint64 prefix = 0;
            for (int k = 0; k <= position; ++k)
                prefix = prefix * 10 + w.at(k);
            // The digit over a column is the last digit of the dividend prefix up to that column,
            // divided by d. For 2.8 ÷ 4 the prefix at column 2 is 28, and 28 ÷ 4 = 7; at column 0
            // the prefix is 2, which gives 0.
            QCOMPARE(qint64(c.digitValue()), (prefix / p.d) % 10);
        }

        // Rows: product = digit over its column × d; difference = the partial
        // above minus the product, with the dividend digits brought down up
        // to its column; the last difference is the remainder.
        qint64 partial = -1;
        // partial is the number the next product is taken from: the dividend prefix for the first
        // product, then the previous difference, which the next product must stand under.
        int partialColumn = -1;
        int used = 0;
        // Rows are walked in product/difference pairs until a product row is empty. For 31.5 ÷ 3,
        // the product 3 at column 0 leaves 0 from 3, and bringing down 1 and 5 gives 15 at column
        // 3. The product 15 then leaves 0, with nothing left to bring down.
        for (; used + 1 < kBoardRows && !board.rows[used].text.isEmpty(); used += 2) {
            const qint64 product = board.rows[used].text.toLongLong();
            const int productColumn = board.rows[used].column;
            const int position = int(columnOfDigit.indexOf(productColumn));
            QVERIFY2(position >= 0, qPrintable(where));
            if (partial < 0) {
                partial = 0;
                for (int k = 0; k <= position; ++k)
                    partial = partial * 10 + w.at(k);
            } else {
                QCOMPARE(partialColumn, productColumn);
            }
            const int digitIndex = int(board.quotientColumns.indexOf(productColumn));
            QVERIFY2(digitIndex >= 0, qPrintable(where));
            QCOMPARE(product, qint64(board.quotientText.at(digitIndex).digitValue()) * p.d);
            // Each product must leave a difference from 0 to d − 1.
            QVERIFY2(partial - product >= 0 && partial - product < p.d, qPrintable(where));
            const BoardRow& difference = board.rows[used + 1];
            const int differenceEnd = int(columnOfDigit.indexOf(difference.column));
            qint64 expected = partial - product;
            for (int k = position + 1; k <= differenceEnd; ++k)
                expected = expected * 10 + w.at(k);
            const bool lastRow = used + 2 >= kBoardRows || board.rows[used + 2].text.isEmpty();
            // The last difference of a remainder problem is written as the remainder text (0.1
            // rather than 1), so it is compared as text, and its whole value is compared with r.
            if (lastRow && p.hasRemainder()) {
                QCOMPARE(difference.text, p.remainderText());
                QCOMPARE(expected, qint64(p.r));
            } else {
                QCOMPARE(difference.text.toLongLong(), expected);
            }
            // The last difference must have brought down every dividend digit and must equal D −
            // quotient × d.
            if (lastRow) {
                QCOMPARE(differenceEnd, int(w.size()) - 1);
                QCOMPARE(expected, qint64(p.D) - quotient.digits * p.d);
            }
            partial = expected;
            partialColumn = difference.column;
        }
        // There must be at least one product/difference pair, and exactly as many rows as the
        // layout counts.
        QVERIFY2(used >= 2, qPrintable(where));
        QCOMPARE(used, layout.rowCount);

        // Right entries always reach "○".
        const DivisionEntry entry = EnterRightAnswer(p);
        QVERIFY2(entry.judged(), qPrintable(where));
        QVERIFY2(JudgeDivisionAnswer(p, entry.enteredQuotient(), entry.enteredRemainder()).right,
                 qPrintable(where + u' ' + entry.enteredQuotient() + u' ' + entry.enteredRemainder()));
        // The entered rows stand where the walkthrough writes them.
        for (int i = 0; i < kBoardRows; ++i)
            QCOMPARE(entry.board().rows[i].column, board.rows[i].text.isEmpty() ? -1 : board.rows[i].column);
    }
}

void DivisionProblemsTest::generatorPromises_data()
{
    finishedBoardsAreRightLongDivisions_data();
}

void DivisionProblemsTest::generatorPromises()
{
    QFETCH(int, subTopic);
    // This test uses a seed of its own and 5000 problems per sub-topic.
    RandomSource random(9100u + subTopic);
    QSet<int> kinds;
    int zeroMiddles = 0;
    for (int n = 0; n < 5000; ++n) {
        const DivisionProblem p = MakeDivisionProblem(subTopic, random);
        const int kind = KindNumber(p.kind);
        kinds << kind;
        QCOMPARE(p.subTopic, subTopic);
        // Sub-topics 3, 4 and 7 draw kinds 6 and up, which are answered in hundredths; the others
        // draw kinds 1 to 5.
        const bool hundredths = subTopic == 3 || subTopic == 4 || subTopic == 7;
        QVERIFY(hundredths ? kind >= 6 : kind <= 5);
        const QString where = p.problemLine();
        // The dividend is d × q + r with the remainder range of the sub-topic.
        const qint32 full = subTopic == 4 ? p.fullQuotient() : p.q;
        QCOMPARE(p.D, p.d * full + p.r);
        // Remainder sub-topics 2, 4 and 6 draw r from 1 to max(1, d − 2): d 8 allows 1 to 6, and
        // any d up to 3 forces 1.
        if (subTopic == 2 || subTopic == 4 || subTopic == 6) {
            QVERIFY2(p.r >= 1 && p.r <= std::max(1, p.d - 2), qPrintable(where));
            if (p.d <= 3)
                QCOMPARE(p.r, 1);
        } else {
            QCOMPARE(p.r, 0);
        }
        // Kinds up to 5 need d × q not ending in 0, while kinds 6 and up need d × full ending in
        // 0, as in 2 × 35 = 70.
        if (kind <= 5)
            QVERIFY2((p.d * p.q) % 10 != 0, qPrintable(where));
        else
            QCOMPARE((p.d * full) % 10, 0);
        if (p.zeroMiddle)
            ++zeroMiddles;
        QCOMPARE(p.zeroMiddle, full >= 100 && full / 10 % 10 == 0);
        // No digit 9 anywhere in divisor and quotient digits.
        QVERIFY2(!QString::number(p.d).contains(u'9') && !QString::number(full).contains(u'9'), qPrintable(where));
        // The written values read back to the digits, and the answer line holds.
        const int scale = hundredths ? 2 : 1;
        const WrittenNumber dividend = ReadWrittenNumber(p.dividendText());
        QCOMPARE(dividend.places, p.dividendPlaces);
        QCOMPARE(dividend.digits * Pow10(scale), qint64(p.D) * Pow10(dividend.places));
        if (subTopic == 4) {
            // The rounded q is the full quotient in hundredths rounded to tenths: 35 gives 4 and
            // 32 gives 3.
            QCOMPARE(p.q, (full + 5) / 10);
            QVERIFY(DivisionAnswerLine(p).contains(QStringLiteral(" ≒ ")));
        }
        QCOMPARE(JudgeDivisionAnswer(p, p.quotientText(), p.remainderText()).right, true);
    }
    // Every kind of the sub-topic must appear in 5000 draws: five kinds for the tenths sub-topics
    // and three for the hundredths ones.
    QCOMPARE(kinds.size(), subTopic == 3 || subTopic == 4 || subTopic == 7 ? 3 : 5);
    // Zero-middle quotients must appear at least once, except in sub-topics 2 and 6.
    if (subTopic != 2 && subTopic != 6)
        QVERIFY(zeroMiddles > 0);
}

void DivisionProblemsTest::remainderDrawsShrink()
{
    // The listed draws, then 0 for ever.
    class ThenZeros : public RandomSource
    {
    public:
        explicit ThenZeros(QList<int> draws) : draws_(std::move(draws)) {}
        // rnd logs every range it is asked for, so the test can count the draws and read the
        // remainder ranges.
        int rnd(int n) override
        {
            ranges << n;
            return next_ < draws_.size() ? draws_.at(next_++) : 0;
        }
        QList<int> ranges;

    private:
        QList<int> draws_;
        int next_ = 0;
    };

    // Sub-topic 2, kind 1: d 6, q 5 gives 30, which ends in 0 and is drawn
    // again: d 3, q 3 = 9. The remainder 1 (rnd(1) + 1) gives 10 every time:
    // after a thousand draws the last one stands.
    ThenZeros random({0, 0, 4, 3, 1, 1});
    const DivisionProblem p = MakeDivisionProblem(2, random);
    QCOMPARE(p.d, 3);
    QCOMPARE(p.q, 3);
    QCOMPARE(p.r, 1);
    QCOMPARE(p.problemLine(), QStringLiteral("1.0 ÷ 3 = ?"));
    // Six scripted draws are taken, then kDrawLimitForTest more before the generator keeps the
    // last problem it drew.
    QCOMPARE(random.ranges.size(), 6 + kDrawLimitForTest);
    // The remainder's range never grows: d - 2 first, then the last remainder.
    // d 8, q 3, remainder 6 gives 30, then 3 from rnd(6) + 1 gives 27.
    ThenZeros second({0, 0, 6, 1, 5, 2});
    const DivisionProblem q = MakeDivisionProblem(2, second);
    QCOMPARE(q.d, 8);
    QCOMPARE(q.q, 3);
    QCOMPARE(q.D, 27);
    QCOMPARE(second.ranges.mid(4), (QList<int>{6, 6}));
    QCOMPARE(q.r, 3);
}

void DivisionProblemsTest::judgeComparesTexts_data()
{
    QTest::addColumn<DivisionProblem>("problem");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("line");
    // The judge compares texts, not values, so 0.70 is wrong for 0.7 and the remainder 1 is wrong
    // for 0.1. Its answer line puts a full-width space before あまり, where the walkthrough's line
    // uses a plain space.
    QTest::newRow("0.7 right") << Problem(1, 1, 4, 7) << "0.7" << "0" << true << "2.8 ÷ 4 = 0.7";
    QTest::newRow("0.70 for 0.7") << Problem(1, 1, 4, 7) << "0.70" << "0" << false << "2.8 ÷ 4 = 0.7";
    QTest::newRow("remainder wrong") << Problem(2, 1, 4, 7) << "0.7" << "1" << false << "2.9 ÷ 4 = 0.7　あまり 0.1";
    QTest::newRow("remainder right") << Problem(2, 1, 4, 7) << "0.7" << "0.1" << true << "2.9 ÷ 4 = 0.7　あまり 0.1";
    QTest::newRow("whole 7") << Problem(5, 1, 4, 7) << "7" << "0" << true << "2.8 ÷ 0.4 = 7";
    QTest::newRow("rounded with two places") << Problem(4, 6, 4, 35) << "0.40" << "0" << false << "1.41 ÷ 4 ≒ 0.4";
}

void DivisionProblemsTest::judgeComparesTexts()
{
    QFETCH(DivisionProblem, problem);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    QFETCH(bool, right);
    QFETCH(QString, line);
    const DivisionVerdict verdict = JudgeDivisionAnswer(problem, quotient, remainder);
    QCOMPARE(verdict.right, right);
    QCOMPARE(verdict.answerLine, line);
}

void DivisionProblemsTest::entryZeroInTheMiddle()
{
    // 4.2 ÷ 4 = 1.05, entered as a child does it.
    DivisionEntry e(Problem(3, 8, 4, 105));
    // enter picks the three digits of a number and returns the outcome of the ones pick, which
    // completes the number.
    auto enter = [&](int n) {
        e.pickHundreds(n / 100);
        e.pickTens(n / 10 % 10);
        return e.pickOnes(n % 10);
    };
    e.pickQuotient(1);
    QCOMPARE(e.arrow(), ArrowTarget::Row1);
    enter(4);
    // After the first product, the dividend shows an appended 0 (4.20) for the hundredths still to
    // come.
    QCOMPARE(e.board().dividendText, QStringLiteral("4.20"));
    enter(2);
    QCOMPARE(e.lists(), EntryLists::Quotient);
    // Item 10 places the point. The 0 that follows sets the zero-middle state and moves the arrow
    // to Row2, so the next number is the brought-down 20 at column 3 and no product row is taken
    // for the 0.
    e.pickQuotient(10);
    e.pickQuotient(0);
    QVERIFY(e.zeroMiddle());
    QCOMPARE(e.arrow(), ArrowTarget::Row2);
    enter(0);
    QCOMPARE(e.board().rows[1].text, QStringLiteral("20"));
    QCOMPARE(e.board().rows[1].column, 3);
    e.pickQuotient(5);
    QCOMPARE(e.arrow(), ArrowTarget::Row3);
    enter(20);
    QCOMPARE(enter(0), DivisionEntry::Outcome::Judged);
    QCOMPARE(e.enteredQuotient(), QStringLiteral("1.05"));
    // The four quotient characters of 1.05 stand over columns 0 to 3 of 4.20.
    QCOMPARE(e.board().quotientColumns, (QList<int>{0, 1, 2, 3}));
    // A verdict stands: no further pick is taken.
    QCOMPARE(e.pickQuotient(3), DivisionEntry::Outcome::Ignored);
    QCOMPARE(e.pickOnes(3), DivisionEntry::Outcome::Ignored);
}

void DivisionProblemsTest::entryRemainderAndRoundedTexts_data()
{
    QTest::addColumn<DivisionProblem>("problem");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    // The places pick decides how the entered value is written: the remainder 1 is 0.1 with one
    // place and 1 with none. The rounded 4 with two places is 0.40, which the text-comparing judge
    // rejects.
    QTest::newRow("remainder 1, 1 place") << Problem(2, 1, 4, 7) << 1 << "0.1" << true;
    QTest::newRow("remainder 1, 0 places") << Problem(2, 1, 4, 7) << 0 << "1" << false;
    // Nine places: beyond what FormatDecimal can write.
    QTest::newRow("remainder 1, 9 places") << Problem(2, 1, 4, 7) << 9 << "0.000000001" << false;
    QTest::newRow("rounded 4, 1 place") << Problem(4, 6, 4, 35) << 1 << "0.4" << true;
    QTest::newRow("rounded 4, 2 places") << Problem(4, 6, 4, 35) << 2 << "0.40" << false;
    QTest::newRow("rounded 4, 9 places") << Problem(4, 6, 4, 35) << 9 << "0.400000000" << false;
}

void DivisionProblemsTest::entryRemainderAndRoundedTexts()
{
    QFETCH(DivisionProblem, problem);
    QFETCH(int, places);
    QFETCH(QString, text);
    QFETCH(bool, right);
    // The right rows, then the places picked.
    DivisionEntry e(problem);
    const DivisionLayout layout = DivisionBoardLayout(problem);
    // Quotient digits are picked while the quotient list is awaited, and the first other list ends
    // this pass.
    for (QChar c : layout.quotientText)
        if (e.lists() == EntryLists::Quotient)
            e.pickQuotient(c == u'.' ? 10 : c.digitValue());
        else
            break;
    int row = 0;
    // Rows are then entered in layout order. If the quotient list is asked for again in between,
    // the quotient's last digit is picked for it.
    while (e.lists() == EntryLists::Number || e.lists() == EntryLists::Quotient) {
        if (e.lists() == EntryLists::Quotient) {
            e.pickQuotient(layout.quotientText.back().digitValue());
            continue;
        }
        const qint64 n = layout.rowNumbers[row++];
        e.pickHundreds(int(n / 100));
        e.pickTens(int(n / 10 % 10));
        e.pickOnes(int(n % 10));
    }
    // Sub-topic 4 ends in phase 2, the rounded answer, where the digit 4 is picked before the
    // places. The other sub-topics end in phase 1, the remainder, which takes only the places
    // pick.
    if (problem.subTopic == 4) {
        QCOMPARE(e.phase(), 2);
        QCOMPARE(e.pickPlaces(0), DivisionEntry::Outcome::Ignored); // 0 places: nothing happens
        e.pickOnes(4);
        e.pickPlaces(places);
        QCOMPARE(e.roundedText(), text);
        QCOMPARE(e.enteredQuotient(), text);
    } else {
        QCOMPARE(e.phase(), 1);
        e.pickPlaces(places);
        QCOMPARE(e.enteredRemainder(), text);
        // The remainder text also replaces the whole number in the board's remainder row.
        QCOMPARE(e.board().rows[layout.remainderRow].text, text);
    }
    QVERIFY(e.judged());
    QCOMPARE(JudgeDivisionAnswer(problem, e.enteredQuotient(), e.enteredRemainder()).right, right);
}

void DivisionProblemsTest::entryPointQuestionAndStrayPicks()
{
    // 0.7 ÷ 0.2: the point question, then a leading 0 twice and a fourth digit.
    DivisionEntry e(Problem(7, 6, 2, 35));
    QCOMPARE(e.prompt(), DivisionEntry::kPointPrompt);
    QVERIFY(e.prompt().contains(QStringLiteral("小数点以下")));
    QCOMPARE(e.pickQuotient(3), DivisionEntry::Outcome::Ignored); // the point question first
    // Answering the point question with 2 rewrites the dividend as 0.700. and draws an arc from
    // the old point at column 1 to the new one at column 5.
    e.pickPlaces(2);
    QCOMPARE(e.board().dividendText, QStringLiteral("0.700."));
    QVERIFY(e.board().arcs);
    QCOMPARE(e.board().arcFrom, 1);
    QCOMPARE(e.board().arcTo, 5);

    DivisionEntry f(Problem(1, 1, 4, 7));
    // A second leading 0 is not written: the quotient stays 0, and the quotient list is still
    // awaited.
    f.pickQuotient(0);
    f.pickQuotient(0);
    QCOMPARE(f.board().quotientText, QStringLiteral("0"));
    QCOMPARE(f.lists(), EntryLists::Quotient);
    // Ones picks, repeated and mixed in between the quotient digits, leave the quotient of 31.5 ÷
    // 3 as 105, with a number still awaited.
    DivisionEntry g(Problem(1, 5, 3, 105));
    g.pickQuotient(1);
    g.pickOnes(3);
    g.pickOnes(1);
    g.pickQuotient(0);
    g.pickOnes(5);
    g.pickOnes(5);
    g.pickQuotient(5);
    g.pickOnes(5);
    QCOMPARE(g.board().quotientText, QStringLiteral("105"));
    QCOMPARE(g.lists(), EntryLists::Number);
}

void DivisionProblemsTest::entrySurvivesAnyPicks()
{
    // Random picks in every list, right or wrong: the board stays consistent,
    // every shown row has its column, and a judged entry takes nothing more.
    RandomSource random(31337u);
    // 1 + rnd(7) covers sub-topics 1 to 7. The same source drives 40 picks per problem in any
    // list, and rnd(11) reaches the point item 10.
    for (int n = 0; n < 3000; ++n) {
        const DivisionProblem p = MakeDivisionProblem(1 + random.rnd(7), random);
        DivisionEntry e(p);
        // Every quotient and row column must stay within eight columns past the layout's text
        // width.
        const int lastColumn = int(DivisionBoardLayout(p).columnText.size()) + 8;
        for (int pick = 0; pick < 40; ++pick) {
            const int list = random.rnd(5);
            const bool judgedBefore = e.judged();
            DivisionEntry::Outcome outcome = DivisionEntry::Outcome::Ignored;
            switch (list) {
            case 0: outcome = e.pickQuotient(random.rnd(11)); break;
            case 1: outcome = e.pickHundreds(random.rnd(10)); break;
            case 2: outcome = e.pickTens(random.rnd(10)); break;
            case 3: outcome = e.pickOnes(random.rnd(10)); break;
            default: outcome = e.pickPlaces(random.rnd(10)); break;
            }
            // Once the entry is judged, every further pick must come back Ignored.
            if (judgedBefore)
                QCOMPARE(outcome, DivisionEntry::Outcome::Ignored);
            const BoardState& b = e.board();
            QCOMPARE(b.quotientColumns.size(), b.quotientText.size());
            for (int c : b.quotientColumns)
                QVERIFY(c >= 0 && c <= lastColumn);
            for (const BoardRow& row : b.rows)
                if (!row.text.isEmpty())
                    QVERIFY2(row.column >= 0 && row.column <= lastColumn, qPrintable(p.problemLine()));
        }
    }
}

void DivisionProblemsTest::drillProblemsAnswerTheirDivision_data()
{
    finishedBoardsAreRightLongDivisions_data();
}

void DivisionProblemsTest::drillProblemsAnswerTheirDivision()
{
    QFETCH(int, subTopic);
    RandomSource random(4400u + subTopic);
    for (int n = 0; n < 3000; ++n) {
        const DrillDivision drill = MakeDrillDivisionProblem(subTopic, random);
        const DivisionProblem& p = drill.problem;
        const QString where = drill.text();
        // The shown numbers, read back: the dividend always with one decimal.
        const QStringList parts = drill.text().split(QStringLiteral(" ÷ "));
        QCOMPARE(parts.size(), 2);
        const WrittenNumber dividend = ReadWrittenNumber(parts.at(0));
        const WrittenNumber divisor = ReadWrittenNumber(parts.at(1));
        QCOMPARE(dividend.places, 1);
        // The expected answers fit the lists: at most 999.99.
        QVERIFY2(drill.expectedQuotient >= 0 && drill.expectedQuotient <= 99999, qPrintable(where));
        QVERIFY2(drill.expectedRemainder >= 0 && drill.expectedRemainder <= 99999, qPrintable(where));
        if (subTopic == 4) {
            // Rounded to tenths, the same for the shown dividend as for the real one.
            const qint64 shown = dividend.digits * 10 / divisor.digits;
            QCOMPARE(drill.expectedQuotient, (shown + 5) / 10 * 10);
            QCOMPARE(drill.expectedQuotient, qint64(p.fullQuotient() + 5) / 10 * 10);
            continue;
        }
        // quotient × divisor + remainder = dividend, all in exact whole numbers
        // of 10^-3 (divisor with at most one decimal, quotient and remainder in hundredths).
        const qint64 left = drill.expectedQuotient * divisor.digits * Pow10(1 - divisor.places) +
                            drill.expectedRemainder * 10;
        // Both sides are in thousandths, with the divisor in tenths as digits × 10^(1 − places).
        // For 2.9 ÷ 0.4 answered 7.00 with remainder 0.1, 700 × 4 + 10 × 10 = 2900 = 29 × 100.
        QCOMPARE(left, dividend.digits * 100);
        // The remainder must stay below the divisor; sub-topic 6 is checked against a bound ten
        // times larger.
        QVERIFY2(drill.expectedRemainder * 10 < divisor.digits * Pow10(1 - divisor.places) * (subTopic == 6 ? 100 : 10),
                 qPrintable(where));
        QCOMPARE(JudgeDivisionDrill(drill, drill.expectedQuotient, drill.expectedRemainder).right, true);
    }
}

void DivisionProblemsTest::drillDrawsTheDivisorOnce()
{
    // Kind 1: s, d from rnd(7), then only q again while d × q ends in 0:
    // d 5 (3 + 2) with q 2, 4, 6 and 8 ends in 0 each time, then q 3.
    ScriptedRandom random({0, 0, 3, 0, 2, 4, 6, 1});
    const DrillDivision drill = MakeDrillDivisionProblem(1, random);
    QCOMPARE(drill.problem.d, 5);
    QCOMPARE(drill.problem.q, 3);
    // The logged ranges are 5 and 9 for the first two draws, then 7 for d and 7 for each q; d is
    // never drawn again.
    QCOMPARE(random.ranges, (QList<int>{5, 9, 7, 7, 7, 7, 7, 7}));
    QCOMPARE(drill.text(), QStringLiteral("1.5 ÷ 5"));
}

void DivisionProblemsTest::drillRecords_data()
{
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<qint64>("quotient");
    QTest::addColumn<qint64>("remainder");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("texts"); // MND, KAI, KOT, AMS, AMI

    QTest::newRow("2.9 ÷ 4 right") << 2 << QList<int>{0, 0, 2, 5, 0} << qint64(70) << qint64(10) << true
                                   << QStringList{"　2.9 ÷ 4", "0.7", "0.7", "0.1", "0.1"};
    QTest::newRow("2.9 ÷ 4 wrong remainder") << 2 << QList<int>{0, 0, 2, 5, 0} << qint64(70) << qint64(20) << false
                                             << QStringList{"　2.9 ÷ 4", "0.7", "0.7", "0.1", "0.2"};
    QTest::newRow("2.8 ÷ 0.4 as 7") << 5 << QList<int>{0, 0, 2, 5} << qint64(700) << qint64(0) << true
                                    << QStringList{"　2.8 ÷ 0.4", "7.0", "7", "0", "0"};
    // Sub-topic 6 records the expected quotient 7 as 7.00, where sub-topic 5 records it as 7.0.
    QTest::newRow("2.9 ÷ 0.4 as 7.00") << 6 << QList<int>{0, 0, 2, 5, 0} << qint64(700) << qint64(10) << true
                                       << QStringList{"　2.9 ÷ 0.4", "7.00", "7", "0.1", "0.1"};
    QTest::newRow("0.7 ÷ 2 as 0.35") << 3 << QList<int>{0, 0, 0, 2} << qint64(35) << qint64(0) << true
                                     << QStringList{"　0.7 ÷ 2", "0.35", "0.35", "0", "0"};
    QTest::newRow("0.7 ÷ 2 as 0.3") << 3 << QList<int>{0, 0, 0, 2} << qint64(30) << qint64(0) << false
                                    << QStringList{"　0.7 ÷ 2", "0.35", "0.3", "0", "0"};
    QTest::newRow("1.41 ÷ 4 shown as 1.4") << 4 << QList<int>{0, 0, 1, 2, 0} << qint64(40) << qint64(0) << true
                                           << QStringList{"　1.4 ÷ 4", "0.4", "0.4", "0", "0"};
    // A remainder entered where none is asked is not recorded: the row shows 0, and the answer is
    // still right.
    QTest::newRow("a remainder entered where none is asked")
        << 1 << QList<int>{0, 0, 2, 5} << qint64(70) << qint64(10) << true
        << QStringList{"　2.8 ÷ 4", "0.7", "0.7", "0", "0"};
}

void DivisionProblemsTest::drillRecords()
{
    QFETCH(int, subTopic);
    QFETCH(QList<int>, draws);
    QFETCH(qint64, quotient);
    QFETCH(qint64, remainder);
    QFETCH(bool, right);
    QFETCH(QStringList, texts);
    ScriptedRandom random(draws);
    const DrillDivision drill = MakeDrillDivisionProblem(subTopic, random);
    QVERIFY(!random.outOfRange);
    const DrillJudgement judgement = JudgeDivisionDrill(drill, quotient, remainder);
    QCOMPARE(judgement.right, right);
    const DrillRecord& r = judgement.record;
    QCOMPARE((QStringList{r.MND, r.KAI, r.KOT, r.AMS, r.AMI}), texts);
}

void DivisionProblemsTest::significantPlaces_data()
{
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<int>("places");
    // SignificantPlaces counts the decimals needed to write a hundredths value without trailing
    // zeros: 700 is 7 (0 places), 1050 is 10.5 (1 place) and 5 is 0.05 (2 places).
    QTest::newRow("0") << qint64(0) << 0;
    QTest::newRow("7") << qint64(700) << 0;
    QTest::newRow("0.7") << qint64(70) << 1;
    QTest::newRow("0.35") << qint64(35) << 2;
    QTest::newRow("0.05") << qint64(5) << 2;
    QTest::newRow("10.5") << qint64(1050) << 1;
    QTest::newRow("999.99") << qint64(99999) << 2;
}

void DivisionProblemsTest::significantPlaces()
{
    QFETCH(qint64, hundredths);
    QFETCH(int, places);
    QCOMPARE(SignificantPlaces(hundredths), places);
}

// QTEST_GUILESS_MAIN runs these tests on a QCoreApplication, since none of them shows a widget.
QTEST_GUILESS_MAIN(DivisionProblemsTest)
#include "test_division_problems.moc"
