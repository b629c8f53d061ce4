// Tests of TForm6 driven through its widgets by objectName, as a child uses it.
#include "screens/division/division_screen.h"
#include "support/fake_sound_sink.h"
#include "support/scripted_random.h"
#include "support/widget_driver.h"
#include "toolkit/pick_list.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Drives the division screen TForm6 the way a child uses it, finding each widget by its
// objectName. FormCreate and show come first, then a sub-topic from ComboBox1, then CuteButton3
// for test mode if wanted, and CuteButton4 starts a problem whose numbers follow a ScriptedRandom
// list of draws. In the walkthrough tests, CuteButton5 steps through the worked division, and each
// press is checked against the button caption, the last cue in FakeSoundSink and the labels. In
// test mode the child picks the quotient's digits in ComboBox6 and enters the difference rows
// through ComboBox5, ComboBox4 and ComboBox3, while ComboBox2 answers the decimal-point and places
// questions. Each test builds its sound sink and random script before the screen, and sound.last()
// and the expected numbers depend on them.
const QString kNextPrompt = QStringLiteral("「次へ」ボタンで進めてね！");
// The prompt a walkthrough shows while steps remain, checked right after the start.
const QString kStepPrompt = QStringLiteral("「ステップ」ボタンで進めてね！");

// Scripted draws: kind, branch, then the digits of divisor and quotient, then
// the remainder draw where the sub-topic adds one.
const QList<int> k28By4 = {0, 0, 2, 5};       // kind 1: d 4, q 7
const QList<int> k29By4 = {0, 0, 2, 5, 0};    // the same with remainder 1
const QList<int> k07By2 = {0, 0, 0, 2};       // kind 6: d 2, q 35
const QList<int> k141By4 = {0, 0, 1, 2, 0};   // kind 6: d 4, q 35, remainder 1
const QList<int> k42By4 = {2, 0, 1, 0, 0};    // kind 8: d 4, q 105
const QList<int> k315By3 = {4, 0, 1, 0, 0, 4}; // kind 5: d 3, q 105

// Looks the widget up again on every call, so the result reflects the latest pick or click.
bool Enabled(const TForm6& screen, const QString& name)
{
    return Find<QWidget>(&screen, name)->isEnabled();
}

QString Caption(const TForm6& screen, const QString& name)
{
    return Find<QPushButton>(&screen, name)->text();
}

// The sub-topic is 1-based and the list index is 0-based, so sub-topic 1 picks row 0. The mode
// button is pressed before the start button. A failed QVERIFY returns only from this helper.
void StartProblem(TForm6& screen, int subTopic, bool test)
{
    screen.FormCreate();
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    Pick(&screen, "ComboBox1", subTopic - 1);
    if (test)
        Click(&screen, "CuteButton3");
    Click(&screen, "CuteButton4");
}

// A whole number from the place lists "百", "十", "一".
void EnterNumber(TForm6& screen, int n)
{
    // Higher places are picked only when n reaches them, and the ones list is always picked last.
    // For example, 28 picks 2 in ComboBox4 and then 8 in ComboBox3, 105 picks 1, 0 and 5, and 0
    // picks only the ones list.
    if (n >= 100)
        Pick(&screen, "ComboBox5", n / 100);
    if (n >= 10)
        Pick(&screen, "ComboBox4", n / 10 % 10);
    Pick(&screen, "ComboBox3", n % 10);
}

// The quotient as picked from "商": digits and "・".
void EnterQuotient(TForm6& screen, const QString& text)
{
    // The point is index 10, after the ten digits, so "0.35" picks 0, 10, 3 and 5.
    for (QChar c : text)
        Pick(&screen, "ComboBox6", c == u'.' ? 10 : c.digitValue());
}

