// Tests of the figure screens TForm10, TForm11 and TForm12, driven through
// their widgets as a child uses them, with the pictures the build drew.
#include "screens/figures/figure_screen.h"
#include "services/program_folder.h"
#include "support/fake_sound_sink.h"
#include "support/modal_driver.h"
#include "support/widget_driver.h"
#include "toolkit/picture_loader.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Drives the figure screens TForm10, TForm11 and TForm12 the way a child would, by clicking,
// picking and entering digits into named widgets through the driver helpers. Each check then reads
// back the screen's prompt, which buttons are enabled, the picture shown, the explanation and the
// last cue that FakeSoundSink recorded. A screen is built from its name by MakeScreen and opened
// with OpenScreen or OpenTestMode before anything else is done to it. CheckPromptCanBeFollowed
// runs after prompt changes to confirm that the prompt never points at a control the child cannot
// use. The tests share the data folder, which initTestCase sets once; the missing-picture test
// moves it and restores it on exit.
const QString kMenuPrompt = QStringLiteral("「メニュー」を選んでね！");
const QString kNextPrompt = QStringLiteral("「次へ」ボタンで進めてね！");
const QString kAnswerPrompt = QStringLiteral("「答え」ボタンをおしてね！");
const QString kDigitsPrompt = QStringLiteral("答えを大きい位から順に選んでね！");
const QString kMemoPrompt = QStringLiteral("もう一度「ポイント」ボタンを おせば消えるよ！");

// Any name other than TForm10 or TForm11 builds a TForm12, so a misspelled row name silently tests
// TForm12.
std::unique_ptr<FigureScreen> MakeScreen(const QString& name)
{
    if (name == QLatin1String("TForm10"))
        return std::make_unique<TForm10>();
    if (name == QLatin1String("TForm11"))
        return std::make_unique<TForm11>();
    return std::make_unique<TForm12>();
}

// Place lists run from the highest place to the lowest, ending at ComboBox2. TForm12 has four
// places and the others have three, so 5024 on TForm12 spreads as 5, 0, 2, 4 over ComboBox5 down
// to ComboBox2.
QStringList PlaceLists(const FigureScreen& screen)
{
    return screen.objectName() == QLatin1String("TForm12")
        ? QStringList{"ComboBox5", "ComboBox4", "ComboBox3", "ComboBox2"}
        : QStringList{"ComboBox4", "ComboBox3", "ComboBox2"};
}

// A widget that cannot be found counts as disabled, so a misnamed widget makes every !Enabled
// check pass.
bool Enabled(const QObject* screen, const QString& name)
{
    auto* widget = Find<QWidget>(screen, name);
    return widget && widget->isEnabled();
}

// A prompt that names a button names one the child can press.
void CheckPromptCanBeFollowed(const FigureScreen& screen)
{
    // The checks key on the button names in brackets. The digits prompt needs ComboBox2, the last
    // place list, to be visible.
    const QString prompt = screen.promptText();
    if (prompt.contains(QStringLiteral("「次へ」")))
        QVERIFY2(Enabled(&screen, "CuteButton4"), qPrintable(prompt));
    if (prompt.contains(QStringLiteral("「答え」")))
        QVERIFY2(Enabled(&screen, "CuteButton5"), qPrintable(prompt));
    if (prompt == kDigitsPrompt)
        QVERIFY(Find<QWidget>(&screen, "ComboBox2")->isVisible());
}
} // namespace

class FigureScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPictureLoadsAndFits();
    void studyExampleShowsItsAnswer_data();
    void studyExampleShowsItsAnswer();
    void testProblemsComeInOrderAndWrap_data();
    void testProblemsComeInOrderAndWrap();
    void wrongAnswerCanBeCorrected_data();
    void wrongAnswerCanBeCorrected();
    void modeButtonNeverLeavesTheChildStuck();
    void memoBringsBackThePromptBeforeIt();
    void missingPictureIsReportedAndTheScreenGoesOn();
};

// Runs once before all tests. The missing-picture test calls UseBuiltData again on exit, so later
// tests still find the pictures.
void FigureScreenTest::initTestCase()
{
    UseBuiltData();
}

