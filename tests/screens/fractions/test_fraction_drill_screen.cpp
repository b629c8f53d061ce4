// Tests of TForm14 driven through its widgets: a run recorded in dorills and
// read back by another connection, with the whole-number answer entered with
// its denominator, and the three-fraction board.
#include "app/contents_screen.h"
#include "app/program.h"
#include "screens/fractions/fraction_drill_screen.h"
#include "services/program_clock.h"
#include "support/drill_fixture.h"
#include "support/fake_sound_sink.h"
#include "support/scripted_random.h"
#include "support/widget_driver.h"
#include "toolkit/cute_button.h"
#include "toolkit/pick_list.h"

#include <QFrame>
#include <QTest>

namespace {
// Each list is the scripted draw sequence for one problem. A run of two problems concatenates two
// of them.
const QList<int> kQuarterSum = {0, 1, 0, 2};               // 1/4 + 3/4
const QList<int> kSixthsSum = {0, 3, 1, 0};                // 2/6 + 1/6
const QList<int> kThreeWithBorrowing = {1, 2, 1, 0, 1, 2, 2, 3}; // 1・2/5 - 3/5 + 2・4/5

// FormCreate runs before show(). The window is waited on until exposed, because isVisible checks
// on the bar frames depend on it. A failing QVERIFY here only returns from this helper.
void Show(TForm14& screen)
{
    screen.FormCreate();
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
}

// A slot as it reads: whole part, numerator, "|" for the bar, denominator.
QString Slot(const TForm14& screen, int slot)
{
    // A slot uses three labels starting at 6 + 3 × slot: slot 1 is Label9 to Label11 and slot 3 is
    // Label15 to Label17. simplified() removes the gaps left by empty parts, so an empty whole
    // part, numerator 1, a bar and denominator 4 read "1 | 4".
    const int first = 6 + 3 * slot;
    const bool bar = Find<QFrame>(&screen, QStringLiteral("Shape%1").arg(slot))->isVisible();
    return QStringList{LabelText(&screen, QStringLiteral("Label%1").arg(first)),
                       LabelText(&screen, QStringLiteral("Label%1").arg(first + 1)), bar ? "|" : "",
                       LabelText(&screen, QStringLiteral("Label%1").arg(first + 2))}
        .join(QLatin1Char(' '))
        .simplified();
}

QString Signs(const TForm14& screen)
{
    // The three sign labels are joined by '|', so a two-operand sum reads "+|=|".
    return QStringList{LabelText(&screen, "Label18"), LabelText(&screen, "Label19"), LabelText(&screen, "Label20")}
        .join(QLatin1Char('|'));
}

// Picks whole part, denominator and numerator as a child would (zero places
// unpicked), then "◆".
void Answer(TForm14& screen, int whole, int denominator, int numerator)
{
    if (whole > 0)
        Pick(&screen, "ComboBox7", whole);
    if (denominator >= 10)
        Pick(&screen, "ComboBox6", denominator / 10);
    if (denominator > 0)
        Pick(&screen, "ComboBox5", denominator % 10);
    if (numerator >= 10)
        Pick(&screen, "ComboBox4", numerator / 10);
    if (numerator > 0)
        Pick(&screen, "ComboBox3", numerator % 10);
    Pick(&screen, "ComboBox8", 0);
}
} // namespace

class FractionDrillScreenTest : public QObject
{
    Q_OBJECT
private slots:
    // The clock is pinned before each test and reset with a null QDateTime after it, so every run
    // sees the same time.
    void init() { Clock::setNowForTesting(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0))); }
    void cleanup() { Clock::setNowForTesting(QDateTime()); }

    void registeredOnTheContentsScreen();
    void runIsRecordedAndReadBack();
    void threeFractionsOnTheBoard();
};

// Both fraction screens must exist in the program, and topic buttons 14 and 15 of the contents
// screen must be enabled.
void FractionDrillScreenTest::registeredOnTheContentsScreen()
{
    Program program;
    QVERIFY(program.screen("TForm13"));
    QVERIFY(program.screen("TForm14"));
    QVERIFY(program.contents()->topicButton(14)->isEnabled());
    QVERIFY(program.contents()->topicButton(15)->isEnabled());
}