// The right edge of the text of Label9 up to and including its character `column`.
int DividendRight(const TForm6& screen, const QString& dividendText, int column)
{
    const QLabel* dividend = Find<QLabel>(&screen, "Label9");
    // Adds the font's advance of the first column+1 characters to the label's x, so this expected
    // edge treats Label9's text as starting at its left edge.
    return dividend->x() + QFontMetrics(dividend->font()).horizontalAdvance(dividendText.left(column + 1));
}

int RightEdge(const TForm6& screen, const QString& name)
{
    // geometry().right() is the last pixel column inside the widget, so +1 gives the edge just
    // past it, comparable with DividendRight.
    return Find<QWidget>(&screen, name)->geometry().right() + 1;
}
} // namespace

class DivisionScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { UseBuiltData(); }
    void beforeAMenuPickNothingCanStart();
    void walkthrough_data();
    void walkthrough();
    void testEntry_data();
    void testEntry();
    void cancelKeepsTheProblem_data();
    void cancelKeepsTheProblem();
    void zeroInTheMiddleThroughTheLists();
    void roundedAnswer();
    void menuPickEndsAProblem();
    void keyPointMemo();
};

// Checks that without a menu pick the start, mode and step buttons are all off and the menu prompt
// shows. After a pick, calling FormCreate again keeps that pick, so start is on and the mode
// button reads べんきょう.
void DivisionScreenTest::beforeAMenuPickNothingCanStart()
{
    FakeSoundSink sound;
    TForm6 screen;
    screen.FormCreate();
    QVERIFY(!Enabled(screen, "CuteButton4"));
    QVERIFY(!Enabled(screen, "CuteButton3"));
    QVERIFY(!Enabled(screen, "CuteButton5"));
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));
    QCOMPARE(sound.last(), int(CueShown));
    // Shown again later, the chosen sub-topic still stands.
    Pick(&screen, "ComboBox1", 1);
    screen.FormCreate();
    QVERIFY(Enabled(screen, "CuteButton4"));
    QCOMPARE(Caption(screen, "CuteButton3"), QStringLiteral("べんきょう"));
}

void DivisionScreenTest::walkthrough_data()
{
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("captions"); // after each press
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("lastRow");
    // Index within the dividend text of the character that the last difference row must end under.
    QTest::addColumn<int>("lastRowColumn");
    QTest::addColumn<QString>("answerLine");

    // Each caption names the next step, so the last press wraps back to ステップ１. Sub-topics 2, 4, 6
    // and 7 take four presses and the others take three.
    const QStringList three = {"ステップ２", "ステップ３", "ステップ１"};
    const QStringList four = {"ステップ２", "ステップ３", "ステップ４", "ステップ１"};
    QTest::newRow("1: 2.8 ÷ 4") << 1 << k28By4 << three << "0.7" << "2.8" << "0" << 2 << "2.8 ÷ 4 = 0.7";
    QTest::newRow("1: 31.5 ÷ 3") << 1 << k315By3 << three << "10.5" << "31.5" << "0" << 3 << "31.5 ÷ 3 = 10.5";
    QTest::newRow("2: 2.9 ÷ 4") << 2 << k29By4 << four << "0.7" << "2.9" << "0.1" << 2
                                << "2.9 ÷ 4 = 0.7 あまり 0.1";
    QTest::newRow("3: 0.7 ÷ 2") << 3 << k07By2 << three << "0.35" << "0.70" << "0" << 3 << "0.7 ÷ 2 = 0.35";
    // The quotient is worked to 0.35 and the line shows it rounded with ≒. The leftover 1 stands
    // under column 3, the final 1 of "1.41".
    QTest::newRow("4: 1.41 ÷ 4") << 4 << k141By4 << four << "0.35" << "1.41" << "1" << 3 << "1.41 ÷ 4 ≒ 0.4";
    // Dividing by 0.4 shifts the point, so the dividend text shows both points as "2.8." and the
    // quotient is a whole 7.
    QTest::newRow("5: 2.8 ÷ 0.4") << 5 << k28By4 << three << "7" << "2.8." << "0" << 2 << "2.8 ÷ 0.4 = 7";
    QTest::newRow("6: 2.9 ÷ 0.4") << 6 << k29By4 << four << "7" << "2.9." << "0.1" << 2
                                  << "2.9 ÷ 0.4 = 7 あまり 0.1";
    // Reaching 3.5 needs a trailing 0, so the dividend reads "0.7.0" and the last row stands under
    // column 4.
    QTest::newRow("7: 0.7 ÷ 0.2") << 7 << k07By2 << four << "3.5" << "0.7.0" << "0" << 4 << "0.7 ÷ 0.2 = 3.5";
}

