// Tests of the start-up and the contents screen TForm1: its chapters and
// buttons, the start-up chime, the Help menu, and opening a topic screen.
#include "app/contents_screen.h"
#include "toolkit/cute_button.h"
#include "support/fake_sound_sink.h"
#include "app/help_window.h"
#include "toolkit/message_boxes.h"
#include "support/modal_driver.h"
#include "app/program.h"
#include "app/screen_registry.h"
#include "services/program_folder.h"
#include "services/sound_module.h"
#include "toolkit/pick_list.h"
#include "toolkit/topic_screen.h"
#include "support/widget_driver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

namespace {
// Whether a library whose file name contains name is mapped into this process.
bool LibraryLoaded(const QByteArray& name)
{
    // Reads the process's own memory map, which exists only on Linux; anywhere else the open fails
    // and the function reports the library as not loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    // A plain substring search over the whole map text, so a name such as "libQt6Multimedia"
    // matches whatever version suffix the mapped file carries.
    return maps.readAll().contains(name);
}
} // namespace

class ContentsScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void chaptersAndButtons_data();
    void chaptersAndButtons();
    void roundedJapaneseFaceIsUsed();
    void soundModuleLoadsOnlyAfterFirstPaint();
    void soundComesOnOneSecondAfterStart();
    void everyRegisteredScreenOpensFromItsButton_data();
    void everyRegisteredScreenOpensFromItsButton();
    void startUpMakesNoTopicScreen();
    void screenIsMadeSilentlyOnceAndKeepsItsState();
    void topicButtonOpensScreenAndBackReturns_data();
    void topicButtonOpensScreenAndBackReturns();
    void versionBox();
    void helpOpensAtContents();
    void missingHelpFileIsToldAndProgramGoesOn();
    void quitAsksFirst();
    void dataIsFoundBesideTheProgramFromAnyFolder();
};

void ContentsScreenTest::init()
{
    // Qt Test calls init before every test function, so each slot here starts from the built data
    // whatever an earlier slot set up.
    UseBuiltData();
}

void ContentsScreenTest::chaptersAndButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<bool>("drill");
    // Left-column buttons sit at x 234 and right-column ones at x 666. Within a column,
    // neighbouring buttons are 38 pixels apart (100 to 138), and the gap grows where buttons
    // between them or a chapter heading come in: button 6 at 214 and button 8 at 290 differ by 76.
    QTest::newRow("3") << 3 << "小数のしくみ" << QPoint(234, 100) << false;
    QTest::newRow("4") << 4 << "10倍、1/10など" << QPoint(234, 138) << false;
    QTest::newRow("6") << 6 << "かけ算のドリル" << QPoint(234, 214) << true;
    QTest::newRow("8") << 8 << "わり算のドリル" << QPoint(234, 290) << true;
    QTest::newRow("9") << 9 << "きまりとくふう" << QPoint(234, 344) << false;
    QTest::newRow("13") << 13 << "円の長さと面積" << QPoint(234, 528) << false;
    QTest::newRow("14") << 14 << "たし算とひき算" << QPoint(666, 100) << false;
    QTest::newRow("15") << 15 << "ドリル" << QPoint(666, 138) << true;
    QTest::newRow("17") << 17 << "ドリル" << QPoint(666, 230) << true;
    QTest::newRow("18") << 18 << "わり算と分数と小数" << QPoint(666, 284) << false;
}

