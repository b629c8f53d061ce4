// Tests of TForm8 driven through its widgets by objectName, as a child uses it.
#include "support/fake_sound_sink.h"
#include "toolkit/pick_list.h"
#include "screens/rules/rule_screen.h"
#include "support/scripted_random.h"
#include "support/widget_driver.h"

#include <QPushButton>
#include <QTest>

namespace {
// Scripted draws for sub-topic 1 (menu index 0) that give 35 + 24 + 36, whose needed pair is 24
// then 36; shared by sumPairNamedInOrder and menuPickEndsTheProblem.
const QList<int> kSumDraws{4, 2, 3, 2, 4, 0};     // 35 + 24 + 36 = ?
// Scripted draws for the distributive sub-topic (menu index 2) that give 98 x 23, rewritten with
// (100 - 2), so the three numbers to enter are 98, 100 and 2.
const QList<int> kNearHundredDraws{0, 0, 1, 2, 3}; // 98 x 23 = ?

// The digit lists from hundreds down to ones; the ones list, picked last,
// completes a number.
const QStringList kPlaceLists{"ComboBox4", "ComboBox3", "ComboBox2"};

// Shows the screen, picks a sub-topic, switches to test mode and asks for a
// problem.
void StartProblem(TForm8& screen, int menuIndex)
{
    // The problem is drawn on the click below, so each test builds its ScriptedRandom before
    // calling StartProblem.
    OpenTestMode(screen, menuIndex);
    Click(&screen, "CuteButton4");
}

QPushButton* Button(const TForm8& screen, const QString& name)
{
    return Find<QPushButton>(&screen, name);
}
} // namespace

class RuleScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void lessonsAndModes();
    void sumPairNamedInOrder_data();
    void sumPairNamedInOrder();
    void distributiveTakesThreeNumbers();
    void menuPickEndsTheProblem();
};

// Walks the study and test switch: nothing to test before a sub-topic is picked, a menu pick shows
// that sub-topic's lesson in Label4, CuteButton3 flips between the two modes, and FormCreate after
// a close keeps the sub-topic.
void RuleScreenTest::lessonsAndModes()
{
    FakeSoundSink sound;
    TForm8 screen;
    OpenScreen(screen);

    QCOMPARE(sound.last(), CueShown);
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(!Button(screen, "CuteButton3")->isEnabled()); // no test before a sub-topic
    QVERIFY(Button(screen, "CuteButton4")->isHidden());
    // The menu list shows its padded caption, spaces included, until a pick is made.
    QCOMPARE(Find<PickList>(&screen, "ComboBox1")->text(), QStringLiteral("          メニュー"));

    // Menu indexes count from zero and sub-topics from one, so index 2 is sub-topic 3; its lesson
    // fills Label4 and CueShown plays again.
    Pick(&screen, "ComboBox1", 2);
    QCOMPARE(screen.subTopic(), 3);
    QVERIFY(Find<QLabel>(&screen, "Label4")->isVisible());
    QVERIFY(LabelText(&screen, "Label4").startsWith(QStringLiteral("かけ算の式では、次のようなきまりがあるよ。\n\n")));
    QVERIFY(LabelText(&screen, "Label4").endsWith(QStringLiteral("= 2700 - 27")));
    QCOMPARE(sound.last(), CueShown);

    // Into test mode: the caption becomes テスト, the next button appears, and the lesson and the
    // digit lists stay hidden until a problem is asked for.
    Click(&screen, "CuteButton3");
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("テスト"));
    QVERIFY(Button(screen, "CuteButton4")->isVisible());
    QVERIFY(Find<QLabel>(&screen, "Label4")->isHidden());
    QVERIFY(Find<PickList>(&screen, "ComboBox2")->isHidden());
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));

    Click(&screen, "CuteButton3");
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(Button(screen, "CuteButton4")->isHidden());
    QVERIFY(LabelText(&screen, "Label4").isEmpty()); // back only with a menu pick
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));

    // Showing again keeps the sub-topic, so test mode stays offered.
    Click(&screen, "CuteButton3");
    // The third click above leaves test mode on before the close; FormCreate still brings the
    // screen back in study mode with the next button hidden, while the kept sub-topic 3 leaves the
    // test button enabled.
    screen.close();
    screen.FormCreate();
    QCOMPARE(screen.subTopic(), 3);
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(Button(screen, "CuteButton3")->isEnabled());
    QVERIFY(Button(screen, "CuteButton4")->isHidden());
}

// Only 24 then 36 is right: the pair must be named left member first, and entering 5 completes a
// number on its ones pick like a two digit one, while 5 with 35 is not the pair.
void RuleScreenTest::sumPairNamedInOrder_data()
{
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<int>("secondNumber");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("cue");
    QTest::newRow("left member first") << 24 << 36 << "○" << int(CueRight);
    QTest::newRow("right member first") << 36 << 24 << "×" << int(CueWrong);
    QTest::newRow("one digit and a wrong pair") << 5 << 35 << "×" << int(CueWrong);
}