void DivisionScreenTest::walkthrough()
{
    QFETCH(int, subTopic);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, captions);
    QFETCH(QString, quotient);
    QFETCH(QString, dividend);
    QFETCH(QString, lastRow);
    QFETCH(int, lastRowColumn);
    QFETCH(QString, answerLine);

    FakeSoundSink sound;
    ScriptedRandom random(draws);
    TForm6 screen;
    StartProblem(screen, subTopic, false);
    QCOMPARE(Caption(screen, "CuteButton5"), QStringLiteral("ステップ１"));
    QCOMPARE(screen.promptText(), kStepPrompt);
    QVERIFY(!Enabled(screen, "CuteButton4"));
    // Only the last press shows 終わり in Label5 and plays CueShown; every earlier press plays
    // CuePick.
    for (int i = 0; i < captions.size(); ++i) {
        Click(&screen, "CuteButton5");
        QCOMPARE(Caption(screen, "CuteButton5"), captions.at(i));
        const bool last = i == captions.size() - 1;
        QCOMPARE(LabelText(&screen, "Label5").contains(QStringLiteral("終わり")), last);
        QCOMPARE(sound.last(), int(last ? CueShown : CuePick));
    }
    QCOMPARE(LabelText(&screen, "Label4"), answerLine);
    QCOMPARE(LabelText(&screen, "Label7"), quotient);
    QCOMPARE(LabelText(&screen, "Label9"), dividend);
    QVERIFY(!Enabled(screen, "CuteButton5"));
    QVERIFY(Enabled(screen, "CuteButton4"));
    QCOMPARE(screen.promptText(), kNextPrompt);

    // The last difference row stands right-aligned under its dividend digit.
    QString lastName;
    // Scans Label15 down to Label10 and keeps the first label with text, the highest-numbered
    // filled row.
    for (int i = 15; i >= 10 && lastName.isEmpty(); --i)
        if (!LabelText(&screen, QStringLiteral("Label%1").arg(i)).isEmpty())
            lastName = QStringLiteral("Label%1").arg(i);
    QCOMPARE(LabelText(&screen, lastName), lastRow);
    QCOMPARE(RightEdge(screen, lastName), DividendRight(screen, dividend, lastRowColumn));
    // Step 5 is never offered: the button is off until the next problem.
    Click(&screen, "CuteButton5");
    // An unchanged Label4 shows the click on the disabled step button had no effect.
    QCOMPARE(LabelText(&screen, "Label4"), answerLine);
}