void FigureScreenTest::everyPictureLoadsAndFits()
{
    // Every drawing must load from PictureFolder and fit within 200x150, the size that the shown
    // Image2 pixmap is compared against.
    for (const FigureDrawing& drawing : FigureDrawings()) {
        const QImage image(PictureFolder() + drawing.file);
        QVERIFY2(!image.isNull(), qPrintable(drawing.file));
        QVERIFY2(image.width() <= 200 && image.height() <= 150, qPrintable(drawing.file));
    }
}

// afterAnswer is the picture shown once 答え is pressed and may be the same file as picture;
// lastLine is the final line of the explanation.
void FigureScreenTest::studyExampleShowsItsAnswer_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("afterAnswer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("quadrilateral") << "TForm10" << 1 << "sikaku1.bmp" << "sikaku1A.bmp"
                                   << "次の図形の ？°を求める。" << "答えは 50°";
    QTest::newRow("trapezoid") << "TForm11" << 2 << "msdai.bmp" << "msdai.bmp" << "次の図形の面積を求める。"
                               << "(5 + 9) x 6 ÷ 2 = 42　　　答え　42c㎡";
    QTest::newRow("other shapes") << "TForm11" << 4 << "msso.bmp" << "mssoA.bmp" << "次の図形の面積を求める。"
                                  << "答え　75c㎡";
    QTest::newRow("circle length") << "TForm12" << 0 << "en.bmp" << "en.bmp" << "次の円の円周を求める。"
                                   << "6 x 3.14 = 18.84　　　答え　18.84cm";
}

void FigureScreenTest::studyExampleShowsItsAnswer()
{
    QFETCH(QString, screen);
    QFETCH(int, menu);
    QFETCH(QString, picture);
    QFETCH(QString, afterAnswer);
    QFETCH(QString, question);
    QFETCH(QString, lastLine);
    FakeSoundSink sound;
    // Walks the study flow: the menu prompt, then picking a sub-topic, then 次へ, then 答え, then 次へ
    // again.
    std::unique_ptr<FigureScreen> s = MakeScreen(screen);
    OpenScreen(*s);
    QCOMPARE(s->promptText(), kMenuPrompt);
    QVERIFY(!Enabled(s.get(), "CuteButton4")); // nothing to show before a sub-topic

    // Selects index menu in ComboBox1, the sub-topic list, which enables 次へ.
    Pick(s.get(), "ComboBox1", menu);
    QCOMPARE(sound.last(), int(CuePick));
    QCOMPARE(s->promptText(), kNextPrompt);
    QVERIFY(!Enabled(s.get(), "CuteButton5"));

    Click(s.get(), "CuteButton4");
    QCOMPARE(sound.last(), int(CueNewProblem));
    QCOMPARE(LabelText(s.get(), "Label4"), question);
    QCOMPARE(s->pictureShown(), picture);
    auto* image = Find<QLabel>(s.get(), "Image2");
    QVERIFY(image->isVisible());
    QCOMPARE(image->pixmap().size(), QSize(200, 150));
    QVERIFY(s->explanation().isEmpty());
    QCOMPARE(s->promptText(), kAnswerPrompt);
    CheckPromptCanBeFollowed(*s);
    // While the example waits for 答え, 次へ stays off, and study mode shows no digit lists.
    QVERIFY(!Enabled(s.get(), "CuteButton4"));
    QVERIFY(!Find<QWidget>(s.get(), "ComboBox2")->isVisible());

    Click(s.get(), "CuteButton5");
    QCOMPARE(sound.last(), int(CueShown));
    QCOMPARE(s->pictureShown(), afterAnswer);
    QVERIFY(image->isVisible());
    // Label5 holds the explanation as HTML, so the expected line is escaped before it is searched
    // for.
    QCOMPARE(s->explanation().split(QLatin1Char('\n')).last(), lastLine);
    QVERIFY(LabelText(s.get(), "Label5").contains(lastLine.toHtmlEscaped()));
    QVERIFY(!Enabled(s.get(), "CuteButton5"));
    QCOMPARE(s->promptText(), kMenuPrompt);

    // "次へ" in study mode shows the same example again.
    Click(s.get(), "CuteButton4");
    // Study mode does not advance, so the problem number stays 1.
    QCOMPARE(s->problemNumber(), 1);
    QCOMPARE(s->pictureShown(), picture);
    QVERIFY(s->explanation().isEmpty());
}

