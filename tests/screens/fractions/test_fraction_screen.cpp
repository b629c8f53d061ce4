// Tests of TForm13 driven through its widgets by objectName, as a child uses it.
#include "screens/fractions/fraction_screen.h"
#include "support/fake_sound_sink.h"
#include "support/scripted_random.h"
#include "support/widget_driver.h"
#include "toolkit/pick_list.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Shown whenever the screen waits for an entry in test mode: right after the problem opens, and
// again when the memo is hidden before any answer.
const QString kEntryPrompt =
    QStringLiteral("左から整数、分母、分子の順に選んで、最後に◆を\nクリックしてね！　０は飛ばしていいよ。");
// This follows an entry judged right. Its wording differs from kNextPrompt, so each comparison
// pins down which state the screen is in.
const QString kJudgedPrompt = QStringLiteral("「つぎへ」ボタンで すすめてね！");
const QString kNextPrompt = QStringLiteral("「次へ」ボタンで進めてね！");

// Draws that make each problem of the tests.
const QList<int> k31Minus13 = {0, 1, 0, 2, 0, 2}; // sub-topic 4: 3 1/5 - 1 3/5
const QList<int> kQuarterSum = {0, 1, 0, 2};      // sub-topic 1: 1/4 + 3/4
// The sum comes to a whole number, so the board answer has no bar; wholeNumberEntries uses it for
// an entry made of the whole part alone.
const QList<int> kHalvesSum = {0, 1, 1, 1};       // sub-topic 1: 2/4 + 2/4
const QList<int> kThirdsSum = {0, 0, 0, 1, 0};    // sub-topic 2: 1 2/3 + 1 1/3

// Looks the widget up by objectName and reads only isEnabled, not visibility, so a hidden button
// can still count as enabled.
bool Enabled(const TForm13& screen, const QString& name)
{
    return Find<QWidget>(&screen, name)->isEnabled();
}

// A slot as it reads: whole part, numerator and denominator, the bar as "|".
QString Slot(const TForm13& screen, int first, int shape)
{
    // A hidden bar gives an empty part. The following simplified() then drops it, so a whole
    // number reads as "1", not "1 |".
    const bool bar = Find<QFrame>(&screen, QStringLiteral("Shape%1").arg(shape))->isVisible();
    // The parts are joined with spaces and then simplified, which collapses the empty ones. For
    // example "3", "1", "|", "5" reads "3 1 | 5".
    return QStringList{LabelText(&screen, QStringLiteral("Label%1").arg(first)),
                       LabelText(&screen, QStringLiteral("Label%1").arg(first + 1)), bar ? "|" : "",
                       LabelText(&screen, QStringLiteral("Label%1").arg(first + 2))}
        .join(QLatin1Char(' '))
        .simplified();
}

// Slot n uses labels 3n+1 to 3n+3 and Shape n, so slot 7 starts at Label22 as in boardPlaces. Slot
// 12 breaks the pattern and starts at Label49.
QString Slot(const TForm13& screen, int slot)
{
    return Slot(screen, slot == 12 ? 49 : 3 * slot + 1, slot);
}

// FormCreate comes before show, and the menu pick enables the buttons. CuteButton3 then switches
// to test mode when requested, and CuteButton4 ("次へ") draws the first problem.
void Open(TForm13& screen, int menuIndex, bool test)
{
    screen.FormCreate();
    screen.show();
    // Waits for the window to be exposed so the following picks and clicks reach widgets that are
    // on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    Pick(&screen, "ComboBox1", menuIndex);
    if (test)
        Click(&screen, "CuteButton3");
    Click(&screen, "CuteButton4");
}

// Picks an entry as a child would, leaving zero places unpicked, then "◆".
void Enter(TForm13& screen, int whole, int denominator, int numerator)
{
    // Zero places are skipped the way a child would skip them. Each digit is passed as the list
    // index, so Enter(2, 5, 6) picks ComboBox6 2, ComboBox4 5 and ComboBox2 6.
    if (whole > 0)
        Pick(&screen, "ComboBox6", whole);
    if (denominator >= 10)
        Pick(&screen, "ComboBox5", denominator / 10);
    if (denominator > 0)
        Pick(&screen, "ComboBox4", denominator % 10);
    if (numerator >= 10)
        Pick(&screen, "ComboBox3", numerator / 10);
    if (numerator > 0)
        Pick(&screen, "ComboBox2", numerator % 10);
    // Picking item 0 of ComboBox7, the "◆" list, submits whatever has been picked.
    Pick(&screen, "ComboBox7", 0);
}
} // namespace

class FractionScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void nothingToPractiseBeforeTheMenu();
    void boardPlaces_data();
    void boardPlaces();
    void studyProblemToWorkedSolution();
    void testEntryWithBorrowing();
    void wholeNumberEntries_data();
    void wholeNumberEntries();
    void keyPointMemo();
};

void FractionScreenTest::nothingToPractiseBeforeTheMenu()
{
    FakeSoundSink sound;
    TForm13 screen;
    // Without a menu pick, "次へ", the mode button and "答え" all start disabled.
    screen.FormCreate();
    QCOMPARE(screen.promptText(), QStringLiteral("「メニュー」を選んでね！"));
    QVERIFY(!Enabled(screen, "CuteButton4"));
    QVERIFY(!Enabled(screen, "CuteButton3"));
    QVERIFY(!Enabled(screen, "CuteButton5"));
    // sound.last() holds only the most recent cue, so each check sees the cue of the step just
    // taken.
    QCOMPARE(sound.last(), int(CueShown));

    // Picking a menu item enables "次へ" and the mode button, and switches the prompt to
    // kNextPrompt.
    Pick(&screen, "ComboBox1", 0);
    QVERIFY(Enabled(screen, "CuteButton4"));
    QVERIFY(Enabled(screen, "CuteButton3"));
    QCOMPARE(screen.promptText(), kNextPrompt);
    QCOMPARE(sound.last(), int(CuePick));
}

void FractionScreenTest::boardPlaces_data()
{
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("barTop");

    // Rows of the board lie 96 px apart (bar tops 212, 308, 404). Slot 12 sits apart from them, at
    // 468 after "答え".
    QTest::newRow("slot 1") << "Label4" << "Shape1" << 94 << 212;
    QTest::newRow("slot 6") << "Label19" << "Shape6" << 674 << 212;
    QTest::newRow("slot 7 under slot 3") << "Label22" << "Shape7" << 326 << 308;
    QTest::newRow("slot 11") << "Label34" << "Shape11" << 558 << 404;
    QTest::newRow("slot 12 after 答え") << "Label49" << "Shape12" << 222 << 468;
}

void FractionScreenTest::boardPlaces()
{
    QFETCH(QString, whole);
    QFETCH(QString, bar);
    QFETCH(int, left);
    QFETCH(int, barTop);

    TForm13 screen;
    QWidget* wholeLabel = Find<QWidget>(&screen, whole);
    QWidget* barShape = Find<QWidget>(&screen, bar);
    // mapTo(&screen) measures from the screen's origin whatever the parent widgets are, so nesting
    // changes do not move the expected numbers.
    QCOMPARE(wholeLabel->mapTo(&screen, QPoint(0, 0)).x(), left);
    QCOMPARE(barShape->mapTo(&screen, QPoint(0, 0)).y(), barTop);
    QCOMPARE(barShape->size(), QSize(46, 2));
    // The whole part stands centred on the bar, left of it.
    const QRect wholeRect(wholeLabel->mapTo(&screen, QPoint(0, 0)), wholeLabel->size());
    // The bar is 2 px high, so the whole part's centre may sit one pixel off its top.
    QVERIFY(qAbs(wholeRect.center().y() - barTop) <= 1);
    QVERIFY(wholeRect.right() < barShape->mapTo(&screen, QPoint(0, 0)).x());
}