void ContentsScreenTest::chaptersAndButtons()
{
    QFETCH(int, button);
    QFETCH(QString, caption);
    QFETCH(QPoint, place);
    QFETCH(bool, drill);
    Program program;
    TForm1* contents = program.contents();
    QCOMPARE(contents->objectName(), QStringLiteral("TForm1"));
    QCOMPARE(contents->size(), QSize(955, 716));
    QCOMPARE(LabelText(contents, "Label4"), QStringLiteral("もくじ"));
    QCOMPARE(LabelText(contents, "Label6"), QStringLiteral("１．小数"));
    QCOMPARE(LabelText(contents, "Label12"), QStringLiteral("７．分数と小数"));

    CuteButton* b = contents->topicButton(button);
    QVERIFY(b);
    QCOMPARE(b->objectName(), QStringLiteral("CuteButton%1").arg(button));
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry(), QRect(place, QSize(215, 30)));
    // Drill buttons have the blue face and every other topic button has the green one.
    QCOMPARE(b->faceColor(), drill ? QColor(166, 202, 240) : QColor(189, 232, 215));
    // A button is usable exactly when its screen exists.
    const QString screenName = QStringLiteral("TForm%1").arg(button == 15 ? 14 : button == 14 ? 13 : button - 1);
    // program.screen makes a screen on demand when it is registered, so this call can itself
    // create the screen it asks about.
    QCOMPARE(b->isEnabled(), program.screen(screenName) != nullptr);
    QVERIFY(program.screen(QStringLiteral("TForm3")));
    QVERIFY(contents->topicButton(4)->isEnabled());
}

void ContentsScreenTest::roundedJapaneseFaceIsUsed()
{
    Program program;
    auto* title = Find<QLabel>(program.contents(), "Label4");
    QVERIFY(title);
    const QFontInfo used(title->font());
    // Without the rounded face every Japanese glyph would fall back or show as a box.
    QCOMPARE(used.family(), QStringLiteral("MotoyaLMaru"));
    QCOMPARE(used.pixelSize(), 27);
}

void ContentsScreenTest::soundComesOnOneSecondAfterStart()
{
    // This test wants the sound to start off, so that the chime can be seen coming on only when
    // the timer fires.
    FakeSoundSink sound(false);
    Program program;
    QVERIFY(!SoundEnabled());
    QVERIFY(sound.played.isEmpty());
    QTimer* timer3 = program.contents()->soundTimer();
    QVERIFY(timer3->isActive());
    QCOMPARE(timer3->interval(), 1000);
    QCOMPARE(program.contents()->promptText(), QStringLiteral("「ボタン」を選んで はじめてね！"));

    // The timer's slot is called directly instead of waiting a second. It turns the sound on,
    // plays the start-up cue once and stops its own timer, so the chime cannot repeat.
    program.contents()->Timer3Timer();
    QVERIFY(SoundEnabled());
    QCOMPARE(sound.played, QList<int>{CueStartup});
    QVERIFY(!timer3->isActive());
}

void ContentsScreenTest::everyRegisteredScreenOpensFromItsButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("built");
    // There is one row for every button in the registration table, including buttons whose screen
    // has no maker. The row name joins the button number and the class name.
    for (const Chapter& chapter : Chapters())
        for (const TopicButton& row : chapter.buttons)
            QTest::addRow("%d %s", row.number, row.className)
                << row.number << QString::fromUtf8(row.caption) << QString::fromLatin1(row.className)
                << (row.make != nullptr);
}

// Every row of the registration table: its button carries the row's caption,
// can be pressed exactly when the row has a maker, and pressing it shows the
// row's screen.
void ContentsScreenTest::everyRegisteredScreenOpensFromItsButton()
{
    QFETCH(int, button);
    QFETCH(QString, caption);
    QFETCH(QString, className);
    QFETCH(bool, built);
    FakeSoundSink sound;
    Program program;
    program.show();
    CuteButton* b = program.contents()->topicButton(button);
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->isEnabled(), built);
    if (!built)
        return;

    QString shownName;
    // The click below does not return until the modal screen closes, so the handler has to be in
    // place first. The handler's "もくじへ" press is what ends the modal run.
    WhenModal([&](QWidget* screen) {
        shownName = screen->objectName();
        Click(screen, "CuteButton2");
    });
    Click(program.contents(), QStringLiteral("CuteButton%1").arg(button));
    QCOMPARE(shownName, className);
    // Once control comes back, the contents screen is showing again.
    QVERIFY(program.contents()->isVisible());
}