void FigureScreenTest::testProblemsComeInOrderAndWrap_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("menu");
    QTest::addColumn<QList<qint64>>("answers");
    QTest::addColumn<QStringList>("pictures"); // as shown once judged
    QTest::newRow("triangles") << "TForm10" << 0 << QList<qint64>{70, 40, 70, 60, 150, 70}
                               << QStringList{"sankaku2.bmp", "sankaku3.bmp", "sankaku4.bmp", "sankaku5.bmp",
                                              "sankaku6A.bmp", "sankaku2.bmp"};
    QTest::newRow("trapezoid") << "TForm11" << 2 << QList<qint64>{57, 57} << QStringList{"msdai1.bmp", "msdai1.bmp"};
    QTest::newRow("other shapes") << "TForm11" << 4 << QList<qint64>{35, 16, 35}
                                  << QStringList{"msso1A.bmp", "msso2.bmp", "msso1A.bmp"};
    QTest::newRow("circle areas") << "TForm12" << 1 << QList<qint64>{5024, 2826, 7693, 2826, 5024}
                                  << QStringList{"en2.bmp", "en.bmp", "hanen.bmp", "sihanen.bmp", "en2.bmp"};
    QTest::newRow("circle lengths") << "TForm12" << 0 << QList<qint64>{2198, 2512, 3598, 2142, 2198}
                                    << QStringList{"en7.bmp", "en1.bmp", "hanen.bmp", "sihanen.bmp", "en7.bmp"};
}

void FigureScreenTest::testProblemsComeInOrderAndWrap()
{
    QFETCH(QString, screen);
    QFETCH(int, menu);
    QFETCH(QList<qint64>, answers);
    QFETCH(QStringList, pictures);
    FakeSoundSink sound;
    std::unique_ptr<FigureScreen> s = MakeScreen(screen);
    // OpenTestMode opens the screen on sub-topic menu and switches it into test mode, which the
    // mode button's text テスト confirms.
    OpenTestMode(*s, menu);
    QCOMPARE(Find<QPushButton>(s.get(), "CuteButton3")->text(), QStringLiteral("テスト"));
    QCOMPARE(s->promptText(), kNextPrompt);
    CheckPromptCanBeFollowed(*s);

    for (int i = 0; i < answers.size(); ++i) {
        Click(s.get(), "CuteButton4");
        QCOMPARE(s->answer(), answers.at(i));
        QCOMPARE(s->promptText(), kDigitsPrompt);
        QVERIFY(!Enabled(s.get(), "CuteButton4"));
        QVERIFY(LabelText(s.get(), "Label6").isEmpty());
        // Only TForm12 shows the decimal-point label between its places.
        if (s->objectName() == QLatin1String("TForm12"))
            QCOMPARE(LabelText(s.get(), "Label7"), QStringLiteral("小\n数\n点"));
        // Places above the answer's leading digit stay unpicked and count 0,
        // whatever the problem before needed there.
        EnterDigits(s.get(), PlaceLists(*s), answers.at(i));
        QCOMPARE(LabelText(s.get(), "Label6"), QStringLiteral("○"));
        QCOMPARE(sound.last(), int(CueRight));
        QCOMPARE(s->pictureShown(), pictures.at(i));
        QVERIFY(!s->explanation().isEmpty());
        QCOMPARE(s->promptText(), kNextPrompt);
        CheckPromptCanBeFollowed(*s);
    }
}

// wrong is entered first, and then the place list named by list is corrected to digit. For
// example, on TForm10 80 becomes 70 by picking 7 in ComboBox3, the tens place.
void FigureScreenTest::wrongAnswerCanBeCorrected_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("menu");
    QTest::addColumn<qint64>("wrong");
    QTest::addColumn<QString>("list");  // the higher place corrected
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("lastDigit"); // the last place, right all along
    QTest::newRow("angle 70 entered 80") << "TForm10" << 0 << qint64(80) << "ComboBox3" << 7 << 0;
    // On TForm11 ComboBox4 is the hundreds place, so picking 1 there turns 212 into 112.
    QTest::newRow("area 112 entered 212") << "TForm11" << 0 << qint64(212) << "ComboBox4" << 1 << 2;
    // On TForm12 2178 spreads as 2, 1, 7, 8 over ComboBox5 to ComboBox2, and 9 in ComboBox3 makes
    // it 2198.
    QTest::newRow("21.98 entered 21.78") << "TForm12" << 0 << qint64(2178) << "ComboBox3" << 9 << 8;
}

