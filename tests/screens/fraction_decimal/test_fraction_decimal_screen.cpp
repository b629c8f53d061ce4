// Tests of TForm17 driven through its widgets by objectName, as a child uses it.
#include "screens/fraction_decimal/fraction_decimal_screen.h"
#include "support/fake_sound_sink.h"
#include "support/modal_driver.h"
#include "toolkit/pick_list.h"
#include "support/scripted_random.h"
#include "support/widget_driver.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>

namespace {
// Looks the push button up by its objectName, so each check names the widget the way the form
// itself does.
QPushButton* Button(const TForm17& screen, const QString& name)
{
    return Find<QPushButton>(&screen, name);
}

// Every test opens the screen through this before it picks or clicks anything, so the screen
// starts from its shown state.
void Show(TForm17& screen)
{
    OpenScreen(screen);
}

// The fraction display in one line: Label5 | Label6 | Label7 | Label8 | Label9.
QString Fraction(const TForm17& screen)
{
    // Empty labels still add a field, so the string keeps its shape. For "1.025 = |1|25|1000|",
    // Label5 holds the text before the fraction, Label6 the whole part, Label7 the numerator and
    // Label8 the denominator, and Label9 is empty.
    QStringList parts;
    for (const char* name : {"Label5", "Label6", "Label7", "Label8", "Label9"})
        parts << LabelText(&screen, QString::fromLatin1(name));
    return parts.join(QLatin1Char('|'));
}

// The headings of ComboBox10 .. ComboBox3, "-" for a hidden list.
QString Headings(const TForm17& screen)
{
    // Headings are joined with no separator, one per list from ComboBox10 down to ComboBox3, which
    // makes eight entries. In the decimal layout ComboBox6 is the ones digit and ComboBox5,
    // ComboBox4 and ComboBox3 are the first, second and third decimal places; the answer rows pick
    // ComboBox6=1, ComboBox5=2 and ComboBox4=5 for 1.25.
    QString headings;
    for (int n = 10; n >= 3; --n) {
        auto* list = Find<PickList>(&screen, QStringLiteral("ComboBox%1").arg(n));
        headings += list->isVisible() ? list->text() : QStringLiteral("-");
    }
    return headings;
}
} // namespace

class FractionDecimalScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void lessons_data();
    void lessons();
    void noTestForTheFirstSubTopic();
    void answerPaths_data();
    void answerPaths();
    void backToStudyMode();
};

// There is one row per entry of the menu list ComboBox1. start is checked only as a prefix of
// Label4, and fraction is the expected Fraction() string once that lesson is shown.
void FractionDecimalScreenTest::lessons_data()
{
    QTest::addColumn<int>("menuIndex");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("fraction");
    QTest::newRow("わり算を分数に") << 0 << "整数どうしの わり算は、分数で表すことができるよ。\n" << "3 ÷ 5 = ||3|5|";
    QTest::newRow("分数を小数に") << 1 << "分数を小数で表すには、次のように 分数を \n" << "||3|5|= 3 ÷ 5 = 0.6";
    QTest::newRow("分数を小数のがい数に") << 2 << "分数を小数で表す時、わりきれなければ、\n"
                                          << "||2|3|= 2 ÷ 3 = 0.666‥ = 0.67";
    QTest::newRow("小数を分数に") << 3 << "小数を分数で表すには、たとえば 1.025 であれば、\n" << "1.025 = |1|25|1000|";
}

void FractionDecimalScreenTest::lessons()
{
    QFETCH(int, menuIndex);
    QFETCH(QString, start);
    QFETCH(QString, fraction);

    FakeSoundSink sound;
    TForm17 screen;
    Show(screen);
    // Opening the screen plays CueShown before any menu is picked.
    QCOMPARE(sound.last(), CueShown);
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));
    // With no sub-topic picked, both the mode button and the next button are disabled and the
    // Shape1 frame is hidden.
    QVERIFY(!Button(screen, "CuteButton3")->isEnabled()); // no test before a sub-topic
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());
    QVERIFY(Find<QFrame>(&screen, "Shape1")->isHidden());

    Pick(&screen, "ComboBox1", menuIndex);
    // The sub-topic number is one above the menu index, so menu index 2 gives sub-topic 3.
    QCOMPARE(screen.subTopic(), menuIndex + 1);
    QVERIFY(LabelText(&screen, "Label4").startsWith(start));
    QCOMPARE(Fraction(screen), fraction);
    QVERIFY(Find<QFrame>(&screen, "Shape1")->isVisible());
    QVERIFY(Button(screen, "CuteButton3")->isEnabled());
    QCOMPARE(sound.last(), CueShown);
}

