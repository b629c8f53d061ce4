// Tests of TForm16 driven through its widgets: a whole run recorded in
// dorills and read back by another connection, the entry of every kind of
// answer as the child picks it, the mix, and the end of the time.
#include "screens/ratio/percentage_drill_screen.h"
#include "support/drill_driver.h"
#include "support/drill_fixture.h"
#include "support/fake_sound_sink.h"
#include "support/modal_driver.h"
#include "toolkit/pick_list.h"
#include "services/program_clock.h"
#include "support/scripted_random.h"
#include "support/widget_driver.h"

#include <QHeaderView>
#include <QTest>
#include <QTimer>

namespace {
// The lists hundreds, tens, ones and tenths.
const QStringList kPlaceLists = {"ComboBox6", "ComboBox5", "ComboBox4", "ComboBox3"};
// Answer skips any place set to this value.
constexpr int _ = -1; // a list left unpicked

// Draws of the generators, with the problems they make.
const QList<int> kOneOf250 = {0, 3, 1, 4, 7};          // 1 人は、250 人の ? %  (0.4)
// The screen line puts "、" after "人は", but the record (MND) does not, as
// entriesAreRecordedAsPicked checks.
const QList<int> kTwentySixOf25 = {6, 0, 3, 1, 4, 0};  // 26 人は、25 人の ? %  (104)
const QList<int> kHalfOf60 = {0, 0, 59, 49};            // 60 g の 50 % は ? g  (30)
const QList<int> kFifthOf45Tenths = {8, 0, 44, 19};     // 4.5 g の 20 % は ? g (0.9)
const QList<int> kSixTenthsIsFifth = {8, 0, 1, 5};      // 0.6 g は、 ? g の 20 % (3)
const QList<int> kFortyFiveIsHalf = {0, 3, 9, 35};      // 45 g は、 ? g の 50 %  (90)

// Picks the digits given for hundreds, tens, ones and tenths (-1 leaves a
// list unpicked), then "◆".
void Answer(TForm16& screen, const QList<int>& picks)
{
    // picks needs one entry per list, and the lists run from the largest place to the smallest, as
    // the prompt asks.
    for (int i = 0; i < kPlaceLists.size(); ++i) {
        if (picks.at(i) >= 0)
            Pick(&screen, kPlaceLists.at(i), picks.at(i));
    }
    // Picking "◆" submits, even when nothing else has been picked.
    Pick(&screen, "ComboBox7", 0);
}
} // namespace

class PercentageDrillScreenTest : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from the same fixed time, so the time shown in the results depends only on
    // advanceForTesting.
    void init() { Clock::setNowForTesting(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0))); }
    // A null QDateTime gives the clock back its normal time.
    void cleanup() { Clock::setNowForTesting(QDateTime()); }

    void wholeRunIsRecordedAndReadBack();
    void entriesAreRecordedAsPicked_data();
    void entriesAreRecordedAsPicked();
    void mixDrawsTheKindOfEveryProblem();
    void timeUpEndsTheRunWithItsOwnMessage();
};

