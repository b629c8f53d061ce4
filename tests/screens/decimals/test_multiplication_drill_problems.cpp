// Tests of the multiplication drill's problem half: the worked examples and
// retry bounds through scripted draws, thousands of seeded draws checked
// against the problem text read back with whole numbers, the places of the
// child's answer, and the judge's record texts.
#include "screens/decimals/multiplication_drill_problems.h"
#include "support/scripted_random.h"
#include "support/written_number.h"

#include <QRegularExpression>
#include <QTest>

class MultiplicationDrillProblemsTest : public QObject
{
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void drawsKeepTheirPromises_data();
    void drawsKeepTheirPromises();
    void answerPlaces_data();
    void answerPlaces();
    void judge_data();
    void judge();
};

// Draws start over once the list runs out: {0, 3, 4} gives r 0, then w 3, b 4 + 1 and m 0 + 2 on
// every attempt, so 3.5 x 2 has digit product 10, ends in 0 each time, and takes 1 + 3 × 1000 =
// 3001 draws before the last attempt is kept.
void MultiplicationDrillProblemsTest::workedExamples_data()
{
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("drawCount");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("product");
    QTest::addColumn<qint64>("expected");

    // r, then w, b - 1, m - 2 (or the multiplier's two digits less 1)
    QTest::newRow("7.3 x 12") << 1 << QList<int>{6, 7, 2, 0, 1} << 5 << "7.3 x 12" << "87.6" << qint64(876000);
    // r 0 makes a one-digit multiplier: w 4, b 2 + 1 and m 5 + 2 give 4.3 x 7, whose product 30.1
    // is stored times 10^4 as 301000.
    QTest::newRow("4.3 x 7") << 1 << QList<int>{0, 4, 2, 5} << 4 << "4.3 x 7" << "30.1" << qint64(301000);
    // w 5 gives the whole part 15 here, as w 88 gives 98 in the next row.
    QTest::newRow("15.1 x 2") << 1 << QList<int>{3, 5, 0, 0} << 4 << "15.1 x 2" << "30.2" << qint64(302000);
    // 988 × 88 = 86944 with one place is 8694.4; times 10^4 that is 86944000, still under 10^8.
    QTest::newRow("largest, 98.8 x 88") << 1 << QList<int>{8, 88, 7, 7, 7} << 5 << "98.8 x 88" << "8694.4"
                                        << qint64(86944000);
    // b x m = 5 x 2 every time: after 1000 draws the last one stands
    QTest::newRow("3.5 x 2 after 1000 draws") << 1 << QList<int>{0, 3, 4} << 3001 << "3.5 x 2" << "7.0"
                                              << qint64(70000);

    // r, then w, b - 1, t, d - 1
    QTest::newRow("0.3 x 0.4") << 2 << QList<int>{0, 0, 2, 0, 3} << 5 << "0.3 x 0.4" << "0.12" << qint64(1200);
    // 0.5 x 0.4 gives 5 × 4 = 20, which ends in 0, so w, b, t and d are drawn again for 0.3 x 0.4;
    // r is drawn only once, giving 1 + 4 + 4 = 9 draws.
    QTest::newRow("0.5 x 0.4 is drawn again") << 2 << QList<int>{0, 0, 4, 0, 3, 0, 2, 0, 3} << 9 << "0.3 x 0.4"
                                              << "0.12" << qint64(1200);
    // t 1 and d 2 + 1 make the multiplier 0.13, and 25 × 13 = 325 with three places is 0.325.
    QTest::newRow("2.5 x 0.13") << 2 << QList<int>{3, 2, 4, 1, 2} << 5 << "2.5 x 0.13" << "0.325" << qint64(3250);
    QTest::newRow("largest, 98.8 x 0.088") << 2 << QList<int>{6, 98, 7, 8, 7} << 5 << "98.8 x 0.088" << "8.6944"
                                           << qint64(86944);
    // w 1 and b 1 + 1 make the multiplicand 0.12; 12 × 34 = 408 with four places is 0.0408, stored
    // as 408.
    QTest::newRow("0.12 x 0.34") << 2 << QList<int>{8, 1, 1, 3, 3} << 5 << "0.12 x 0.34" << "0.0408" << qint64(408);
    // {1, 0, 4, 0} gives r 1, then w 0, b 4 + 1, t 0 and, wrapping round, d 1 + 1 on every
    // attempt: 5 × 2 = 10, so 1 + 4 × 1000 draws are taken, and the kept product is written 0.10
    // with both places.
    QTest::newRow("0.5 x 0.2 after 1000 draws") << 2 << QList<int>{1, 0, 4, 0} << 4001 << "0.5 x 0.2" << "0.10"
                                                << qint64(1000);
}

void MultiplicationDrillProblemsTest::workedExamples()
{
    QFETCH(int, subTopic);
    QFETCH(QList<int>, draws);
    QFETCH(int, drawCount);
    QFETCH(QString, text);
    QFETCH(QString, product);
    QFETCH(qint64, expected);

    ScriptedRandom random(draws);
    const DrillProduct p = MakeDrillProduct(subTopic, random);
    QVERIFY(!random.outOfRange);
    // ranges holds one entry per draw, so its size counts the retries too.
    QCOMPARE(random.ranges.size(), drawCount);
    QCOMPARE(p.text(), text);
    QCOMPARE(FormatDecimal(p.product, p.productPlaces), product);
    QCOMPARE(p.expected, expected);
}