void ContentsScreenTest::soundModuleLoadsOnlyAfterFirstPaint()
{
    // No other test in this program loads the player module.
    QVERIFY2(!LibraryLoaded("libQt6Multimedia"), "the program links Qt Multimedia");
    FakeSoundSink before(false);
    {
        Program program;
        bool paintedBeforeLoad = false;
        // Runs at the first paint and records whether the sound module was still absent or had not
        // yet tried to load at that moment.
        QObject::connect(program.contents(), &TForm1::firstPainted, program.contents(),
                         [&] { paintedBeforeLoad = !program.sound() || !program.sound()->tried(); });
        program.loadSoundAfterFirstPaint();
        program.show();
        // Straight after show, before the event loop has run, nothing has been loaded yet.
        // QTRY_VERIFY below then spins the event loop until the load has been tried.
        QVERIFY(!program.sound()->tried());
        QVERIFY(!LibraryLoaded("libQt6Multimedia"));
        QTRY_VERIFY(program.sound()->tried());
        QVERIFY(paintedBeforeLoad);
        // A null sink means the player could not be made. The module's error string is printed as
        // the failure message.
        QVERIFY2(program.sound()->sink(), qPrintable(program.sound()->errorString()));
        QVERIFY(LibraryLoaded("libQt6Multimedia"));
    }
    // The program took its player down with it: a cue now has no sink.
    SoundCue(CueShown);
    // The sink made before the program existed must hear nothing from a cue sent after the program
    // is gone.
    QVERIFY(before.played.isEmpty());
}

void ContentsScreenTest::startUpMakesNoTopicScreen()
{
    Program program;
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(program.contents()));
    // Buttons 3 through 18 are checked, and none of them may have a screen made yet.
    for (int button = 3; button <= 18; ++button)
        QVERIFY2(!program.contents()->madeTopicScreen(button), qPrintable(QString::number(button)));
    QVERIFY(program.contents()->findChildren<TopicScreen*>().isEmpty());
}

void ContentsScreenTest::screenIsMadeSilentlyOnceAndKeepsItsState()
{
    FakeSoundSink sound;
    Program program;
    program.show();
    program.contents()->Timer3Timer(); // sound on
    // The sound is switched on first and the record is then cleared, so only cues asked for later
    // are counted.
    sound.clear();
    // Made on demand: its reset at creation asks for a cue, which stays unheard.
    TopicScreen* made = program.screen("TForm3");
    QVERIFY(made);
    QVERIFY(sound.played.isEmpty());
    QVERIFY(SoundEnabled());
    // Button 4 leads to TForm3, and the screen made above is the very object the contents screen
    // now holds for it.
    QCOMPARE(program.contents()->madeTopicScreen(4), made);

    // Open it, choose a sub-topic and go back; open it again: the same
    // screen, and the sub-topic is still chosen (test mode can be switched on).
    WhenModal([](QWidget* screen) {
        // The first visit picks sub-topic 1 and leaves with "もくじへ". The second visit only looks
        // around.
        Pick(screen, "ComboBox1", 1);
        Click(screen, "CuteButton2");
    });
    Click(program.contents(), "CuteButton4");
    bool modeUsable = false;
    QWidget* shown = nullptr;
    WhenModal([&](QWidget* screen) {
        shown = screen;
        modeUsable = Find<QWidget>(screen, "CuteButton3")->isEnabled();
        Click(screen, "CuteButton2");
    });
    Click(program.contents(), "CuteButton4");
    QCOMPARE(shown, made);
    QVERIFY(modeUsable);
    QCOMPARE(Find<PickList>(made, "ComboBox1")->itemIndex(), 1);
    // After two visits there is still exactly one topic screen, which shows the first one was
    // reused rather than remade.
    QCOMPARE(program.contents()->findChildren<TopicScreen*>().size(), 1);
}