// Sub-topic 1 (menu index 0) has no test mode. Pressing the mode button shows a message box, and
// the screen stays in study mode with its lesson cleared.
void FractionDecimalScreenTest::noTestForTheFirstSubTopic()
{
    FakeSoundSink sound;
    TForm17 screen;
    Show(screen);
    Pick(&screen, "ComboBox1", 0);

    QString text;
    // The box opens during the click, so the driver that answers it with OkButton and keeps its
    // text is set up first.
    AnswerNextBox("OkButton", &text);
    Click(&screen, "CuteButton3");
    QCOMPARE(text, QStringLiteral("このメニューには テストはないよ！"));
    QCOMPARE(sound.last(), CuePick);
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());
    QVERIFY(LabelText(&screen, "Label4").isEmpty()); // the lesson was cleared
    QVERIFY(Find<QFrame>(&screen, "Shape1")->isHidden());
}

// draws is the scripted random sequence. reseeds is how many reseeds are expected. picks holds
// space-separated "list=index" pairs, and right is whether the child's answer should be judged
// correct. solved is the Fraction() string after judging. The "is wrong" rows give a value near
// the answer or equal to it but in another form, such as a third decimal place or 1 1/4 for 1.25;
// the answer still has to be entered in the form the problem asks for.
void FractionDecimalScreenTest::answerPaths_data()
{
    QTest::addColumn<int>("menuIndex");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("headings");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("picks"); // list=digit, in the order picked
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("solved");

    const QString decimal = QStringLiteral("-千百十一一二三");
    const QString fraction = QStringLiteral("整分・・母分・子");
    QTest::newRow("3/4 = 0.75") << 1 << QList<int>{4, 6, 4, 3} << 1 << decimal << "||3|4|= ?"
                                << "ComboBox5=7 ComboBox4=5" << true << "||3|4|= 0.75";
    QTest::newRow("5/4 = 1.25") << 1 << QList<int>{4, 11, 4, 3} << 1 << decimal << "||5|4|= ?"
                                << "ComboBox6=1 ComboBox5=2 ComboBox4=5" << true << "||5|4|= 1.25";
    QTest::newRow("2/3 ≈ 0.67") << 2 << QList<int>{1, 2} << 0 << decimal << "||2|3|= ?" << "ComboBox5=6 ComboBox4=7"
                                << true << "||2|3|= 0.67";
    QTest::newRow("2/3 ≈ 0.66 is wrong") << 2 << QList<int>{1, 2} << 0 << decimal << "||2|3|= ?"
                                         << "ComboBox5=6 ComboBox4=6" << false << "||2|3|= 0.67";
    QTest::newRow("2/3 ≈ 0.667 is wrong") << 2 << QList<int>{1, 2} << 0 << decimal << "||2|3|= ?"
                                          << "ComboBox5=6 ComboBox4=6 ComboBox3=7" << false << "||2|3|= 0.67";
    QTest::newRow("1.25 = 1 25/100") << 3 << QList<int>{3, 124} << 0 << fraction << "1.25  = |?|?|?|"
                                     << "ComboBox10=1 ComboBox8=1 ComboBox4=2 ComboBox3=5" << true
                                     << "1.25  = |1|25|100|";
    QTest::newRow("1.25 = 1 1/4 is wrong") << 3 << QList<int>{3, 124} << 0 << fraction << "1.25  = |?|?|?|"
                                           << "ComboBox10=1 ComboBox6=4 ComboBox3=1" << false << "1.25  = |1|25|100|";
    QTest::newRow("0.07 = 7/100") << 3 << QList<int>{3, 6} << 0 << fraction << "0.07  = |?|?|?|"
                                  << "ComboBox8=1 ComboBox3=7" << true << "0.07  = ||7|100|";
    QTest::newRow("only ◆") << 3 << QList<int>{3, 6} << 0 << fraction << "0.07  = |?|?|?|" << "" << false
                            << "0.07  = ||7|100|";
}