void FractionScreenTest::studyProblemToWorkedSolution()
{
    FakeSoundSink sound;
    ScriptedRandom random(k31Minus13);
    TForm13 screen;
    // Menu index 3 without test mode opens sub-topic 4 in study mode, where "答え" shows the
    // solution.
    Open(screen, 3, false);

    // The screen reseeds its random source once while opening the problem, and the scripted draws
    // still produce the listed problem.
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(Slot(screen, 1), QStringLiteral("3 1 | 5"));
    QCOMPARE(LabelText(&screen, "Label37"), QStringLiteral("-"));
    QCOMPARE(Slot(screen, 2), QStringLiteral("1 3 | 5"));
    QCOMPARE(LabelText(&screen, "Label38"), QStringLiteral("="));
    QCOMPARE(LabelText(&screen, "Label47"), QStringLiteral("ひかれる分数（整数）を ひき算ができる形に\n変える。"));
    QVERIFY(Enabled(screen, "CuteButton5"));
    QVERIFY(!Enabled(screen, "CuteButton4"));
    QCOMPARE(screen.promptText(), QStringLiteral("「答え」ボタンを おしてね！"));
    QCOMPARE(sound.last(), int(CueNewProblem));

    // "答え" writes the borrow step. 3 1/5 becomes 2 6/5, since one whole is 5/5 and 1 + 5 = 6. Then
    // 2 6/5 − 1 3/5 = 1 3/5 goes in slot 7.
    Click(&screen, "CuteButton5");
    QCOMPARE(Slot(screen, 3), QStringLiteral("2 6 | 5"));
    QCOMPARE(LabelText(&screen, "Label39"), QStringLiteral("-"));
    QCOMPARE(Slot(screen, 4), QStringLiteral("1 3 | 5"));
    QCOMPARE(LabelText(&screen, "Label42"), QStringLiteral("="));
    QCOMPARE(Slot(screen, 7), QStringLiteral("1 3 | 5"));
    QCOMPARE(LabelText(&screen, "Label47"), FractionExplanation(6) + FractionExplanation(7));
    // In study mode the answer slot after "答え：" stays hidden, unlike the test run, which shows it.
    QVERIFY(!Find<QWidget>(&screen, "Label49")->isVisible());
    QVERIFY(Enabled(screen, "CuteButton4"));
    QVERIFY(!Enabled(screen, "CuteButton5"));
    QCOMPARE(screen.promptText(), kNextPrompt);
    QCOMPARE(sound.last(), int(CueShown));
}

void FractionScreenTest::testEntryWithBorrowing()
{
    FakeSoundSink sound;
    ScriptedRandom random(k31Minus13);
    TForm13 screen;
    Open(screen, 3, true);

    QCOMPARE(LabelText(&screen, "Label47"), QStringLiteral("ひかれる分数（整数）を ひき算ができる形に\n変えてね！"));
    // In test mode the first entry goes to slot 3, where the minuend is rewritten.
    QCOMPARE(screen.entrySlot(), 3);
    QCOMPARE(screen.promptText(), kEntryPrompt);
    QVERIFY(!Enabled(screen, "CuteButton4"));
    QVERIFY(Find<QWidget>(&screen, "ComboBox7")->isVisible());

    // The first operand rewritten: 2 6/5, not judged.
    Enter(screen, 2, 5, 6);
    QCOMPARE(Slot(screen, 3), QStringLiteral("2 6 | 5"));
    QCOMPARE(LabelText(&screen, "Label39"), QStringLiteral("-"));
    QCOMPARE(Slot(screen, 4), QStringLiteral("1 3 | 5"));
    QCOMPARE(LabelText(&screen, "Label42"), QStringLiteral("="));
    QCOMPARE(LabelText(&screen, "Label47"), QString());
    QCOMPARE(LabelText(&screen, "Label48"), QString());
    // The rewrite is not judged: entry moves on to slot 7, and every list is cleared to index -1
    // for the next entry.
    QCOMPARE(screen.entrySlot(), 7);
    QCOMPARE(Find<PickList>(&screen, "ComboBox6")->itemIndex(), -1);
    QCOMPARE(Find<PickList>(&screen, "ComboBox7")->itemIndex(), -1);
    QCOMPARE(sound.last(), int(CuePick));

    // 2 6/5 − 1 3/5 = 1 3/5 is judged right, and the answer is copied into slot 12.
    Enter(screen, 1, 5, 3);
    QCOMPARE(Slot(screen, 7), QStringLiteral("1 3 | 5"));
    QCOMPARE(LabelText(&screen, "Label48"), QStringLiteral("○"));
    QCOMPARE(sound.last(), int(CueRight));
    QCOMPARE(LabelText(&screen, "Label47"), QStringLiteral("答え："));
    QVERIFY(Find<QWidget>(&screen, "Label49")->isVisible());
    QCOMPARE(Slot(screen, 12), QStringLiteral("1 3 | 5"));
    QVERIFY(Enabled(screen, "CuteButton4"));
    QCOMPARE(screen.promptText(), kJudgedPrompt);
}