void DivisionScreenTest::testEntry_data()
{
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("point");  // the point question's pick, -1 without one
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("places"); // the remainder's places, -1 without
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("answerLine");

    // rows lists each difference row as a whole number for EnterNumber. In test mode the answer
    // line separates あまり with a full-width space, unlike the walkthrough lines.
    QTest::newRow("2.8 ÷ 4 right") << 1 << k28By4 << -1 << "0.7" << QList<int>{28, 0} << -1 << true
                                   << "2.8 ÷ 4 = 0.7";
    QTest::newRow("2.9 ÷ 4 right") << 2 << k29By4 << -1 << "0.7" << QList<int>{28, 1} << 1 << true
                                   << "2.9 ÷ 4 = 0.7　あまり 0.1";
    // Choosing 0 places for a remainder of 0.1 gives ×, while the shown answer line stays the same
    // as for a right entry.
    QTest::newRow("2.9 ÷ 4 remainder without its point")
        << 2 << k29By4 << -1 << "0.7" << QList<int>{28, 1} << 0 << false << "2.9 ÷ 4 = 0.7　あまり 0.1";
    // Rows 27 and 1 are wrong, yet ○ is expected. The next case gets × from quotient 0.8, with
    // rows that fit that quotient.
    QTest::newRow("2.8 ÷ 4 a wrong row alone") << 1 << k28By4 << -1 << "0.7" << QList<int>{27, 1} << -1 << true
                                               << "2.8 ÷ 4 = 0.7";
    QTest::newRow("2.8 ÷ 4 quotient 0.8") << 1 << k28By4 << -1 << "0.8" << QList<int>{32, 0} << -1 << false
                                          << "2.8 ÷ 4 = 0.7";
    QTest::newRow("2.9 ÷ 0.4 right") << 6 << k29By4 << 0 << "7" << QList<int>{28, 1} << 1 << true
                                     << "2.9 ÷ 0.4 = 7　あまり 0.1";
    // After the point shift this is 7 ÷ 2: 3 × 2 = 6, 7 − 6 = 1 becomes 10, then 5 × 2 = 10 leaves
    // 0, giving rows 6, 10, 10 and 0.
    QTest::newRow("0.7 ÷ 0.2 right") << 7 << k07By2 << 0 << "3.5" << QList<int>{6, 10, 10, 0} << -1 << true
                                     << "0.7 ÷ 0.2 = 3.5";
}

void DivisionScreenTest::testEntry()
{
    QFETCH(int, subTopic);
    QFETCH(QList<int>, draws);
    QFETCH(int, point);
    QFETCH(QString, quotient);
    QFETCH(QList<int>, rows);
    QFETCH(int, places);
    QFETCH(bool, right);
    QFETCH(QString, answerLine);

    FakeSoundSink sound;
    ScriptedRandom random(draws);
    TForm6 screen;
    StartProblem(screen, subTopic, true);
    QCOMPARE(Caption(screen, "CuteButton5"), QStringLiteral("キャンセル"));
    QVERIFY(Find<QWidget>(&screen, "Image3")->isVisible());
    // When dividing by a decimal, ComboBox2 asks the point question first and ComboBox6 stays off
    // until it is answered; after that Image5 shows.
    if (point >= 0) {
        QVERIFY(Enabled(screen, "ComboBox2"));
        QVERIFY(!Enabled(screen, "ComboBox6"));
        Pick(&screen, "ComboBox2", point);
        QVERIFY(Find<QWidget>(&screen, "Image5")->isVisible());
    }
    // The quotient's digits up to the first row, the rows, and the rest.
    int row = 0;
    // After each quotient character, rows go in while the place lists are on and the quotient list
    // is off. The bound on rows ends the inner loop even if the screen keeps waiting. For "0.7", 0
    // and the point leave the quotient list open, and 7 hands over to rows 28 and 0.
    for (QChar c : quotient) {
        Pick(&screen, "ComboBox6", c == u'.' ? 10 : c.digitValue());
        while (row < rows.size() && Enabled(screen, "ComboBox3") && !Enabled(screen, "ComboBox6"))
            EnterNumber(screen, rows.at(row++));
    }
    if (places >= 0) {
        // Only sub-topics with a remainder ask for its decimal places after the rows.
        QCOMPARE(screen.promptText(), QStringLiteral("あまりの小数点以下の けた数を選んでね！"));
        Pick(&screen, "ComboBox2", places);
    }
    QCOMPARE(LabelText(&screen, "Label6"), right ? QStringLiteral("○") : QStringLiteral("×"));
    // The verdict in Label6 and the cue agree: CueRight for ○ and CueWrong for ×.
    QCOMPARE(sound.last(), int(right ? CueRight : CueWrong));
    QCOMPARE(LabelText(&screen, "Label4"), answerLine);
    QVERIFY(Enabled(screen, "CuteButton4"));
    QCOMPARE(screen.promptText(), kNextPrompt);
    // After the verdict no list takes a pick.
    for (const char* name : {"ComboBox6", "ComboBox5", "ComboBox4", "ComboBox3", "ComboBox2"})
        QVERIFY(!Enabled(screen, name));
}

