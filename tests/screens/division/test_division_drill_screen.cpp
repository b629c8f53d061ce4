// Tests of TForm7 driven through its widgets: the two-stage entry of a
// remainder recorded in dorill and read back, the record texts of the place
// counts particular to this drill, and the entry stage reset.
#include "screens/division/division_drill_screen.h"
#include "services/program_clock.h"
#include "support/drill_fixture.h"
#include "support/fake_sound_sink.h"
#include "support/scripted_random.h"
#include "support/widget_driver.h"
#include "toolkit/pick_list.h"

#include <QTest>

namespace {
// The two prompts tell the stages apart: the quotient is entered first, then the remainder, and
// each stage is closed by picking "◆".
const QString kQuotientPrompt = QStringLiteral("商を選んで、「◆」をおしてね！");
const QString kRemainderPrompt = QStringLiteral("あまりを選んで、「◆」をおしてね！");
// These are the five digit lists, handed to EnterDigits in this order for an answer given in
// hundredths.
const QStringList kPlaces = {"ComboBox8", "ComboBox7", "ComboBox6", "ComboBox5", "ComboBox4"};

// StartDrill shows the screen and waits until it is exposed. It then picks the menu item and item
// 0 of ComboBox2, and clicks CuteButton3 to draw the first problem. Menu item 1 runs sub-topic 2
// and menu item 5 runs sub-topic 6.
void StartDrill(TForm7& screen, int menuItem)
{
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    Pick(&screen, "ComboBox1", menuItem);
    Pick(&screen, "ComboBox2", 0);
    Click(&screen, "CuteButton3");
}

// An answer in hundredths, then "◆".
void Answer(TForm7& screen, qint64 hundredths)
{
    EnterDigits(&screen, kPlaces, hundredths);
    Pick(&screen, "ComboBox3", 0);
}
} // namespace

class DivisionDrillScreenTest : public QObject
{
    Q_OBJECT
private slots:
    // Every test runs with the program clock pinned to one moment, and the pin is cleared
    // afterwards with a null QDateTime, so the recorded rows do not depend on when the test runs.
    void init() { Clock::setNowForTesting(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0))); }
    void cleanup() { Clock::setNowForTesting(QDateTime()); }

    void remainderInTwoStages();
    void answersAreRecorded_data();
    void answersAreRecorded();
    void aMenuPickStartsTheQuotientAgain();
};

void DivisionDrillScreenTest::remainderInTwoStages()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random({0, 0, 2, 5, 0}); // 2.9 ÷ 4
    TForm7 screen;
    QCOMPARE(LabelText(&screen, "Label1"), QStringLiteral("わり算のドリル"));
    // ComboBox1 offers seven menu items, and building the screen already plays CuePick.
    QCOMPARE(Find<PickList>(&screen, "ComboBox1")->items().size(), 7);
    QCOMPARE(sound.last(), int(CuePick));
    StartDrill(screen, 1);
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(LabelText(&screen, "Label3"), QStringLiteral("問題番号：1"));
    QCOMPARE(LabelText(&screen, "Label10"), QStringLiteral("小数第一位まで計算し、あまりを求める。"));
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("2.9 ÷ 4 = ?"));
    QCOMPARE(screen.promptText(), kQuotientPrompt);

    // 70 hundredths is the quotient 0.7. It moves the entry to the remainder stage and clears the
    // digit lists, but writes no row yet.
    Answer(screen, 70);
    QVERIFY(screen.enteringRemainder());
    QCOMPARE(screen.promptText(), kRemainderPrompt);
    QCOMPARE(sound.last(), int(CuePick));
    QVERIFY(fx.rows(DrillTable::Dorill).isEmpty());
    QCOMPARE(Find<PickList>(&screen, "ComboBox5")->text(), QStringLiteral("一")); // cleared for the remainder

    // 10 hundredths is the remainder 0.1, and only now is a row written. The row holds the problem
    // number, the problem with a leading full-width space, the expected and entered quotient, the
    // mark, and the expected and entered remainder.
    Answer(screen, 10);
    QCOMPARE(fx.rows(DrillTable::Dorill),
             (QList<DrillRecord>{{1, "　2.9 ÷ 4", "0.7", "0.7", " ○", "0.1", "0.1"}}));
    QCOMPARE(screen.rightCount(), 1);
    QVERIFY(Find<QWidget>(&screen, "CuteButton4")->isEnabled());

    // The next problem goes on with the same sequence: no reseed.
    Click(&screen, "CuteButton4");
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(screen.promptText(), kQuotientPrompt);
    QVERIFY(!screen.enteringRemainder());

    // The results grid stands over the instruction line's place: the line
    // steps aside while the grid is shown.
    Answer(screen, 70);
    Answer(screen, 10);
    Click(&screen, "CuteButton5");
    // CuteButton6 toggles the grid: the first click shows DBGrid1 and hides Label10, and the
    // second click brings Label10 back.
    Click(&screen, "CuteButton6");
    QVERIFY(Find<QWidget>(&screen, "DBGrid1")->isVisible());
    QVERIFY(!Find<QWidget>(&screen, "Label10")->isVisible());
    Click(&screen, "CuteButton6");
    QVERIFY(Find<QWidget>(&screen, "Label10")->isVisible());
}