void FigureScreenTest::wrongAnswerCanBeCorrected()
{
    QFETCH(QString, screen);
    QFETCH(int, menu);
    QFETCH(qint64, wrong);
    QFETCH(QString, list);
    QFETCH(int, digit);
    QFETCH(int, lastDigit);
    FakeSoundSink sound;
    std::unique_ptr<FigureScreen> s = MakeScreen(screen);
    OpenTestMode(*s, menu);
    Click(s.get(), "CuteButton4");

    EnterDigits(s.get(), PlaceLists(*s), wrong);
    QCOMPARE(LabelText(s.get(), "Label6"), QStringLiteral("×"));
    QCOMPARE(sound.last(), int(CueWrong));
    // The explanation with the right answer shows even after a wrong one.
    QVERIFY(s->explanation().contains(QStringLiteral("答え")));
    // 次へ is enabled after a wrong answer, so the child may move on instead of correcting it.
    QVERIFY(Enabled(s.get(), "CuteButton4"));

    Pick(s.get(), list, digit);
    QCOMPARE(sound.last(), int(CuePick));
    // Correcting a higher place alone leaves the mark unchanged; as the next step shows, picking
    // the last place judges again.
    QCOMPARE(LabelText(s.get(), "Label6"), QStringLiteral("×"));
    // The last place already holds the right digit: picking it again judges.
    Pick(s.get(), "ComboBox2", lastDigit);
    QCOMPARE(LabelText(s.get(), "Label6"), QStringLiteral("○"));
    QCOMPARE(sound.last(), int(CueRight));
}

void FigureScreenTest::modeButtonNeverLeavesTheChildStuck()
{
    FakeSoundSink sound;
    // The mode button is CuteButton3. mode() reads 1 in study and 2 in test, as the checks below
    // show.
    TForm10 screen;
    OpenScreen(screen);
    QVERIFY(!Enabled(&screen, "CuteButton3")); // no test mode before a sub-topic
    OpenTestMode(screen, 0);
    Click(&screen, "CuteButton4");
    QVERIFY(!Enabled(&screen, "CuteButton4")); // a problem is open

    // Back to study mode from the unanswered problem: "次へ" shows the example.
    Click(&screen, "CuteButton3");
    // Leaving an unanswered test problem plays the shown cue and hides the digit lists and the
    // picture.
    QCOMPARE(sound.last(), int(CueShown));
    QCOMPARE(screen.mode(), 1);
    QCOMPARE(Find<QPushButton>(&screen, "CuteButton3")->text(), QStringLiteral("べんきょう"));
    QVERIFY(Enabled(&screen, "CuteButton4"));
    QVERIFY(!Enabled(&screen, "CuteButton5"));
    QVERIFY(!Find<QWidget>(&screen, "ComboBox2")->isVisible());
    QVERIFY(!Find<QWidget>(&screen, "Image2")->isVisible());
    QCOMPARE(screen.promptText(), kNextPrompt);

    // Into test mode while the example waits for "答え": the prompt follows.
    Click(&screen, "CuteButton4");
    QCOMPARE(screen.promptText(), kAnswerPrompt);
    Click(&screen, "CuteButton3");
    QCOMPARE(screen.mode(), 2);
    QCOMPARE(screen.promptText(), kNextPrompt);
    CheckPromptCanBeFollowed(screen);
    Click(&screen, "CuteButton4");
    // Switching modes starts over at problem 1, whose triangle answer is 70 as in the first
    // triangles row.
    QCOMPARE(screen.problemNumber(), 1); // the mode button starts the list again
    QCOMPARE(screen.answer(), 70);
}