void PercentageDrillScreenTest::wholeRunIsRecordedAndReadBack()
{
    FakeSoundSink sound;
    DrillFixture fx;
    // 60 g の 50 %, then 4.5 g の 20 %, then 60 g の 50 % again.
    ScriptedRandom random(kHalfOf60 + kFifthOf45Tenths);
    TForm16 screen;
    QCOMPARE(screen.objectName(), QStringLiteral("TForm16"));
    QCOMPARE(screen.size(), QSize(955, 708));
    QCOMPARE(LabelText(&screen, "Label1"), QStringLiteral("割合のドリル"));
    auto* menu = Find<PickList>(&screen, "ComboBox1");
    QCOMPARE(menu->text(), QStringLiteral("            メニュー"));
    QCOMPARE(menu->items(),
             (QStringList{"百分率を求める", "くらべられる量を求める", "もとになる量を求める", "ミックス"}));
    auto* time = Find<PickList>(&screen, "ComboBox2");
    QCOMPARE(time->pos(), QPoint(840, 152));
    // The menu and time lists must not overlap and must lie inside the screen.
    QVERIFY(!menu->geometry().intersects(time->geometry()));
    QVERIFY(screen.rect().contains(menu->geometry()) && screen.rect().contains(time->geometry()));

    OpenScreen(screen);
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));
    QCOMPARE(sound.last(), CueShown);
    // StartDrill takes the 0-based list index, so 1 opens the compared-amount kind, which is
    // sub-topic 2 in the problems test.
    StartDrill(screen, 1);

    QCOMPARE(LabelText(&screen, "Label3"), QStringLiteral("問題番号: 1"));
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("60 g の 50 % は ? g"));
    QCOMPARE(Find<QLabel>(&screen, "Label3")->pos(), QPoint(128, 160));
    QCOMPARE(Find<QLabel>(&screen, "Label4")->pos(), QPoint(128, 216));
    QCOMPARE(LabelText(&screen, "Label9"), QStringLiteral("小\n数\n点"));
    QCOMPARE(Find<QLabel>(&screen, "Label9")->pos(), QPoint(858, 280));
    QStringList headings;
    QList<int> lefts;
    for (const QString& name : kPlaceLists) {
        headings << Find<PickList>(&screen, name)->text();
        lefts << Find<PickList>(&screen, name)->x();
    }
    // The tenths list is also headed "一". Its left jumps from 832 to 880 to leave room for the
    // decimal point label at 858.
    QCOMPARE(headings, (QStringList{"百", "十", "一", "一"}));
    QCOMPARE(lefts, (QList<int>{784, 808, 832, 880}));
    QCOMPARE(Find<PickList>(&screen, "ComboBox7")->pos(), QPoint(905, 280));
    QCOMPARE(Find<PickList>(&screen, "ComboBox7")->text(), QString());
    QCOMPARE(screen.promptText(), QStringLiteral("答えを 大きい位から順に選んでね！"));
    QCOMPARE(sound.last(), CueNewProblem);

    Answer(screen, {_, 3, 0, _}); // 30: right
    QCOMPARE(sound.last(), CueShown);
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));
    // A judged answer is not written into the problem line.
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("60 g の 50 % は ? g")); // no answer shown

    Click(&screen, "CuteButton4");
    QCOMPARE(LabelText(&screen, "Label3"), QStringLiteral("問題番号: 2"));
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("4.5 g の 20 % は ? g"));
    // From the second problem on, the prompt also mentions "◆".
    QCOMPARE(screen.promptText(), QStringLiteral("答えを 大きい位から順に選び、◆をクリックしてね！"));
    Answer(screen, {_, _, _, 9}); // 0.9: right

    Click(&screen, "CuteButton4");
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("60 g の 50 % は ? g"));
    // 30.5 is recorded as " 30" but is still judged wrong.
    Answer(screen, {_, 3, 0, 5}); // 30.5 for 30 g: wrong, recorded as 30
    // Unlike the fraction screen, this screen does not reseed.
    QCOMPARE(random.reseeds, 0);

    // 125 s shows as "2 分 5 秒". Two right out of three scores 66, with the fraction dropped.
    Clock::advanceForTesting(125);
    Click(&screen, "CuteButton5");
    QCOMPARE(DrillResults(screen), (QStringList{"問　題： 3", "○の数： 2", "点　数： 66 点", "時　間： 2 分 5 秒"}));
    QCOMPARE(screen.promptText(), QStringLiteral("おつかれさま！"));

    const QList<DrillRecord> expected = {
        {1, "60 g の 50 % は ? g", " 30", " 30", " ○", {}, {}},
        {2, "4.5 g の 20 % は ? g", " 0.9", " 0.9", " ○", {}, {}},
        {3, "60 g の 50 % は ? g", " 30", " 30", " ×", {}, {}},
    };
    // The rows are read back through the fixture. Each has the number, problem, answer, entry and
    // mark, followed by two empty fields.
    QCOMPARE(fx.rows(DrillTable::Dorills), expected);

    // CuteButton6 toggles the results grid; the second click hides it.
    Click(&screen, "CuteButton6");
    DrillGrid* grid = screen.grid();
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->geometry(), QRect(214, 112, 499, 401));
    QVERIFY(!grid->geometry().intersects(menu->geometry()));
    // Each column heading is followed by its width in pixels.
    QCOMPARE(GridColumns(*grid),
             (QStringList{"番号 40", "問題 200", "答え（正） 90", "答え（入力） 90", "○× 40"}));
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(screen.promptText(), QStringLiteral("もう一度「けっか」ボタンをおすと消えるよ！"));
    Click(&screen, "CuteButton6");
    QVERIFY(grid->isHidden());
}