void DivisionDrillScreenTest::answersAreRecorded_data()
{
    QTest::addColumn<int>("menuItem");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<qint64>>("answers");
    QTest::addColumn<DrillRecord>("record");
    // Each row gives the menu item, the scripted draws, the answers in hundredths in the order
    // they are submitted, and the one record expected. Menu items 2, 3 and 4 ask for no remainder,
    // so a single answer finishes the problem.
    QTest::newRow("right quotient, wrong remainder")
        << 1 << QList<int>{0, 0, 2, 5, 0} << QList<qint64>{70, 20}
        << DrillRecord{1, "　2.9 ÷ 4", "0.7", "0.7", " ×", "0.1", "0.2"};
    // Sub-topic 5 records the expected quotient as 7.0 and the entered one as 7.
    QTest::newRow("2.8 ÷ 0.4 answered 7") << 4 << QList<int>{0, 0, 2, 5} << QList<qint64>{700}
                                          << DrillRecord{1, "　2.8 ÷ 0.4", "7.0", "7", " ○", "0", "0"};
    // Sub-topic 4 shows and records the dividend with one decimal, 1.4, and takes the quotient
    // rounded to tenths, 0.4.
    QTest::newRow("1.41 ÷ 4 shown as 1.4") << 3 << QList<int>{0, 0, 1, 2, 0} << QList<qint64>{40}
                                           << DrillRecord{1, "　1.4 ÷ 4", "0.4", "0.4", " ○", "0", "0"};
    QTest::newRow("0.7 ÷ 2 answered 0.3") << 2 << QList<int>{0, 0, 0, 2} << QList<qint64>{30}
                                          << DrillRecord{1, "　0.7 ÷ 2", "0.35", "0.3", " ×", "0", "0"};
}

void DivisionDrillScreenTest::answersAreRecorded()
{
    QFETCH(int, menuItem);
    QFETCH(QList<int>, draws);
    QFETCH(QList<qint64>, answers);
    QFETCH(DrillRecord, record);
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(draws);
    TForm7 screen;
    StartDrill(screen, menuItem);
    for (qint64 answer : answers)
        Answer(screen, answer);
    QCOMPARE(fx.rows(DrillTable::Dorill), QList<DrillRecord>{record});
    // CueShown is the last sound after a judged problem, whether the mark is ○ or ×.
    QCOMPARE(sound.last(), int(CueShown));
}

void DivisionDrillScreenTest::aMenuPickStartsTheQuotientAgain()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random({0, 0, 2, 5, 0});
    TForm7 screen;
    StartDrill(screen, 1);
    Answer(screen, 70);
    QVERIFY(screen.enteringRemainder());
    // Leaving the run in the middle of a problem: the new run (sub-topic 6,
    // 2.9 ÷ 0.4) asks for the quotient first.
    StartDrill(screen, 5);
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("2.9 ÷ 0.4 = ?"));
    // A new menu pick drops the half-entered remainder stage. The quotient 0.7 is then taken as a
    // stage answer: it writes nothing and leads to the remainder prompt again.
    QVERIFY(!screen.enteringRemainder());
    Answer(screen, 70);
    QVERIFY(fx.rows(DrillTable::Dorill).isEmpty());
    QCOMPARE(screen.promptText(), kRemainderPrompt);
}

QTEST_MAIN(DivisionDrillScreenTest)
#include "test_division_drill_screen.moc"
