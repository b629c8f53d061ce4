// The shared draw rules: how often DrawUntil draws, what the fallback gets,
// and the ranges of the digit draws.
#include "services/draw_rules.h"

#include "support/scripted_random.h"

#include <QtTest>

class DrawRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void drawsUntilAccepted_data();
    void drawsUntilAccepted();
    void digitDraws();
};

void DrawRulesTest::drawsUntilAccepted_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("drawCount");
    QTest::addColumn<int>("result");

    // Values below 5 are refused; the fallback answers -1 - the last draw.
    QTest::newRow("first draw passes") << QList<int>{7} << kDrawLimit << 1 << 7;
    QTest::newRow("third draw passes") << QList<int>{1, 2, 6, 1} << kDrawLimit << 3 << 6;
    QTest::newRow("passes on the last allowed draw") << QList<int>{1, 1, 1, 8} << 4 << 4 << 8;
    QTest::newRow("bound runs out") << QList<int>{1, 2, 3} << 10 << 10 << -1 - 1; // 1, 2, 3, 1, ... 1
    QTest::newRow("a thousand refused") << QList<int>{3} << kDrawLimit << 1000 << -1 - 3;
}

void DrawRulesTest::drawsUntilAccepted()
{
    QFETCH(QList<int>, draws);
    QFETCH(int, limit);
    QFETCH(int, drawCount);
    QFETCH(int, result);

    ScriptedRandom random(draws);
    const int value = DrawUntil([](int v) { return v >= 5; }, [&] { return random.rnd(10); },
                                [](int last) { return -1 - last; }, limit);
    QCOMPARE(value, result);
    QCOMPARE(random.ranges.size(), drawCount);
    QVERIFY(!random.outOfRange);

    // KeepLastDraw lets the refused last draw stand.
    ScriptedRandom again(draws);
    const int kept = DrawUntil([](int v) { return v >= 5; }, [&] { return again.rnd(10); }, KeepLastDraw, limit);
    QCOMPARE(kept, result < 0 ? -1 - result : result);
}

void DrawRulesTest::digitDraws()
{
    // Each digit draw asks for its range and shifts the draw into place.
    ScriptedRandom random({0, 8, 0, 7});
    QCOMPARE(InnerDigit(random), 0);
    QCOMPARE(InnerDigit(random), 8);
    QCOMPARE(LastDigit(random), 1);
    QCOMPARE(LastDigit(random), 8);
    QCOMPARE(random.ranges, (QList<int>{9, 9, 8, 8}));
    QVERIFY(!random.outOfRange);

    QCOMPARE(PowerOfTen(0), qint64(1));
    QCOMPARE(PowerOfTen(3), qint64(1000));
    QCOMPARE(PowerOfTen(18), qint64(1000000000000000000));
}

QTEST_APPLESS_MAIN(DrawRulesTest)
#include "test_draw_rules.moc"