void FigureScreenTest::memoBringsBackThePromptBeforeIt()
{
    FakeSoundSink sound;
    // CuteButton6 toggles Memo1. Hiding it restores the prompt that stood before, unless an answer
    // was judged while it was open.
    TForm11 screen;
    OpenScreen(screen);
    auto* memo = Find<QPlainTextEdit>(&screen, "Memo1");
    QVERIFY(memo->isHidden());

    // Before a sub-topic: hiding the memo asks for the menu again, not for
    // the disabled "次へ".
    Click(&screen, "CuteButton6");
    QVERIFY(memo->isVisible());
    // The memo sits at y 144, and its scroll range of 0 shows it is tall enough for its text.
    QCOMPARE(memo->y(), 144);
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0); // every line shows at once
    QCOMPARE(screen.promptText(), kMemoPrompt);
    QCOMPARE(sound.last(), int(CueMemoShown));
    Click(&screen, "CuteButton6");
    QVERIFY(memo->isHidden());
    QCOMPARE(screen.promptText(), kMenuPrompt);
    // Hiding the memo plays the new-problem cue rather than a memo cue.
    QCOMPARE(sound.last(), int(CueNewProblem));

    // While the example waits for "答え".
    Pick(&screen, "ComboBox1", 0);
    Click(&screen, "CuteButton4");
    Click(&screen, "CuteButton6");
    Click(&screen, "CuteButton6");
    QCOMPARE(screen.promptText(), kAnswerPrompt);
    CheckPromptCanBeFollowed(screen);

    // During an open test problem; "次へ" hides a memo left open.
    Click(&screen, "CuteButton3");
    Click(&screen, "CuteButton4");
    Click(&screen, "CuteButton6");
    Click(&screen, "CuteButton6");
    QCOMPARE(screen.promptText(), kDigitsPrompt);
    Click(&screen, "CuteButton6");
    // 112 is the answer to TForm11's first problem on sub-topic 0. The memo is open when 次へ is
    // clicked, and clicking 次へ closes it.
    EnterDigits(&screen, PlaceLists(screen), 112);
    Click(&screen, "CuteButton4");
    QVERIFY(memo->isHidden());

    // An answer judged while the memo is up leaves its own prompt standing.
    Click(&screen, "CuteButton6");
    // The digits are judged while the memo is up, so hiding the memo brings up the 次へ prompt
    // instead of the digits prompt saved when it opened.
    EnterDigits(&screen, PlaceLists(screen), 24);
    Click(&screen, "CuteButton6");
    QCOMPARE(screen.promptText(), kNextPrompt);
    CheckPromptCanBeFollowed(screen);
}

void FigureScreenTest::missingPictureIsReportedAndTheScreenGoesOn()
{
    FakeSoundSink sound;
    QTemporaryDir empty;
    SetProgramFolder(empty.path());
    // The deleter runs UseBuiltData however the test returns, including an early return from a
    // failed check, so later tests load pictures again.
    const std::unique_ptr<void, void (*)(void*)> restore(&sound, [](void*) { UseBuiltData(); });
    TForm12 screen;
    OpenScreen(screen);
    Pick(&screen, "ComboBox1", 0);

    QString text;
    // The reply to the modal box is armed before the click that raises it, and the box's text is
    // captured into text.
    AnswerNextBox(QStringLiteral("OkButton"), &text);
    Click(&screen, "CuteButton4");
    QVERIFY2(text.contains(QStringLiteral("en.bmp")), qPrintable(text));
    QVERIFY(!QApplication::activeModalWidget()); // one box, answered
    // With the picture missing, Image2 stays hidden while the question still shows.
    QVERIFY(!Find<QWidget>(&screen, "Image2")->isVisible());
    QCOMPARE(LabelText(&screen, "Label4"), QStringLiteral("次の円の円周を求める。"));

    // The lesson goes on without the picture.
    Click(&screen, "CuteButton5");
    QVERIFY(screen.explanation().startsWith(QStringLiteral("円周は「直径 x 3.14」なので、")));
    QVERIFY(Enabled(&screen, "CuteButton4"));
}

// QTEST_MAIN creates the QApplication that the widget screens need.
QTEST_MAIN(FigureScreenTest)
#include "test_figure_screen.moc"