void DivisionScreenTest::cancelKeepsTheProblem_data()
{
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("answerLine");
    QTest::newRow("2.9 ÷ 4") << 2 << -1 << "0.7" << "2.9 ÷ 4 = 0.7　あまり 0.1";
    QTest::newRow("2.9 ÷ 0.4") << 6 << 0 << "7" << "2.9 ÷ 0.4 = 7　あまり 0.1";
}

void DivisionScreenTest::cancelKeepsTheProblem()
{
    QFETCH(int, subTopic);
    QFETCH(int, point);
    QFETCH(QString, quotient);
    QFETCH(QString, answerLine);
    FakeSoundSink sound;
    ScriptedRandom random(k29By4);
    TForm6 screen;
    StartProblem(screen, subTopic, true);
    // Saved before any entry so that each cancel can be checked against the untouched problem
    // line.
    const QString problemLine = LabelText(&screen, "Label4");
    // A start, then "キャンセル" twice: the same problem is entered again from the start.
    if (point >= 0)
        Pick(&screen, "ComboBox2", point);
    EnterQuotient(screen, quotient);
    EnterNumber(screen, 28);
    for (int i = 0; i < 2; ++i) {
        Click(&screen, "CuteButton5");
        // Each cancel plays CuePick, keeps the problem and empties the quotient and first row. The
        // second press, made with nothing entered, is expected to behave the same.
        QCOMPARE(sound.last(), int(CuePick));
        QCOMPARE(LabelText(&screen, "Label4"), problemLine);
        QVERIFY(LabelText(&screen, "Label10").isEmpty());
        QVERIFY(LabelText(&screen, "Label7").isEmpty());
    }
    if (point >= 0)
        Pick(&screen, "ComboBox2", point);
    else
        QCOMPARE(screen.promptText(), DivisionEntry::kCancelPrompt);
    EnterQuotient(screen, quotient);
    EnterNumber(screen, 28);
    // The remainder row 1 goes in, then ComboBox2's pick of 1 place makes it 0.1.
    EnterNumber(screen, 1);
    Pick(&screen, "ComboBox2", 1);
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("○"));
    QCOMPARE(LabelText(&screen, "Label4"), answerLine);
    // The remainder row label shows the remainder with its decimal point restored.
    QCOMPARE(LabelText(&screen, "Label11"), QStringLiteral("0.1"));
}

// Checks 4.2 ÷ 4 = 1.05, a zero in the middle of the quotient. Quotient 1 and row 4 make the
// dividend gain a 0 and read 4.20. Then row 2, the point and quotient digit 0 move the arrow to
// Row2, and entering 0 leaves Label11 showing 20 under column 3 of "4.20".
void DivisionScreenTest::zeroInTheMiddleThroughTheLists()
{
    FakeSoundSink sound;
    ScriptedRandom random(k42By4);
    TForm6 screen;
    StartProblem(screen, 3, true);
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("4.2 ÷ 4 = ?"));
    Pick(&screen, "ComboBox6", 1);
    EnterNumber(screen, 4);
    QCOMPARE(LabelText(&screen, "Label9"), QStringLiteral("4.20"));
    EnterNumber(screen, 2);
    Pick(&screen, "ComboBox6", 10);
    Pick(&screen, "ComboBox6", 0);
    QCOMPARE(Find<QWidget>(&screen, "Image3")->y(), ArrowTop(ArrowTarget::Row2));
    EnterNumber(screen, 0);
    QCOMPARE(LabelText(&screen, "Label11"), QStringLiteral("20"));
    QCOMPARE(RightEdge(screen, "Label11"), DividendRight(screen, "4.20", 3));
    Pick(&screen, "ComboBox6", 5);
    EnterNumber(screen, 20);
    EnterNumber(screen, 0);
    QCOMPARE(LabelText(&screen, "Label7"), QStringLiteral("1.05"));
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("○"));
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("4.2 ÷ 4 = 1.05"));
}