void ContentsScreenTest::topicButtonOpensScreenAndBackReturns_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("もくじへ") << false;
    QTest::newRow("close box") << true;
}

void ContentsScreenTest::topicButtonOpensScreenAndBackReturns()
{
    QFETCH(bool, closeBox);
    FakeSoundSink sound;
    Program program;
    program.show();
    program.contents()->Timer3Timer(); // sound on
    QString shownName, shownPrompt;
    WhenModal([&](QWidget* screen) {
        shownName = screen->objectName();
        shownPrompt = static_cast<TopicScreen*>(screen)->promptText();
        if (closeBox)
            screen->close();
        else
            Click(screen, "CuteButton2");
    });
    Click(program.contents(), "CuteButton4");
    QCOMPARE(shownName, QStringLiteral("TForm3"));
    // The prompt is the one FormCreate sets each time the screen is shown.
    QCOMPARE(shownPrompt, QStringLiteral("「メニュー」を選んでね！"));
    QCOMPARE(sound.last(), CueShown);
    QVERIFY(!program.screen("TForm3")->isVisible());
    QVERIFY(program.contents()->isVisible());
}

void ContentsScreenTest::versionBox()
{
    Program program;
    QString text;
    AnswerNextBox("OkButton", &text);
    program.contents()->findChild<QAction*>("About1")->trigger();
    // The box text must match exactly, including the line break between the name and the version.
    QCOMPARE(text, QStringLiteral("Kazerumi\nVersion 1.1"));
}

void ContentsScreenTest::helpOpensAtContents()
{
    Program program;
    // The action is found by its object name exactly as it is spelled in the program.
    program.contents()->findChild<QAction*>("utorial1")->trigger();
    HelpWindow* help = program.contents()->helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    const QString text = help->browser()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("もくじ")));
    QVERIFY(text.contains(QStringLiteral("◆")));
    // The window is closed so it does not stay open past the end of the test.
    help->close();
}

void ContentsScreenTest::missingHelpFileIsToldAndProgramGoesOn()
{
    QTemporaryDir empty;
    // An empty temporary folder stands in for the program folder, so the help file cannot be found
    // there.
    SetProgramFolder(empty.path());
    Program program;
    program.show();
    QString text;
    AnswerNextBox("OkButton", &text);
    // The slot is called directly. The answer to the message box was arranged beforehand because
    // the box is modal and would block.
    program.contents()->utorial1Click();
    QVERIFY(text.contains(QStringLiteral("使い方")));
    QVERIFY(text.contains(QStringLiteral("Kazerumi.html")));
    // The help window object still exists, but it stays hidden.
    QVERIFY(!program.contents()->helpWindow()->isVisible());
    QVERIFY(program.contents()->isVisible());
}

void ContentsScreenTest::quitAsksFirst()
{
    int quits = 0;
    // The quit action is replaced by a counter, so answering "yes" does not end the test process.
    SetQuitAction([&quits] { ++quits; });
    Program program;
    program.show();
    // Answering "no" must leave the program running with the contents screen still visible.
    AnswerNextBox("NoButton");
    Click(program.contents(), "CuteButton2");
    QCOMPARE(quits, 0);
    QVERIFY(program.contents()->isVisible());
    AnswerNextBox("YesButton");
    Click(program.contents(), "CuteButton2");
    QCOMPARE(quits, 1);
}

void ContentsScreenTest::dataIsFoundBesideTheProgramFromAnyFolder()
{
    // Clearing the folder makes ProgramFolder work the folder out for itself instead of using one
    // set by an earlier slot.
    SetProgramFolder(QString());
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QString folder = ProgramFolder();
    // The current folder is restored before comparing, so a failing QCOMPARE cannot leave later
    // tests in the temporary folder.
    QDir::setCurrent(before);
    // The expected result is the executable's own folder with a trailing slash, whatever the
    // current folder was.
    QCOMPARE(folder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

QTEST_MAIN(ContentsScreenTest)
#include "test_contents_screen.moc"