void MultiplicationDrillProblemsTest::drawsKeepTheirPromises_data()
{
    QTest::addColumn<int>("subTopic");
    QTest::newRow("小数 x 整数") << 1;
    QTest::newRow("小数 x 小数") << 2;
}

void MultiplicationDrillProblemsTest::drawsKeepTheirPromises()
{
    QFETCH(int, subTopic);
    // The multiplicand must carry a point; the multiplier may be whole.
    static const QRegularExpression line(QStringLiteral("^(\\d+\\.\\d+) x (\\d+(?:\\.\\d+)?)$"));
    RandomSource random(20240501);
    QSet<int> forms;
    QSet<int> productPlaces;
    for (int i = 0; i < 30000; ++i) {
        const DrillProduct p = MakeDrillProduct(subTopic, random);
        forms.insert(p.form);
        const auto match = line.match(p.text());
        QVERIFY2(match.hasMatch(), qPrintable(p.text()));
        const WrittenNumber a = ReadWrittenNumber(match.captured(1));
        const WrittenNumber b = ReadWrittenNumber(match.captured(2));
        QCOMPARE(b.places == 0, subTopic == 1);

        // The product from the text alone: digits times digits, places plus places.
        const qint64 digits = a.digits * b.digits;
        const int places = a.places + b.places;
        QVERIFY2(digits % 10 != 0, qPrintable(p.text())); // exactly its stated places
        QCOMPARE(p.productPlaces, places);
        QCOMPARE(FormatDecimal(p.product, p.productPlaces), WriteScaled(digits, places));
        // expected is the product scaled to four places: 876 with one place is 876 × 10^3 =
        // 876000.
        QCOMPARE(p.expected, digits * Pow10(4 - places));
        QVERIFY(p.expected < Pow10(8)); // the eight lists reach it

        // The right answer is judged right and recorded as the product is.
        const DrillJudgement j = JudgeMultiplicationDrill(p, p.expected);
        QVERIFY(j.right);
        QCOMPARE(j.record.KOT, j.record.KAI);
        productPlaces.insert(places);
    }
    // Nine different forms turn up in 30000 draws of each sub-topic.
    QCOMPARE(forms.size(), 9);
    QCOMPARE(productPlaces, subTopic == 1 ? QSet<int>{1} : (QSet<int>{2, 3, 4}));
}

void MultiplicationDrillProblemsTest::answerPlaces_data()
{
    // AnswerPlaces counts the places of an answer held times 10^4 once trailing zeros are dropped,
    // keeping one place as the least in these rows: 876000 is 87.6 with one, 30000 and 0 still
    // keep one, and 5 is 0.0005 with four.
    QTest::addColumn<qint64>("scaled");
    QTest::addColumn<int>("places");
    QTest::newRow("87.6") << qint64(876000) << 1;
    QTest::newRow("0.876") << qint64(8760) << 3;
    QTest::newRow("3.0") << qint64(30000) << 1;
    QTest::newRow("0.0") << qint64(0) << 1;
    QTest::newRow("0.0005") << qint64(5) << 4;
    QTest::newRow("0.01") << qint64(100) << 2;
    QTest::newRow("9999.9999") << qint64(99999999) << 4;
}

void MultiplicationDrillProblemsTest::answerPlaces()
{
    QFETCH(qint64, scaled);
    QFETCH(int, places);
    QCOMPARE(AnswerPlaces(scaled), places);
}

void MultiplicationDrillProblemsTest::judge_data()
{
    QTest::addColumn<qint64>("child");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("entered");
    // A child's answer is judged by its scaled value, so 87.60 is right and recorded as 87.6; the
    // record texts begin with a space.
    QTest::newRow("87.6") << qint64(876000) << true << " 87.6";
    QTest::newRow("87.60") << qint64(876000) << true << " 87.6";
    QTest::newRow("8.76") << qint64(87600) << false << " 8.76";
    QTest::newRow("nothing picked") << qint64(0) << false << " 0.0";
    QTest::newRow("every place") << qint64(99999999) << false << " 9999.9999";
}

void MultiplicationDrillProblemsTest::judge()
{
    QFETCH(qint64, child);
    QFETCH(bool, right);
    QFETCH(QString, entered);
    ScriptedRandom random({6, 7, 2, 0, 1});
    const DrillJudgement j = JudgeMultiplicationDrill(MakeDrillProduct(1, random), child);
    QCOMPARE(j.right, right);
    QCOMPARE(j.record.MND, QStringLiteral(" 7.3 x 12"));
    QCOMPARE(j.record.KAI, QStringLiteral(" 87.6"));
    QCOMPARE(j.record.KOT, entered);
    QVERIFY(j.record.HNT.isEmpty()); // the drill run alone writes the mark, from j.right
}

QTEST_APPLESS_MAIN(MultiplicationDrillProblemsTest)
#include "test_multiplication_drill_problems.moc"
