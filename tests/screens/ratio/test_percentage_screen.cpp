// Tests of TForm15 driven through its widgets by objectName, as a child uses it.
#include "screens/ratio/percentage_screen.h"
#include "support/fake_sound_sink.h"
#include "toolkit/pick_list.h"
#include "support/scripted_random.h"
#include "support/widget_driver.h"

#include <QPushButton>
#include <QTest>

namespace {
// Looks up a push button by objectName through Find; the tests use it only for CuteButton3, which
// switches between study and test mode, and CuteButton4, the "次へ" button.
QPushButton* Button(const TForm15& screen, const QString& name)
{
    return Find<QPushButton>(&screen, name);
}

// Every test opens the screen through OpenScreen before it touches a widget;
// showingAgainResetsButKeepsSubTopic calls it a second time after close to check what showing
// again resets.
void Show(TForm15& screen)
{
    OpenScreen(screen);
}
} // namespace

class PercentageScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void lessonsAndModes();
    void answerPaths_data();
    void answerPaths();
    void showingAgainResetsButKeepsSubTopic();
};

// Walks from the menu to a lesson, into test mode and back, checking after each step which of
// CuteButton3 and CuteButton4 are enabled, the prompt and the last sound cue.
void PercentageScreenTest::lessonsAndModes()
{
    FakeSoundSink sound;
    TForm15 screen;
    Show(screen);

    QCOMPARE(sound.last(), CueShown);
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox1")->text(), QStringLiteral("       メニュー"));
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(!Button(screen, "CuteButton3")->isEnabled()); // no test before a sub-topic
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());
    QVERIFY(Find<PickList>(&screen, "ComboBox8")->isHidden());

    // Menu index 1 gives sub-topic 2, and the lesson text appears in Label4 while the screen stays
    // in study mode.
    Pick(&screen, "ComboBox1", 1);
    QCOMPARE(screen.subTopic(), 2);
    QVERIFY(LabelText(&screen, "Label4").startsWith(QStringLiteral("割合を小数で求めるには、次の計算をすればいいよ。\n")));
    QVERIFY(LabelText(&screen, "Label4").endsWith(QStringLiteral("18 ÷ 40 x 100 = 45% ")));
    QVERIFY(Button(screen, "CuteButton3")->isEnabled());
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());
    QCOMPARE(sound.last(), CueShown);

    // Entering test mode clears the lesson and enables 次へ; no problem appears until 次へ is clicked.
    Click(&screen, "CuteButton3");
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("テスト"));
    QVERIFY(LabelText(&screen, "Label4").isEmpty());
    QVERIFY(Button(screen, "CuteButton4")->isEnabled());
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));
    QCOMPARE(sound.last(), CueShown);

    // Back to study mode: "次へ" keeps its state, and a menu pick shows the
    // lesson in study mode again.
    Click(&screen, "CuteButton3");
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(Button(screen, "CuteButton4")->isEnabled());
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));
    // Going into test mode again and then picking from the menu shows that a menu pick returns the
    // screen to study mode with the new lesson.
    Click(&screen, "CuteButton3");
    Pick(&screen, "ComboBox1", 2);
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(LabelText(&screen, "Label4").startsWith(QStringLiteral("割合を求める式は、\n\n")));
    QVERIFY(LabelText(&screen, "Label4").endsWith(QStringLiteral("= 200    答え： 200 人")));
}

// Each row gives a menu index, the scripted draws, the problem line, the picks made before ◆, the
// verdict, and what Label4 and Label6 show afterwards. For menu 0 the full answer line replaces
// the problem in Label4 and Label6 stays empty; for the other menus Label4 keeps the problem and
// Label6 holds the answer line.
void PercentageScreenTest::answerPaths_data()
{
    QTest::addColumn<int>("menuIndex");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("picks"); // list=digit, in the order picked
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("label4");
    QTest::addColumn<QString>("label6");

    // These are the draws that give 0.235 in the problem tests; the rows show that ComboBox6, 5
    // and 4 take the tens, ones and tenths of 23.5.
    const QList<int> decimal235{0, 6, 1, 3, 4};
    QTest::newRow("0.235 as 23.5 %") << 0 << decimal235 << "0.235   ⇒   ? %" << "ComboBox6=2 ComboBox5=3 ComboBox4=5" << true
                                     << "0.235   ⇒   23.5 %" << "";
    // A trailing 0 in the next list is still judged right, so the screen judges the value and not
    // the number of lists picked.
    QTest::newRow("0.235 as 23.50 %") << 0 << decimal235 << "0.235   ⇒   ? %"
                                      << "ComboBox6=2 ComboBox5=3 ComboBox4=5 ComboBox3=0" << true
                                      << "0.235   ⇒   23.5 %" << "";
    // The same digits, each moved one list lower, read as 2.35 % and are judged wrong.
    QTest::newRow("0.235 as 2.35 %") << 0 << decimal235 << "0.235   ⇒   ? %" << "ComboBox5=2 ComboBox4=3 ComboBox3=5" << false
                                     << "0.235   ⇒   23.5 %" << "";
    QTest::newRow("35 % as 0.35") << 0 << QList<int>{5, 3, 2, 4, 0} << "35 %  ⇒  ? " << "ComboBox4=3 ComboBox3=5" << true
                                  << "35 %   ⇒   0.35" << "";
    QTest::newRow("1 of 250 people") << 1 << QList<int>{0, 3, 1, 4, 7} << "1 人は、250 人の ? %" << "ComboBox4=4"
                                     << true << "1 人は、250 人の ? %" << "　答え： 0.4 %";
    QTest::newRow("26 of 25 people") << 1 << QList<int>{6, 0, 3, 1, 4, 0} << "26 人は、25 人の ? %"
                                     << "ComboBox7=1 ComboBox6=0 ComboBox5=4" << true << "26 人は、25 人の ? %" << "　答え： 104 %";
    // k 0 asks for a compared amount: 20 % of 4.5 g, answered 9 g.
    QTest::newRow("4.5 g の 20 %, wrong") << 2 << QList<int>{0, 8, 0, 44, 19} << "4.5 g の 20 % は ? g"
                                          << "ComboBox5=9" << false << "4.5 g の 20 % は ? g" << "　答え： 0.9 g";
    // k 8 asks for a base amount: 0.6 g is 20 % of 3 g.
    QTest::newRow("0.6 g は 20 %") << 2 << QList<int>{8, 8, 0, 1, 5} << "0.6 g は、 ? g の 20 %" << "ComboBox5=3"
                                   << true << "0.6 g は、 ? g の 20 %" << "　答え： 3 g";
    // Picking ◆ with no digits is judged wrong, and the answer line is still shown.
    QTest::newRow("only ◆") << 2 << QList<int>{8, 8, 0, 1, 5} << "0.6 g は、 ? g の 20 %" << "" << false
                            << "0.6 g は、 ? g の 20 %" << "　答え： 3 g";
}