void RuleScreenTest::sumPairNamedInOrder()
{
    QFETCH(int, firstNumber);
    QFETCH(int, secondNumber);
    QFETCH(QString, mark);
    QFETCH(int, cue);

    FakeSoundSink sound;
    ScriptedRandom random(kSumDraws);
    TForm8 screen;
    StartProblem(screen, 0);

    // Drawing the sum problem reseeds the random source exactly once.
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(sound.last(), CueShown);
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("35 + 24 + 36 = ?\n\n先に計算する２つの数は？"));
    QCOMPARE(screen.promptText(), QStringLiteral("左の方から１つめの数を選んでね！"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox4")->text(), QStringLiteral("百"));

    // Each EnterDigits call picks hundreds, tens and ones in turn; the ones pick completes the
    // first number, plays CuePick and asks for the second.
    EnterDigits(&screen, kPlaceLists, firstNumber);
    QCOMPARE(sound.last(), CuePick);
    QCOMPARE(screen.promptText(), QStringLiteral("２つめの数を選んでね！"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->text(), QStringLiteral("一")); // lists ready for the next number
    QCOMPARE(Find<PickList>(&screen, "ComboBox3")->text(), QStringLiteral("十"));
    QVERIFY(LabelText(&screen, "Label6").isEmpty());

    EnterDigits(&screen, kPlaceLists, secondNumber);
    // The ones pick of the second number judges the pair: the mark goes to Label6, its cue plays,
    // and Label5 changes to the worked line whichever mark is shown.
    QCOMPARE(LabelText(&screen, "Label6"), mark);
    QCOMPARE(sound.last(), cue);
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("35 + 24 + 36 = 35 + ( 24 + 36 )"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->itemIndex(), secondNumber % 10); // the last picks stay

    // A further ones pick changes nothing and plays nothing.
    const qsizetype cues = sound.played.size();
    // One past the last ones digit, wrapped to 0 after 9, so this pick always differs from the one
    // just made.
    Pick(&screen, "ComboBox2", (secondNumber + 1) % 10);
    QCOMPARE(LabelText(&screen, "Label6"), mark);
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("35 + 24 + 36 = 35 + ( 24 + 36 )"));
    QCOMPARE(sound.played.size(), cues);
}

// Sub-topic 3 asks for three numbers, □, ○ and △, each entered through the same three lists, with
// the prompt naming the next symbol.
void RuleScreenTest::distributiveTakesThreeNumbers()
{
    FakeSoundSink sound;
    ScriptedRandom random(kNearHundredDraws);
    TForm8 screen;
    StartProblem(screen, 2);

    QCOMPARE(random.reseeds, 0); // only the sum problems reseed
    QCOMPARE(LabelText(&screen, "Label5"),
             QStringLiteral("98 x 23 = ?\n\n□を (○ - △) の形にして計算する時、\n□、○、△の数は？"));
    QCOMPARE(screen.promptText(), QStringLiteral("□の数を選んでね！"));

    EnterDigits(&screen, kPlaceLists, 98);
    QCOMPARE(screen.promptText(), QStringLiteral("○の数を選んでね！"));
    EnterDigits(&screen, kPlaceLists, 100);
    QCOMPARE(screen.promptText(), QStringLiteral("△の数を選んでね！"));
    QVERIFY(LabelText(&screen, "Label6").isEmpty());
    EnterDigits(&screen, kPlaceLists, 2); // the hundreds and tens of 100 do not carry over
    // 98, 100 and 2 make the packed answer 98100002, so the mark is ○ and the worked line replaces
    // the problem text.
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("○"));
    QCOMPARE(sound.last(), CueRight);
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("98 x 23 = ( 100 - 2 ) x 23"));
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));

    // "次へ" puts up a fresh problem with a clean entry: the problem's pick cue,
    // then the shown cue.
    sound.clear();
    // Clearing the sink just before means played holds only this click's cues, in the order they
    // played.
    Click(&screen, "CuteButton4");
    QCOMPARE(sound.played, (QList<int>{CuePick, CueShown}));
    QVERIFY(LabelText(&screen, "Label6").isEmpty());
    // An item index of -1 means the ones list holds no pick after the reset, and the next entry
    // starts again at □.
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->itemIndex(), -1);
    EnterDigits(&screen, kPlaceLists, 98);
    QCOMPARE(screen.promptText(), QStringLiteral("○の数を選んでね！"));
}

// Picking another menu item after one number has been entered drops the problem: sub-topic 2
// (index 1) takes over, the problem label, lists and mark are hidden or cleared, its lesson shows
// and the screen is back in study mode.
void RuleScreenTest::menuPickEndsTheProblem()
{
    FakeSoundSink sound;
    ScriptedRandom random(kSumDraws);
    TForm8 screen;
    StartProblem(screen, 0);
    EnterDigits(&screen, kPlaceLists, 24);

    Pick(&screen, "ComboBox1", 1);
    QCOMPARE(screen.subTopic(), 2);
    QVERIFY(Find<QLabel>(&screen, "Label5")->isHidden());
    QVERIFY(Find<PickList>(&screen, "ComboBox2")->isHidden());
    QVERIFY(LabelText(&screen, "Label6").isEmpty());
    QVERIFY(LabelText(&screen, "Label4").startsWith(QStringLiteral("かけ算だけの式では、")));
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(Button(screen, "CuteButton4")->isHidden());
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));
}

// QTEST_MAIN builds the application object the widgets need.
QTEST_MAIN(RuleScreenTest)
#include "test_rule_screen.moc"
