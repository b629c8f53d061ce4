// Tests of TForm9 driven through its widgets by objectName, as a child uses it.
#include "screens/approx/approx_screen.h"
#include "support/fake_sound_sink.h"
#include "toolkit/pick_list.h"
#include "support/scripted_random.h"
#include "support/widget_driver.h"

#include <QPushButton>
#include <QTest>

namespace {
// ScriptedRandom hands these out in order; sumWorkedExample and the first two rows of
// onlyTheResultIsJudged share them, so those all answer the same sum, whose rounded working is
// 6500 + 3100 = 9600.
const QList<int> kSumDraws{3, 5, 4, 5, 6, 2, 1, 3, 1};   // 6457 + 3132, hundreds
// With menu index 1 these give a difference: 451 and 448 both round to 450 at the tens, so the
// right result is 0.
const QList<int> kSameRoundingDraws{2, 5, 0, 4, 7, 3, 3}; // 451 - 448, tens

// The digit lists from ten-thousands down to ones; the ones list, picked
// last, completes a number.
const QStringList kPlaceLists{"ComboBox6", "ComboBox5", "ComboBox4", "ComboBox3", "ComboBox2"};

// Turns on test mode for the given menu item, then presses CuteButton4 to draw the first problem;
// after this sumWorkedExample finds one reseed and the new-problem cue.
void StartProblem(TForm9& screen, int menuIndex)
{
    OpenTestMode(screen, menuIndex);
    Click(&screen, "CuteButton4");
}

QPushButton* Button(const TForm9& screen, const QString& name)
{
    return Find<QPushButton>(&screen, name);
}

// Labels move between modes: Label5 and Label6 sit at 208 and 272 in test mode, while in study
// mode Label6 sits above Label5, at 80 and 120.
int LabelTop(const TForm9& screen, const QString& name)
{
    return Find<QLabel>(&screen, name)->y();
}
} // namespace

class ApproxScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void lessonsAndTheWayIntoTestMode();
    void sumWorkedExample();
    void onlyTheResultIsJudged_data();
    void onlyTheResultIsJudged();
};

void ApproxScreenTest::lessonsAndTheWayIntoTestMode()
{
    FakeSoundSink sound;
    TForm9 screen;
    OpenScreen(screen);

    QCOMPARE(sound.last(), CueShown);
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(!Button(screen, "CuteButton3")->isEnabled()); // no test before a sub-topic
    QVERIFY(Button(screen, "CuteButton4")->isVisible());
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());

    // List items count from 0 and sub-topics from 1, so item 1 selects sub-topic 2, whose lesson
    // works the difference of the kSumDraws numbers.
    Pick(&screen, "ComboBox1", 1);
    QCOMPARE(screen.subTopic(), 2);
    QVERIFY(LabelText(&screen, "Label4").startsWith(QStringLiteral("6457 - 3132 の差を 百の位までの がい数で\n")));
    QVERIFY(LabelText(&screen, "Label4").endsWith(QStringLiteral("= 3400"))); // 6500 - 3100
    QVERIFY(Button(screen, "CuteButton3")->isEnabled());
    QCOMPARE(sound.last(), CueShown);

    // The mode button's caption names the mode now on, べんきょう for study and テスト for test; entering
    // test mode clears the lesson and puts each place list back to its heading, 万 for the
    // ten-thousands list.
    Click(&screen, "CuteButton3");
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("テスト"));
    QVERIFY(Button(screen, "CuteButton4")->isEnabled());
    QVERIFY(LabelText(&screen, "Label4").isEmpty());
    QCOMPARE(Find<PickList>(&screen, "ComboBox6")->text(), QStringLiteral("万"));
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));

    // Picks before the first "次へ" have no problem to answer and are taken back.
    Pick(&screen, "ComboBox4", 3);
    Pick(&screen, "ComboBox2", 5);
    // A list showing its heading again means the pick was taken back; no number was completed, so
    // Label6 stays empty and the prompt is unchanged.
    QCOMPARE(Find<PickList>(&screen, "ComboBox4")->text(), QStringLiteral("百"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->text(), QStringLiteral("一"));
    QVERIFY(LabelText(&screen, "Label6").isEmpty());
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));

    Click(&screen, "CuteButton3");
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());
    QVERIFY(Find<PickList>(&screen, "ComboBox2")->isHidden());
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));

    // Showing again starts in study mode and keeps the sub-topic.
    Click(&screen, "CuteButton3");
    // The click above left the screen in test mode, so the checks below show that close and
    // FormCreate bring it back in study mode while sub-topic 2 stays chosen.
    screen.close();
    screen.FormCreate();
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(Button(screen, "CuteButton3")->isEnabled());
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());
    QVERIFY(Find<PickList>(&screen, "ComboBox2")->isHidden());
    QCOMPARE(screen.subTopic(), 2);
}