void PercentageScreenTest::answerPaths()
{
    QFETCH(int, menuIndex);
    QFETCH(QList<int>, draws);
    QFETCH(QString, problem);
    QFETCH(QString, picks);
    QFETCH(bool, right);
    QFETCH(QString, label4);
    QFETCH(QString, label6);

    FakeSoundSink sound;
    ScriptedRandom random(draws);
    TForm15 screen;
    Show(screen);
    Pick(&screen, "ComboBox1", menuIndex);
    Click(&screen, "CuteButton3");
    Click(&screen, "CuteButton4");

    // The screen reseeds its random source once before the first problem is drawn.
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(sound.last(), CueNewProblem);
    QCOMPARE(LabelText(&screen, "Label4"), problem);
    // The decimal point label and the empty place names on ComboBox7 and ComboBox2 are checked
    // before any digit is picked.
    QCOMPARE(LabelText(&screen, "Label9"), QStringLiteral("小\n数\n点"));
    QCOMPARE(Find<QLabel>(&screen, "Label9")->pos(), QPoint(810, 328));
    QCOMPARE(Find<PickList>(&screen, "ComboBox7")->text(), QStringLiteral("百"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->text(), QStringLiteral("三"));
    QVERIFY(Find<PickList>(&screen, "ComboBox8")->text().isEmpty());
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());
    QCOMPARE(screen.promptText(), QStringLiteral("答えは 大きい位から順に選んで、さいごに\n◆をクリックしてね！"));

    // Each "ComboBoxN=d" entry is split at '=' into the list name and the index to pick, and every
    // pick must play CuePick.
    for (const QString& pick : picks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Pick(&screen, pick.section(QLatin1Char('='), 0, 0), pick.section(QLatin1Char('='), 1).toInt());
        QCOMPARE(sound.last(), CuePick);
    }
    // Picking index 0 in ComboBox8 is the ◆ step that submits the answer for judging.
    Pick(&screen, "ComboBox8", 0);

    QCOMPARE(LabelText(&screen, "Label5"), right ? QStringLiteral("○") : QStringLiteral("×"));
    QCOMPARE(sound.last(), right ? CueRight : CueWrong);
    QCOMPARE(LabelText(&screen, "Label4"), label4);
    QCOMPARE(LabelText(&screen, "Label6"), label6);
    QVERIFY(Button(screen, "CuteButton4")->isEnabled());
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));

    // The next problem clears the verdict, the answer and the picks.
    Click(&screen, "CuteButton4");
    QVERIFY(LabelText(&screen, "Label5").isEmpty());
    QVERIFY(LabelText(&screen, "Label6").isEmpty());
    // An itemIndex of -1 means ComboBox8 has no selection, and ComboBox5 shows its place name 一
    // again, as ComboBox7 showed 百 before any pick.
    QCOMPARE(Find<PickList>(&screen, "ComboBox8")->itemIndex(), -1);
    QCOMPARE(Find<PickList>(&screen, "ComboBox5")->text(), QStringLiteral("一"));
}

// After closing in the middle of a problem and showing the screen again, it is back in study mode
// with an empty Label4 and 次へ disabled. The sub-topic and its menu text are kept, so べんきょう is
// enabled at once.
void PercentageScreenTest::showingAgainResetsButKeepsSubTopic()
{
    FakeSoundSink sound;
    ScriptedRandom random({0, 3, 1, 4, 7});
    TForm15 screen;
    Show(screen);
    Pick(&screen, "ComboBox1", 1);
    Click(&screen, "CuteButton3");
    Click(&screen, "CuteButton4");
    screen.close();

    Show(screen);
    QCOMPARE(screen.subTopic(), 2);
    QCOMPARE(Find<PickList>(&screen, "ComboBox1")->text(), QStringLiteral("百分率の求め方"));
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(Button(screen, "CuteButton3")->isEnabled());
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());
    QVERIFY(LabelText(&screen, "Label4").isEmpty());
    QVERIFY(Find<PickList>(&screen, "ComboBox8")->isHidden());
    QCOMPARE(sound.last(), CueShown);
}

// Unlike the appless main of the problem tests, QTEST_MAIN creates the application object that
// these widgets need.
QTEST_MAIN(PercentageScreenTest)
#include "test_percentage_screen.moc"