void FractionDrillScreenTest::runIsRecordedAndReadBack()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kQuarterSum + kSixthsSum);
    TForm14 screen;
    // The titles, menu items, list headings and ◆ position are set at construction, before the
    // screen is shown.
    QCOMPARE(LabelText(&screen, "Label2"), QStringLiteral("たし算とひき算のドリル"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox1")->items(), (QStringList{"たし算", "ひき算", "３つの計算"}));
    QStringList headings;
    for (const char* name : {"ComboBox7", "ComboBox6", "ComboBox5", "ComboBox4", "ComboBox3"})
        headings << Find<PickList>(&screen, name)->text();
    QCOMPARE(headings, (QStringList{"整", "分", "母", "分", "子"}));
    QCOMPARE(Find<PickList>(&screen, "ComboBox8")->pos(), QPoint(904, 280));

    Show(screen);
    Pick(&screen, "ComboBox1", 0);
    Pick(&screen, "ComboBox2", 0);
    Click(&screen, "CuteButton3");
    QCOMPARE(screen.promptText(), QStringLiteral("答えは、整数、分母、分子を選んで、最後に\n◆をクリックしてね！"));
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("問題番号： 1"));
    QCOMPARE(Slot(screen, 1), QStringLiteral("1 | 4"));
    QCOMPARE(Slot(screen, 2), QStringLiteral("3 | 4"));
    QCOMPARE(Slot(screen, 3), QString());
    QCOMPARE(Signs(screen), QStringLiteral("+|=|"));
    QCOMPARE(random.reseeds, 0);

    // The whole answer 1 entered with its denominator 4 and no numerator.
    Answer(screen, 1, 4, 0);
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));
    QCOMPARE(sound.last(), int(CueShown));

    Click(&screen, "CuteButton4");
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("問題番号： 2"));
    QCOMPARE(Slot(screen, 1), QStringLiteral("2 | 6"));
    // 1/2 equals 2/6 + 1/6, but only the unreduced 3/6 counts. The second record therefore stores
    // " 3/6" as the answer, " 1/2" as the entry and " ×".
    Answer(screen, 0, 2, 1);

    // CuteButton5 ends the run. With 2 problems and 1 right, the score is 1 / 2 × 100 = 50.
    Click(&screen, "CuteButton5");
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("問　題： 2"));
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("○の数： 1"));
    QCOMPARE(LabelText(&screen, "Label7"), QStringLiteral("点　数： 50 点"));
    QCOMPARE(LabelText(&screen, "Label4"), QString());
    // The problem stays on the board with the results.
    QCOMPARE(Slot(screen, 1), QStringLiteral("2 | 6"));

    const QList<DrillRecord> expected = {
        {1, " 1/4 + 3/4", " 1", " 1", " ○", {}, {}},
        {2, " 2/6 + 1/6", " 3/6", " 1/2", " ×", {}, {}},
    };
    // The rows are read back through the fixture. Each holds the problem number, the problem text,
    // the answer, the child's entry and the mark, each text starting with a space.
    QCOMPARE(fx.rows(DrillTable::Dorills), expected);
}

// Menu index 2 gives the three-fraction problem, drawn from the eight scripted values. Its answer
// is 7/5 − 3/5 + 14/5 = 18/5 = 3 3/5.
void FractionDrillScreenTest::threeFractionsOnTheBoard()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kThreeWithBorrowing);
    TForm14 screen;
    Show(screen);
    Pick(&screen, "ComboBox1", 2);
    Pick(&screen, "ComboBox2", 0);
    Click(&screen, "CuteButton3");
    // A whole part comes before the numerator in a slot, so "1 2 | 5" is 1 2/5.
    QCOMPARE(Slot(screen, 1), QStringLiteral("1 2 | 5"));
    QCOMPARE(Slot(screen, 2), QStringLiteral("3 | 5"));
    QCOMPARE(Slot(screen, 3), QStringLiteral("2 4 | 5"));
    QCOMPARE(Signs(screen), QStringLiteral("-|+|="));
    Answer(screen, 3, 5, 3);
    QCOMPARE(fx.rows(DrillTable::Dorills),
             (QList<DrillRecord>{{1, " 1・2/5 - 3/5 + 2・4/5", " 3・3/5", " 3・3/5", " ○", {}, {}}}));
}

QTEST_MAIN(FractionDrillScreenTest)
#include "test_fraction_drill_screen.moc"