void ApproxScreenTest::sumWorkedExample()
{
    FakeSoundSink sound;
    ScriptedRandom random(kSumDraws);
    TForm9 screen;
    StartProblem(screen, 0);

    QCOMPARE(random.reseeds, 1);
    QCOMPARE(sound.last(), CueNewProblem);
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("次の和を 百の位までの がい数で求める。"));
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("6457 + 3132 ≒ ?"));
    QCOMPARE(LabelTop(screen, "Label5"), 208);
    QCOMPARE(LabelTop(screen, "Label6"), 272);
    QCOMPARE(screen.promptText(), QStringLiteral("6457 の がい数を 大きい位から順に選んでね！"));
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());

    // Enters 6500 through the five lists; completing it writes the first rounding into the working
    // line and moves the prompt on to 3132.
    EnterDigits(&screen, kPlaceLists, 6500);
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("6500 + ?"));
    QCOMPARE(screen.promptText(), QStringLiteral("3132 の がい数を 大きい位から順に選んでね！"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox5")->text(), QStringLiteral("千")); // lists ready again
    QCOMPARE(sound.last(), CueShown);

    // The ones pick that completes a number plays the pick cue, then the shown cue.
    Pick(&screen, "ComboBox5", 3);
    // Thousands 3 and hundreds 1, with the tens list left unpicked, then ones 0: the completed
    // number is 3100, so an unpicked place counts as 0. The sink is cleared first so played holds
    // only the last pick's cues.
    Pick(&screen, "ComboBox4", 1);
    sound.clear();
    Pick(&screen, "ComboBox2", 0);
    QCOMPARE(sound.played, (QList<int>{CuePick, CueShown}));
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("6500 + 3100 ="));
    QCOMPARE(screen.promptText(), QStringLiteral("２つのがい数の和を 大きい位から順に選んでね！"));
    QVERIFY(LabelText(&screen, "Label7").isEmpty());

    // 9600 is the right sum of the roundings; it fills the ≒ in Label5, closes the working line
    // and earns the ○ mark.
    EnterDigits(&screen, kPlaceLists, 9600);
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("6457 + 3132 ≒ 9600"));
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("6500 + 3100 = 9600"));
    QCOMPARE(LabelText(&screen, "Label7"), QStringLiteral("○"));
    QCOMPARE(sound.last(), CueRight);
    QVERIFY(Button(screen, "CuteButton4")->isEnabled());
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));

    // A further ones pick only blinks the prompt and plays the shown cue.
    Pick(&screen, "ComboBox2", 4);
    QCOMPARE(sound.last(), CueShown);
    QCOMPARE(LabelText(&screen, "Label7"), QStringLiteral("○"));
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("6500 + 3100 = 9600"));

    // Back to study mode clears the problem and puts the labels back.
    Click(&screen, "CuteButton3");
    QVERIFY(LabelText(&screen, "Label5").isEmpty());
    QVERIFY(LabelText(&screen, "Label7").isEmpty());
    QCOMPARE(LabelTop(screen, "Label5"), 120);
    QCOMPARE(LabelTop(screen, "Label6"), 80);
}

// Only the third number, the result, decides the mark; the two roundings are shown in the working
// whether or not they are right.
void ApproxScreenTest::onlyTheResultIsJudged_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("menuIndex");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("cue");

    // 6400 and 3200 are not the hundreds roundings of 6457 and 3132, yet their sum is the right
    // result 9600.
    QTest::newRow("wrong roundings, right result") << kSumDraws << 0 << QList<int>{6400, 3200, 9600}
                                                   << "6400 + 3200 = 9600" << "○" << int(CueRight);
    QTest::newRow("right roundings, wrong result") << kSumDraws << 0 << QList<int>{6500, 3100, 9500}
                                                   << "6500 + 3100 = 9500" << "×" << int(CueWrong);
    // The result 0, entered from the ones list alone, still completes the number and is judged
    // right.
    QTest::newRow("difference 0 from the ones list") << kSameRoundingDraws << 1 << QList<int>{450, 450, 0}
                                                     << "450 - 450 = 0" << "○" << int(CueRight);
}

// Enters the two roundings and the result in turn through the place lists, then checks the working
// line, the mark and the last cue.
void ApproxScreenTest::onlyTheResultIsJudged()
{
    QFETCH(QList<int>, draws);
    QFETCH(int, menuIndex);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, working);
    QFETCH(QString, mark);
    QFETCH(int, cue);

    FakeSoundSink sound;
    ScriptedRandom random(draws);
    TForm9 screen;
    StartProblem(screen, menuIndex);
    for (int number : numbers)
        EnterDigits(&screen, kPlaceLists, number);
    QCOMPARE(LabelText(&screen, "Label6"), working);
    QCOMPARE(LabelText(&screen, "Label7"), mark);
    QCOMPARE(sound.last(), cue);
}

QTEST_MAIN(ApproxScreenTest)
#include "test_approx_screen.moc"