// It switches to test mode, draws one problem and enters the picks. Then ◆ is sent through
// ComboBox2 and the test checks the verdict, the sound, the solved fraction and that the next
// problem resets the verdict and the picks.
void FractionDecimalScreenTest::answerPaths()
{
    QFETCH(int, menuIndex);
    QFETCH(QList<int>, draws);
    QFETCH(int, reseeds);
    QFETCH(QString, headings);
    QFETCH(QString, question);
    QFETCH(QString, picks);
    QFETCH(bool, right);
    QFETCH(QString, solved);

    FakeSoundSink sound;
    ScriptedRandom random(draws);
    TForm17 screen;
    Show(screen);
    Pick(&screen, "ComboBox1", menuIndex);
    // In test mode the mode button reads "テスト" and the lesson text in Label4 is cleared.
    Click(&screen, "CuteButton3");
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("テスト"));
    QVERIFY(LabelText(&screen, "Label4").isEmpty());
    QCOMPARE(screen.promptText(), QStringLiteral("「次へ」ボタンで進めてね！"));
    Click(&screen, "CuteButton4");

    QCOMPARE(random.reseeds, reseeds); // only the exact decimals reseed
    QCOMPARE(sound.last(), CueShown);
    QCOMPARE(Headings(screen), headings);
    // Label11 shows its vertical text only with the decimal headings, and it is empty for the
    // fraction layout.
    QCOMPARE(LabelText(&screen, "Label11"), headings == QStringLiteral("-千百十一一二三")
                                                ? QStringLiteral("小\n数\n点")
                                                : QString());
    QCOMPARE(Fraction(screen), question);
    QVERIFY(Find<QFrame>(&screen, "Shape1")->isVisible());
    QVERIFY(Button(screen, "CuteButton4")->isEnabled());

    // "ComboBox5=7" splits at '=' into the list name "ComboBox5" and the index 7. SkipEmptyParts
    // turns the empty picks of "only ◆" into no picks at all.
    for (const QString& pick : picks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Pick(&screen, pick.section(QLatin1Char('='), 0, 0), pick.section(QLatin1Char('='), 1).toInt());
        QCOMPARE(sound.last(), CuePick);
    }
    // The prompt is read before ◆ is sent, so the test can show that judging leaves it unchanged.
    const QString prompt = screen.promptText();
    // Index 0 of ComboBox2 acts as the ◆ that submits the answer.
    Pick(&screen, "ComboBox2", 0);

    QCOMPARE(LabelText(&screen, "Label10"), right ? QStringLiteral("○") : QStringLiteral("×"));
    QCOMPARE(sound.last(), right ? CueRight : CueWrong);
    QCOMPARE(Fraction(screen), solved);
    QCOMPARE(screen.promptText(), prompt); // the prompt stays as it was

    // The next problem clears the verdict and the picks.
    Click(&screen, "CuteButton4");
    QVERIFY(LabelText(&screen, "Label10").isEmpty());
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->itemIndex(), -1);
    // The next problem in the same sub-topic keeps the same list layout.
    QCOMPARE(Headings(screen), headings);
}

// The scripted draws {3, 124} give the 1.25 problem of menu index 3, as in the answer rows.
void FractionDecimalScreenTest::backToStudyMode()
{
    FakeSoundSink sound;
    ScriptedRandom random({3, 124});
    TForm17 screen;
    Show(screen);
    Pick(&screen, "ComboBox1", 3);
    Click(&screen, "CuteButton3");
    Click(&screen, "CuteButton4");

    // The mode button leaves the problem and the lesson stays hidden.
    Click(&screen, "CuteButton3");
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());
    QVERIFY(LabelText(&screen, "Label4").isEmpty());
    QVERIFY(Find<PickList>(&screen, "ComboBox2")->isHidden());
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));

    // A menu pick in test mode goes back to study mode with the lesson.
    Click(&screen, "CuteButton3");
    Click(&screen, "CuteButton4");
    Pick(&screen, "ComboBox1", 1);
    QCOMPARE(Button(screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(!Button(screen, "CuteButton4")->isEnabled());
    QVERIFY(Find<PickList>(&screen, "ComboBox10")->isHidden());
    QCOMPARE(Fraction(screen), QStringLiteral("||3|5|= 3 ÷ 5 = 0.6"));

    // Showing the screen again keeps the sub-topic.
    screen.close();
    // The screen is shown again after close(). The sub-topic is kept, so the mode button is
    // enabled at once, unlike the first showing, but the lesson text is not shown again.
    Show(screen);
    QCOMPARE(screen.subTopic(), 2);
    QVERIFY(LabelText(&screen, "Label4").isEmpty());
    QVERIFY(Button(screen, "CuteButton3")->isEnabled());
}

// QTEST_MAIN builds the application object that the widgets need before any test slot runs.
QTEST_MAIN(FractionDecimalScreenTest)
#include "test_fraction_decimal_screen.moc"