void PercentageDrillScreenTest::entriesAreRecordedAsPicked_data()
{
    QTest::addColumn<int>("menuItem");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("picks"); // hundreds, tens, ones, tenths
    QTest::addColumn<QString>("line");     // the problem line on screen
    QTest::addColumn<QString>("problem");  // MND
    QTest::addColumn<QString>("answer");   // KAI
    QTest::addColumn<QString>("entered");  // KOT
    QTest::addColumn<QString>("mark");     // HNT

    QTest::newRow("0.4 % in the tenths list")
        << 0 << kOneOf250 << QList<int>{_, _, _, 4} << "1 人は、250 人の ? %" << "1 人は 250 人の ? %" << " 0.4"
        << " 0.4" << " ○";
    QTest::newRow("104 % fills the hundreds list")
        << 0 << kTwentySixOf25 << QList<int>{1, 0, 4, _} << "26 人は、25 人の ? %" << "26 人は 25 人の ? %" << " 104"
        << " 104" << " ○";
    QTest::newRow("30 g entered as 30.5")
        << 1 << kHalfOf60 << QList<int>{_, 3, 0, 5} << "60 g の 50 % は ? g" << "60 g の 50 % は ? g" << " 30"
        << " 30" << " ×";
    QTest::newRow("3 g from 0.6 g, entered 3")
        << 2 << kSixTenthsIsFifth << QList<int>{_, _, 3, _} << "0.6 g は、 ? g の 20 %" << "0.6 g は、 ? g の 20 %"
        << " 3" << " 3" << " ○";
    QTest::newRow("3 g from 0.6 g, entered 0.3")
        << 2 << kSixTenthsIsFifth << QList<int>{_, _, _, 3} << "0.6 g は、 ? g の 20 %" << "0.6 g は、 ? g の 20 %"
        << " 3" << " 0.3" << " ×";
    // The longest problem line: 107.8 g is 110 % of 98 g.
    QTest::newRow("107.8 g, the longest line")
        << 2 << QList<int>{8, 6, 10, 978} << QList<int>{_, 9, 8, _} << "107.8 g は、 ? g の 110 %"
        << "107.8 g は、 ? g の 110 %" << " 98" << " 98" << " ○";
    QTest::newRow("◆ alone for 90 g")
        << 2 << kFortyFiveIsHalf << QList<int>{_, _, _, _} << "45 g は、 ? g の 50 %" << "45 g は、 ? g の 50 %"
        << " 90" << " 0" << " ×";
}

