// Tests of TForm3 driven through its widgets by objectName, as a child uses it.
#include "screens/decimals/ten_times_screen.h"
#include "support/fake_sound_sink.h"
#include "toolkit/pick_list.h"
#include "support/scripted_random.h"
#include "support/widget_driver.h"

#include <QPushButton>
#include <QTest>

namespace {
// The answer lists from hundreds down to thousandths.
const QStringList kPlaceLists = {"ComboBox7", "ComboBox6", "ComboBox5", "ComboBox4", "ComboBox3", "ComboBox2"};

// Picks the digits of a scaled answer (thousandths) into the six lists.
void PickAnswer(TForm3& screen, qint64 thousandths)
{
    // The loop runs from the last list back to the first and takes the lowest decimal digit each
    // time. So 400 thousandths puts 0 in ComboBox2, 0 in ComboBox3, 4 in ComboBox4 and 0 in the
    // other three lists, which reads as 0.400. Digits above the hundreds are dropped.
    for (int i = kPlaceLists.size() - 1; i >= 0; --i) {
        Pick(&screen, kPlaceLists.at(i), int(thousandths % 10));
        thousandths /= 10;
    }
}

bool Enabled(const TForm3& screen, const QString& name)
{
    // A name that finds no widget gives false, the same as a disabled widget does, so the negative
    // checks pass for either.
    auto* widget = Find<QWidget>(&screen, name);
    return widget && widget->isEnabled();
}
} // namespace

class TenTimesScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void menuShowsLessonAndNextWaitsForSubTopic();
    void rightAnswerIsChimedAndShown();
    void wrongAnswerIsBuzzed();
    void diamondAloneIsRightForZero();
    void showingAgainResetsButKeepsSubTopic();
};

void TenTimesScreenTest::menuShowsLessonAndNextWaitsForSubTopic()
{
    FakeSoundSink sound;
    TForm3 screen;
    OpenScreen(screen);

    QCOMPARE(sound.last(), CueShown);
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));
    // Before a sub-topic is chosen there is nothing to answer.
    QVERIFY(!Enabled(screen, "CuteButton4"));
    QVERIFY(!Enabled(screen, "CuteButton3"));

    // Here index 1 selects sub-topic 2, and the pick shows that sub-topic's lesson in Label4. Only
    // the lesson's first line and its last example are checked.
    Pick(&screen, "ComboBox1", 1);
    QCOMPARE(screen.subTopic(), 2);
    QVERIFY(LabelText(&screen, "Label4").startsWith(QStringLiteral("数の 1/10 は、数を 10 で わることで、\n")));
    QVERIFY(LabelText(&screen, "Label4").endsWith(QStringLiteral("23.1 の 1/100は 0.231")));
    QCOMPARE(Find<QPushButton>(&screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(Enabled(screen, "CuteButton3"));
    QVERIFY(!Enabled(screen, "CuteButton4"));
    QCOMPARE(sound.last(), CueShown);

    // Clicking the lesson button clears Label4 and enables CuteButton4, so a problem can now be
    // drawn.
    Click(&screen, "CuteButton3");
    QVERIFY(Enabled(screen, "CuteButton4"));
    QVERIFY(LabelText(&screen, "Label4").isEmpty());
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));
}

void TenTimesScreenTest::rightAnswerIsChimedAndShown()
{
    FakeSoundSink sound;
    ScriptedRandom random({0, 3, 1, 4, 3, 4}); // 2.35 の 10倍は？
    TForm3 screen;
    OpenTestMode(screen, 0);
    Click(&screen, "CuteButton4");

    // Drawing the first problem reseeds the random source once, before the scripted draws are
    // taken.
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(sound.last(), CueNewProblem);
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("2.35 の 10倍は？"));
    QCOMPARE(LabelText(&screen, "Label7"), QStringLiteral("小\n数\n点"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox7")->text(), QStringLiteral("百"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->text(), QStringLiteral("三"));
    // CuteButton4 stays disabled while a problem is unanswered and comes back with the verdict.
    QVERIFY(!Enabled(screen, "CuteButton4"));

    // Only the tens, ones and tenths are picked for 23.5. The hundreds, hundredths and thousandths
    // lists stay unpicked, and the answer is still judged right. Digit picks only play CuePick;
    // the verdict comes with the ComboBox8 pick.
    Pick(&screen, "ComboBox6", 2);
    QCOMPARE(sound.last(), CuePick);
    Pick(&screen, "ComboBox5", 3);
    Pick(&screen, "ComboBox4", 5);
    Pick(&screen, "ComboBox8", 0);

    // Label6 takes the mark and Label5 the right answer written without trailing zeros, 23.5 and
    // not 23.500.
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("○"));
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("23.5"));
    QCOMPARE(sound.last(), CueRight);
    QVERIFY(Enabled(screen, "CuteButton4"));
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));
}

void TenTimesScreenTest::wrongAnswerIsBuzzed()
{
    FakeSoundSink sound;
    ScriptedRandom random({0, 4, 5, 0}); // 4 の 1/100 は？ (0.04)
    TForm3 screen;
    OpenTestMode(screen, 1);
    Click(&screen, "CuteButton4");
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("4 の 1/100 は？"));

    PickAnswer(screen, 400); // 0.4: the point moved only one place
    Pick(&screen, "ComboBox8", 0);
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("×"));
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("0.04"));
    QCOMPARE(sound.last(), CueWrong);

    Click(&screen, "CuteButton4"); // the next problem clears the verdict
    QVERIFY(LabelText(&screen, "Label6").isEmpty());
    QVERIFY(LabelText(&screen, "Label5").isEmpty());
    // An itemIndex of -1 means ComboBox8 has no selection again, so its item 0 can be picked for
    // the next answer.
    QCOMPARE(Find<PickList>(&screen, "ComboBox8")->itemIndex(), -1);
}

void TenTimesScreenTest::diamondAloneIsRightForZero()
{
    FakeSoundSink sound;
    ScriptedRandom random({0, 0, 0, 0}); // 0 の 1/10 は？
    TForm3 screen;
    OpenTestMode(screen, 1);
    Click(&screen, "CuteButton4");
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("0 の 1/10 は？"));
    Pick(&screen, "ComboBox8", 0);
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("○"));
    // Picking ComboBox8 with no digit picked at all is judged right for zero. The right answer is
    // then written 0.0 with one decimal, unlike the trimmed 23.5 and 0.04.
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("0.0"));
    QCOMPARE(sound.last(), CueRight);
}

void TenTimesScreenTest::showingAgainResetsButKeepsSubTopic()
{
    FakeSoundSink sound;
    ScriptedRandom random({0, 3, 1, 4, 3, 4});
    TForm3 screen;
    OpenTestMode(screen, 0);
    Click(&screen, "CuteButton4");
    screen.close();

    // FormCreate is called directly to run the screen's setup again on the same object; the checks
    // below show which state it sets back.
    screen.FormCreate();
    QCOMPARE(screen.subTopic(), 1);
    QCOMPARE(Find<QPushButton>(&screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(LabelText(&screen, "Label4").isEmpty());
    QVERIFY(Find<PickList>(&screen, "ComboBox8")->isHidden());
    QVERIFY(Enabled(screen, "CuteButton4"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox1")->text(), QStringLiteral("10倍、100倍など"));
}

QTEST_MAIN(TenTimesScreenTest)
#include "test_ten_times_screen.moc"