void DivisionScreenTest::roundedAnswer()
{
    FakeSoundSink sound;
    ScriptedRandom random(k141By4);
    TForm6 screen;
    StartProblem(screen, 4, true);
    QCOMPARE(LabelText(&screen, "Label9"), QStringLiteral("1.41"));
    // Checks 1.41 ÷ 4: quotient 0.3 with rows 12 and 21, then digit 5 with rows 20 and 1, leaving
    // the prompt for the rounded figure.
    EnterQuotient(screen, QStringLiteral("0.3"));
    EnterNumber(screen, 12);
    EnterNumber(screen, 21);
    Pick(&screen, "ComboBox6", 5);
    EnterNumber(screen, 20);
    EnterNumber(screen, 1);
    QCOMPARE(screen.promptText(), QStringLiteral("がい数の数字と小数点以下のけた数を\n選んでね！（2.5 であれば、25 と 1）"));
    // Following the prompt's rule, digit 4 with one decimal place is 0.4, which Label18 then
    // shows.
    Pick(&screen, "ComboBox3", 4);
    Pick(&screen, "ComboBox2", 0); // no places: nothing happens
    QVERIFY(LabelText(&screen, "Label6").isEmpty());
    Pick(&screen, "ComboBox2", 1);
    QCOMPARE(LabelText(&screen, "Label18"), QStringLiteral("0.4"));
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("○"));
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("1.41 ÷ 4 ≒ 0.4"));
}

// Checks that a menu pick in the middle of a test ends the problem. The mode returns to study, the
// problem and dividend labels clear, the quotient list hides and the step button is off. Label16
// stays empty until start shows the new sub-topic's note.
void DivisionScreenTest::menuPickEndsAProblem()
{
    FakeSoundSink sound;
    ScriptedRandom random(k28By4);
    TForm6 screen;
    StartProblem(screen, 1, true);
    Pick(&screen, "ComboBox1", 2);
    QCOMPARE(Caption(screen, "CuteButton3"), QStringLiteral("べんきょう"));
    QVERIFY(LabelText(&screen, "Label4").isEmpty());
    QVERIFY(LabelText(&screen, "Label9").isEmpty());
    QVERIFY(!Find<QWidget>(&screen, "ComboBox6")->isVisible());
    QVERIFY(!Enabled(screen, "CuteButton5"));
    QCOMPARE(LabelText(&screen, "Label16"), QString());
    Click(&screen, "CuteButton4");
    QCOMPARE(LabelText(&screen, "Label16"), QStringLiteral("わり切れるまで計算をつづける。"));
}

// CuteButton6 toggles Memo1: the first click shows the 計算のポイント text with CueMemoShown, and the
// second hides it and restores the next-problem prompt.
void DivisionScreenTest::keyPointMemo()
{
    FakeSoundSink sound;
    TForm6 screen;
    screen.FormCreate();
    screen.show();
    Pick(&screen, "ComboBox1", 0);
    Click(&screen, "CuteButton6");
    auto* memo = Find<QPlainTextEdit>(&screen, "Memo1");
    QVERIFY(memo->isVisible());
    QVERIFY(memo->toPlainText().contains(QStringLiteral("【計算のポイント】")));
    QCOMPARE(sound.last(), int(CueMemoShown));
    Click(&screen, "CuteButton6");
    QVERIFY(!memo->isVisible());
    QCOMPARE(screen.promptText(), kNextPrompt);
}

QTEST_MAIN(DivisionScreenTest)
#include "test_division_screen.moc"