void PercentageDrillScreenTest::entriesAreRecordedAsPicked()
{
    QFETCH(int, menuItem);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, picks);
    QFETCH(QString, line);
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    QFETCH(QString, entered);
    QFETCH(QString, mark);

    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(draws);
    TForm16 screen;
    OpenScreen(screen);
    StartDrill(screen, menuItem);
    QVERIFY(!random.outOfRange);
    auto* problemLine = Find<QLabel>(&screen, "Label4");
    QCOMPARE(problemLine->text(), line);
    // The problem line must end left of the hundreds list.
    QVERIFY2(problemLine->geometry().right() < Find<PickList>(&screen, "ComboBox6")->x(), "the line runs into the lists");
    // A width below the size hint would clip the text.
    QVERIFY(problemLine->width() >= problemLine->sizeHint().width()); // nothing cut off
    Answer(screen, picks);
    QCOMPARE(fx.rows(DrillTable::Dorills), (QList<DrillRecord>{{1, problem, answer, entered, mark, {}, {}}}));
    QCOMPARE(screen.rightCount(), mark == QStringLiteral(" ○") ? 1 : 0);
    // Right and wrong answers play the same cue, so the sound gives nothing away.
    QCOMPARE(sound.last(), CueShown); // the same cue for right and wrong
}

void PercentageDrillScreenTest::mixDrawsTheKindOfEveryProblem()
{
    FakeSoundSink sound;
    DrillFixture fx;
    // Each problem first draws its kind: rnd(8) 0 a percentage, 3 a compared
    // amount, 6 a base amount.
    ScriptedRandom random(QList<int>{0} + kOneOf250 + QList<int>{3} + kHalfOf60 + QList<int>{6}
                          + kSixTenthsIsFifth);
    TForm16 screen;
    OpenScreen(screen);
    StartDrill(screen, 3);

    struct Step {
        int kind;
        QString line;
        QList<int> picks;
    };
    const Step steps[] = {
        {1, "1 人は、250 人の ? %", {_, _, _, 4}},
        {2, "60 g の 50 % は ? g", {_, 3, 0, _}},
        {3, "0.6 g は、 ? g の 20 %", {_, _, 3, _}},
    };
    for (int n = 1; n <= 3; ++n) {
        const Step& step = steps[n - 1];
        if (n > 1)
            Click(&screen, "CuteButton4");
        QCOMPARE(screen.problem().subTopic, step.kind);
        // problem().subTopic follows each drawn kind, while subTopic() keeps the menu's 4.
        QCOMPARE(screen.subTopic(), 4); // the menu's choice stays the mix
        QCOMPARE(LabelText(&screen, "Label3"), QStringLiteral("問題番号: %1").arg(n));
        QCOMPARE(LabelText(&screen, "Label4"), step.line);
        Answer(screen, step.picks);
    }
    QVERIFY(!random.outOfRange);
    QCOMPARE(random.reseeds, 0);
    const QList<DrillRecord> rows = fx.rows(DrillTable::Dorills);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).MND, QStringLiteral("1 人は 250 人の ? %"));
    // NB numbers the rows from 1 in order.
    QCOMPARE(rows.at(2).NB, 3);
    QCOMPARE(screen.rightCount(), 3);
}

void PercentageDrillScreenTest::timeUpEndsTheRunWithItsOwnMessage()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kHalfOf60);
    TForm16 screen;
    OpenScreen(screen);
    // The third argument picks time item 1, "５ふん", which is 300 s.
    StartDrill(screen, 1, 1); // "５ふん"
    QVERIFY(screen.countdown()->isActive());

    // At 299 s the countdown is still running.
    Clock::advanceForTesting(299);
    screen.Timer3Timer();
    QVERIFY(screen.countdown()->isActive());

    QString message;
    // The answer to the message box is set up before the tick that opens it, and the box's text is
    // captured into message.
    AnswerNextBox(QStringLiteral("OkButton"), &message);
    // At 300 s the run ends with its own message and the countdown stops.
    Clock::advanceForTesting(1);
    screen.Timer3Timer();
    QCOMPARE(message, QStringLiteral("時間だから、ドリルを終わるよ！"));
    QVERIFY(!screen.countdown()->isActive());
    // The run ends with one problem shown, none answered right, and the full 5 minutes.
    QCOMPARE(DrillResults(screen), (QStringList{"問　題： 1", "○の数： 0", "点　数： 0 点", "時　間： 5 分 0 秒"}));
}

QTEST_MAIN(PercentageDrillScreenTest)
#include "test_percentage_drill_screen.moc"