void FractionScreenTest::wholeNumberEntries_data()
{
    QTest::addColumn<int>("menuIndex");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("entry"); // whole, denominator, numerator
    QTest::addColumn<QString>("answer");

    // 1/4 + 3/4 makes 4/4. An entry of whole 1 with denominator 4 and no numerator counts as the
    // whole number 1.
    QTest::newRow("1/4 + 3/4 as 1 with denominator 4") << 0 << kQuarterSum << QList<int>{1, 4, 0} << "1";
    QTest::newRow("2/4 + 2/4 as 1 alone") << 0 << kHalvesSum << QList<int>{1, 0, 0} << "1";
    // 1 2/3 + 1 1/3 makes 2 3/3. The entry 3 over 3 with no numerator counts as 3.
    QTest::newRow("1 2/3 + 1 1/3 as 3 with denominator 3") << 1 << kThirdsSum << QList<int>{3, 3, 0} << "3";
}

void FractionScreenTest::wholeNumberEntries()
{
    QFETCH(int, menuIndex);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, entry);
    QFETCH(QString, answer);

    FakeSoundSink sound;
    ScriptedRandom random(draws);
    TForm13 screen;
    Open(screen, menuIndex, true);
    Enter(screen, entry[0], entry[1], entry[2]);

    // A right whole number is judged at once, not sent to the improper step.
    QCOMPARE(Slot(screen, 3), answer);
    // Label42 stays empty: no "=" is set up for a further step, because the answer is settled at
    // slot 3.
    QCOMPARE(LabelText(&screen, "Label42"), QString());
    QCOMPARE(LabelText(&screen, "Label48"), QStringLiteral("○"));
    QCOMPARE(sound.last(), int(CueRight));
    QCOMPARE(Slot(screen, 12), answer);
    // With no fraction, slot 12 hides its bar, which is why Slot reads just the whole number.
    QVERIFY(Find<QFrame>(&screen, "Shape12")->isHidden());
}

void FractionScreenTest::keyPointMemo()
{
    FakeSoundSink sound;
    ScriptedRandom random(kQuarterSum);
    TForm13 screen;
    Open(screen, 0, true);
    auto* memo = Find<QPlainTextEdit>(&screen, "Memo1");
    Click(&screen, "CuteButton6");
    QVERIFY(memo->isVisible());
    // The memo opens at y 164 with 14 lines of text.
    QCOMPARE(memo->y(), 164);
    QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')).size(), 14);
    QCOMPARE(screen.promptText(), QStringLiteral("もう一度「ポイント」ボタンを おせば消えるよ！"));
    // Hidden again while the problem waits for its answer ("次へ" disabled):
    // the entry prompt comes back, not one that points at "次へ".
    Click(&screen, "CuteButton6");
    QVERIFY(memo->isHidden());
    QVERIFY(!Enabled(screen, "CuteButton4"));
    QCOMPARE(screen.promptText(), kEntryPrompt);

    // "答え" used in study mode while the memo is shown: hiding it then
    // points at "次へ", which "答え" enabled.
    Click(&screen, "CuteButton3");
    Click(&screen, "CuteButton4");
    Click(&screen, "CuteButton6");
    // "答え" is pressed while the memo is still shown. It disables itself and enables "次へ", which
    // the prompt names once the memo is hidden.
    Click(&screen, "CuteButton5");
    Click(&screen, "CuteButton6");
    QVERIFY(!Enabled(screen, "CuteButton5"));
    QCOMPARE(screen.promptText(), kNextPrompt);
}

// QTEST_MAIN builds an application object because the tests create widgets.
QTEST_MAIN(FractionScreenTest)
#include "test_fraction_screen.moc"
