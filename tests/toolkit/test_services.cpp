// Tests of the screen services: sound cues, the prompt blink, the status-bar
// clock, the quit confirmation and the pick list.
#include "support/fake_sound_sink.h"
#include "toolkit/message_boxes.h"
#include "support/modal_driver.h"
#include "toolkit/pick_list.h"
#include "toolkit/prompt_blinker.h"
#include "toolkit/screen_clock.h"
#include "toolkit/speaker_off_mark.h"
#include "toolkit/topic_screen.h"
#include "services/sound_module.h"
#include "support/widget_driver.h"

#include "services/program_folder.h"

#include <QLabel>
#include <QApplication>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QTest>
#include <QTimer>

// Under QTEST_MAIN each private slot runs as one test; a slot with a _data partner runs once for
// each row that partner adds.
class ServicesTest : public QObject
{
    Q_OBJECT
private slots:
    void cuesAreSilentUntilSoundIsOn();
    void laterCueCutsOffEarlier();
    void cueOutsideTableReplaysLastFile();
    void playerWithoutDeviceOrFilesIsSilent();
    void speakerMarkShowsWhileSoundIsUnavailable();
    void missingPlayerModuleLeavesProgramSilent();
    void cueFileNames_data();
    void cueFileNames();

    void blinkHidesOnceAndEndsShown();
    void blinkRestartedWhileRunning();

    void clockText_data();
    void clockText();

    void confirmQuit_data();
    void confirmQuit();

    void pickListFiresOnlyOnChangedUserPick();
    void pickListCanSignalTheSamePickAgain();
    void pickListClickOutsideRowsPicksNothing_data();
    void pickListClickOutsideRowsPicksNothing();
    void pickListPaintsPickAndGreysWhenDisabled();
    void pickListWithFewerRowsScrollsToItem();
};

void ServicesTest::cuesAreSilentUntilSoundIsOn()
{
    // While sound is off, the sink made with false records nothing for the first two cues.
    FakeSoundSink sink(false);
    SoundCue(12);
    SoundCue(17);
    QVERIFY(sink.played.isEmpty());
    SetSoundEnabled(true);
    SoundCue(16);
    // Cue 16 reaches the sink as CueStartup, and the list holds only that cue, so the cues sent
    // while sound was off were dropped rather than held back.
    QCOMPARE(sink.played, QList<int>{CueStartup});
}

void ServicesTest::laterCueCutsOffEarlier()
{
    FakeSoundSink sink;
    SoundCue(12);
    // The count is taken after the first cue, so only the stop caused by the second cue is
    // measured.
    const int stopsBefore = sink.stops;
    SoundCue(11);
    // Cue 12 is played as CueShown and cue 11 as CueNewProblem.
    QCOMPARE(sink.played, (QList<int>{CueShown, CueNewProblem}));
    // The second cue stopped the first before it started.
    QCOMPARE(sink.stops, stopsBefore + 1);
}

void ServicesTest::cueOutsideTableReplaysLastFile()
{
    FakeSoundSink sink;
    SoundCue(14);
    SoundCue(0);
    SoundCue(21);
    // Cue 14 plays CueRight. Cues 0 and 21 lie outside the table, so each replays the last file
    // played, which is also CueRight.
    QCOMPARE(sink.played, (QList<int>{CueRight, CueRight, CueRight}));
}

void ServicesTest::playerWithoutDeviceOrFilesIsSilent()
{
    // The real player from its module, with no cue files at all and (on CI)
    // no audio output: every cue still returns at once, with no box and no error.
    QTemporaryDir empty;
    // This sink is in place before the module loads; the checks below show that the module's
    // player replaces it while the module exists.
    FakeSoundSink before;
    {
        // Availability is forced on first, so the later check that it is off can only come from
        // the load.
        SetSoundAvailable(true);
        // The second folder is the empty temporary one, so the player finds no cue files.
        SoundModule module(QStringLiteral(KAZERUMI_DATA_DIR), empty.path());
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        // Without cue files (and, on CI, without an audio output) the
        // screens are told that nothing can be heard.
        QVERIFY(!SoundIsAvailable());
        QVERIFY(module.sink());
        QVERIFY(module.load()); // a second load keeps the one player
        // Every cue in the table, then the out-of-range cue 0, is sent while the module's player
        // is the sink.
        for (int cue = 1; cue <= kCueCount; ++cue)
            SoundCue(cue);
        SoundCue(0);
        // The cues went to the module's player, not to the sink before it.
        QVERIFY(before.played.isEmpty());
    }
    // The module took its player away as it ended: these cues have no sink
    // and must not reach the deleted player.
    SoundCue(14);
    SoundCue(0);
    QVERIFY(before.played.isEmpty());
    // The load turned availability off; it is turned back on so the tests that follow start with
    // sound available.
    SetSoundAvailable(true);
}

void ServicesTest::missingPlayerModuleLeavesProgramSilent()
{
    QTemporaryDir empty;
    // This sink is in place before the failed load, which must leave it there.
    FakeSoundSink previous;
    {
        // Both folders are empty, so load finds no module and reports an error.
        SoundModule module(empty.path(), empty.path());
        QVERIFY(!module.load());
        QVERIFY(!module.sink());
        QVERIFY(!module.errorString().isEmpty());
        // tried() is true after a failed attempt as well.
        QVERIFY(module.tried());
        QVERIFY(!SoundIsAvailable());
        // A failed load leaves whatever sink there was in place.
        SoundCue(12);
        QCOMPARE(previous.played, QList<int>{12});
    }
    // After the failed module is destroyed, the earlier sink still receives cues: a module that
    // never loaded removes nothing as it ends.
    SoundCue(13);
    QCOMPARE(previous.played, (QList<int>{12, 13}));
    SetSoundAvailable(true);
}

namespace {
// A TopicScreen whose FormCreate adds nothing, so only what the base screen builds (status bar,
// clock panel, speaker mark) is on it.
class PlainScreen : public TopicScreen
{
public:
    PlainScreen() : TopicScreen(Frame{QStringLiteral("TFormTest"), QStringLiteral("test")}) {}
    void FormCreate() override {}
};
} // namespace

void ServicesTest::speakerMarkShowsWhileSoundIsUnavailable()
{
    // Availability is set explicitly because earlier tests change it.
    SetSoundAvailable(true);
    PlainScreen screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* mark = Find<SpeakerOffMark>(&screen, QStringLiteral("SpeakerOffMark"));
    QVERIFY(mark);
    QVERIFY(screen.statusBar()->isAncestorOf(mark));
    QVERIFY(!mark->isVisible());
    auto* clockPanel = Find<QLabel>(&screen, QStringLiteral("StatusPanel1"));
    QVERIFY(clockPanel);
    // The clock panel's place is recorded while the mark is hidden, so it can be compared once the
    // mark shows.
    const QRect clockPlace = clockPanel->geometry();

    // Turning sound off shows the mark on an existing screen at once, without the screen being
    // shown again.
    SetSoundAvailable(false);
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->toolTip(), QStringLiteral("音が出ません: スピーカーが見つかりません"));
    // The mark takes no room: the clock stays where it was.
    QCOMPARE(clockPanel->geometry(), clockPlace);
    // The mark is drawn (not an empty box) on the status bar.
    const QImage drawn = mark->grab().toImage();
    // A pixel inside the mark is compared with the top-left corner; a difference shows that
    // something is drawn there.
    QVERIFY(drawn.pixelColor(drawn.width() * 3 / 16, drawn.height() / 2) != drawn.pixelColor(0, 0));

    // A screen made while sound is unavailable shows the mark from the start.
    PlainScreen later;
    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    QVERIFY(Find<SpeakerOffMark>(&later, QStringLiteral("SpeakerOffMark"))->isVisible());

    // Turning sound back on hides the mark on both screens, the one made before the change and the
    // one made after it.
    SetSoundAvailable(true);
    QVERIFY(!mark->isVisible());
    QVERIFY(!Find<SpeakerOffMark>(&later, QStringLiteral("SpeakerOffMark"))->isVisible());
}

void ServicesTest::cueFileNames_data()
{
    QTest::addColumn<int>("cue");
    QTest::addColumn<QString>("file");
    // Cues 1 to 10 and 20 use numbered files, and cues 11, 13, 14, 16 and 19 use named files. Cues
    // 0 and 21 lie outside the table and give an empty name.
    QTest::newRow("1") << 1 << "oto/1.wav";
    QTest::newRow("10") << 10 << "oto/10.wav";
    QTest::newRow("11") << 11 << "oto/pipo.wav";
    QTest::newRow("13") << 13 << "oto/bubuu.wav";
    QTest::newRow("14") << 14 << "oto/pinpon.wav";
    QTest::newRow("16") << 16 << "oto/charararan.wav";
    QTest::newRow("19") << 19 << "oto/chararan.wav";
    QTest::newRow("20") << 20 << "oto/20.wav";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("21") << 21 << "";
}

void ServicesTest::cueFileNames()
{
    QFETCH(int, cue);
    QFETCH(QString, file);
    QCOMPARE(CueFileName(cue), file);
}

void ServicesTest::blinkHidesOnceAndEndsShown()
{
    QWidget window;
    auto* label = new QLabel(&window);
    // The prompt stays shown for 500 ms between blinks; the tests call Timer2Timer directly, so no
    // real time passes.
    PromptBlinker blinker(label, 500, &window);
    window.show();

    blinker.start(QStringLiteral("「メニュー」を選んでね！"));
    // start sets the prompt text and runs the timer at the shown interval.
    QCOMPARE(label->text(), QStringLiteral("「メニュー」を選んでね！"));
    QVERIFY(blinker.blinkTimer()->isActive());
    QCOMPARE(blinker.blinkTimer()->interval(), 500);

    blinker.Timer2Timer(); // 1: hidden for 50 ms
    QVERIFY(label->isHidden());
    QCOMPARE(blinker.blinkTimer()->interval(), 50);
    blinker.Timer2Timer(); // 2: shown again for 500 ms
    QVERIFY(!label->isHidden());
    QCOMPARE(blinker.blinkTimer()->interval(), 500);
    blinker.Timer2Timer(); // 3: stopped, still shown
    QVERIFY(!blinker.blinkTimer()->isActive());
    QVERIFY(!label->isHidden());
}

void ServicesTest::blinkRestartedWhileRunning()
{
    QWidget window;
    auto* label = new QLabel(&window);
    PromptBlinker blinker(label, 1000, &window);
    window.show();

    blinker.start(QStringLiteral("a"));
    // The first two ticks hide the prompt, then show it; the restart comes halfway through the
    // blink.
    blinker.Timer2Timer();
    blinker.Timer2Timer();
    blinker.start(QStringLiteral("b"));
    // The restart resets the tick count, so the three ticks that follow again hide the prompt,
    // show it, and stop.
    QCOMPARE(blinker.count(), 0);
    QVERIFY(blinker.blinkTimer()->isActive());
    blinker.Timer2Timer();
    QVERIFY2(label->isHidden(), "a restarted blink hides the prompt once more");
    blinker.Timer2Timer();
    blinker.Timer2Timer();
    QVERIFY(!label->isHidden());
    QVERIFY(!blinker.blinkTimer()->isActive());
    // The text of the latest start stays on the label.
    QCOMPARE(label->text(), QStringLiteral("b"));
}

void ServicesTest::clockText_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    // The rows cover the 12-hour clock: 0:30 is 12:30 AM and 12:30 is 12:30 PM. Month and day are
    // zero-padded and followed by two spaces, and seconds are dropped without rounding (15:05:59
    // gives 03:05 PM).
    QTest::newRow("half past midnight") << QDateTime(QDate(2026, 1, 2), QTime(0, 30)) << "01/02  12:30 AM";
    QTest::newRow("half past noon") << QDateTime(QDate(2026, 12, 31), QTime(12, 30)) << "12/31  12:30 PM";
    QTest::newRow("afternoon") << QDateTime(QDate(2026, 3, 7), QTime(15, 5, 59)) << "03/07  03:05 PM";
    QTest::newRow("morning") << QDateTime(QDate(2026, 10, 9), QTime(9, 41)) << "10/09  09:41 AM";
}

void ServicesTest::clockText()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    // formatClock is called on its own, so no timer or screen is needed.
    QCOMPARE(ScreenClock::formatClock(when), text);
}

void ServicesTest::confirmQuit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("quits");
    QTest::newRow("はい") << "YesButton" << true;
    QTest::newRow("いいえ") << "NoButton" << false;
    // Escape counts as "no", while closing the box counts as quitting.
    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("close box") << "Close" << true;
}

void ServicesTest::confirmQuit()
{
    QFETCH(QString, how);
    QFETCH(bool, quits);
    bool quitAsked = false;
    // The quit action is replaced, so that quitting only sets the flag and the test process keeps
    // running.
    SetQuitAction([&quitAsked] { quitAsked = true; });

    QWidget window;
    window.show();
    QString text;
    // The way to answer the next box is set up before ConfirmQuit is called, and it fills text
    // with the box's message.
    if (how == QLatin1String("Esc"))
        EscapeNextBox(&text);
    else if (how == QLatin1String("Close"))
        CloseNextBox(&text);
    else
        AnswerNextBox(how, &text);
    ConfirmQuit(&window);

    // The message is checked for every way of answering.
    QCOMPARE(text, QStringLiteral("終わっても いいの？"));
    QCOMPARE(quitAsked, quits);
}

void ServicesTest::pickListFiresOnlyOnChangedUserPick()
{
    QWidget window;
    window.resize(200, 300);
    // With no pick, the list shows the given text "一"; the list is created at (10, 10) with the
    // default look.
    auto* list = new PickList(&window, QStringLiteral("ComboBox5"), DigitItems(), QStringLiteral("一"),
                              QPoint(10, 10), {});
    ShowScreen(window);
    QList<int> picks;
    connect(list, &PickList::picked, this, [&picks](int index) { picks.append(index); });

    QCOMPARE(list->text(), QStringLiteral("一"));
    Pick(list, 7);
    QCOMPARE(picks, QList<int>{7});
    // A pick shows the picked item's own text.
    QCOMPARE(list->text(), QStringLiteral("７"));
    Pick(list, 7); // the same pick again changes nothing
    QCOMPARE(picks, QList<int>{7});
    // A change made from code is silent even though the index changes.
    list->setItemIndex(3); // from code: no signal
    QCOMPARE(picks, QList<int>{7});
    list->clearPick();
    QCOMPARE(list->itemIndex(), -1);
    // clearPick sets the index to -1 and shows the no-pick text again.
    QCOMPARE(list->text(), QStringLiteral("一"));
    // Code set 3 before the clear, but the index is -1 now, so picking 3 is a change and fires.
    Pick(list, 3);
    QCOMPARE(picks, (QList<int>{7, 3}));
}

void ServicesTest::pickListCanSignalTheSamePickAgain()
{
    QWidget window;
    window.resize(200, 300);
    auto* list = new PickList(&window, QStringLiteral("ComboBox2"), DigitItems(), QStringLiteral("一"),
                              QPoint(10, 10), {});
    // With repick signals on, a pick of the item already picked fires again.
    list->setRepickSignals(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<int> picks;
    connect(list, &PickList::picked, this, [&picks](int index) { picks.append(index); });

    Pick(list, 4);
    Pick(list, 4); // a list that judges on each pick hears the same pick again
    QCOMPARE(picks, (QList<int>{4, 4}));
    // Even with repick signals on, setItemIndex from code stays silent.
    list->setItemIndex(4); // from code still nothing
    QCOMPARE(picks, (QList<int>{4, 4}));
}

void ServicesTest::pickListClickOutsideRowsPicksNothing_data()
{
    // Where the mouse goes down and comes up, relative to the list.
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("expected");
    // An expected value of -1 means no signal, no index and the no-pick text; 9 means the last row
    // was picked.
    QTest::newRow("edit line") << "edit" << -1;
    QTest::newRow("top frame of the list") << "frame" << -1;
    QTest::newRow("pressed on one row, released on another") << "drag" << -1;
    QTest::newRow("right button") << "right" << -1;
    QTest::newRow("last row's bottom pixel") << "bottom" << 9;
}

void ServicesTest::pickListClickOutsideRowsPicksNothing()
{
    QFETCH(QString, where);
    QFETCH(int, expected);
    QWidget window;
    window.resize(200, 300);
    auto* list = new PickList(&window, QStringLiteral("ComboBox5"), DigitItems(), QStringLiteral("一"),
                              QPoint(10, 10), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<int> picks;
    connect(list, &PickList::picked, this, [&picks](int index) { picks.append(index); });

    // The first row's rectangle is used to aim one pixel above it (the frame) and to start the
    // drag.
    const QRect first = list->itemRect(0);
    if (where == QLatin1String("edit")) {
        QTest::mouseClick(list, Qt::LeftButton, {}, list->editRect().center());
    } else if (where == QLatin1String("frame")) {
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(first.center().x(), first.top() - 1));
    } else if (where == QLatin1String("drag")) {
        QTest::mousePress(list, Qt::LeftButton, {}, first.center());
        // Press and release fall on different rows, so nothing is picked.
        QTest::mouseRelease(list, Qt::LeftButton, {}, list->itemRect(4).center());
    } else if (where == QLatin1String("right")) {
        QTest::mouseClick(list, Qt::RightButton, {}, first.center());
    } else {
        const QRect last = list->itemRect(9);
        // Row 9 ends at height - 2, leaving height - 1 for the frame; the click lands on the row's
        // last pixel and still picks it.
        QCOMPARE(last.bottom(), list->height() - 2); // the frame's last pixel is below it
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom()));
    }
    QCOMPARE(picks, expected < 0 ? QList<int>{} : QList<int>{expected});
    QCOMPARE(list->itemIndex(), expected);
    // Picking row 9 shows its own item text; otherwise the no-pick text stays.
    QCOMPARE(list->text(), expected < 0 ? QStringLiteral("一") : DigitItems().at(expected));
}

void ServicesTest::pickListPaintsPickAndGreysWhenDisabled()
{
    QWidget window;
    window.resize(200, 300);
    auto* list = new PickList(&window, QStringLiteral("ComboBox5"), DigitItems(), QStringLiteral("一"),
                              QPoint(10, 10), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Pick(list, 3);
    // The left edge of a row holds no text: only the row's ground shows there.
    const auto ground = [list](int row) {
        // Each call grabs a fresh image, so the colour reflects the list's state at the moment of
        // the call.
        const QImage image = list->grab().toImage();
        return image.pixelColor(list->itemRect(row).left() + 1, list->itemRect(row).center().y());
    };
    QCOMPARE(ground(3), QColor(0xff, 0xd8, 0x6b));
    QCOMPARE(ground(4), QColor(Qt::white));
    const QImage image = list->grab().toImage();
    // The frame colour is checked at both left corners, top and bottom.
    QCOMPARE(image.pixelColor(0, 0), QColor(0x7f, 0x7f, 0x9f));
    QCOMPARE(image.pixelColor(0, list->height() - 1), QColor(0x7f, 0x7f, 0x9f));

    // Disabled: still white, the pick still marked, and a click does nothing.
    list->setEnabled(false);
    // Disabling changes neither the white ground nor the pick colour.
    QCOMPARE(ground(4), QColor(Qt::white));
    QCOMPARE(ground(3), QColor(0xff, 0xd8, 0x6b));
    QList<int> picks;
    connect(list, &PickList::picked, this, [&picks](int index) { picks.append(index); });
    // A click on row 6 while the list is disabled fires nothing, and the pick stays at 3.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->itemRect(6).center());
    QVERIFY(picks.isEmpty());
    QCOMPARE(list->itemIndex(), 3);

    list->clearPick();
    // Once the pick is cleared, row 3 returns to white.
    QCOMPARE(ground(3), QColor(Qt::white));

    // A tinted list (the fraction screens' lists) keeps the yellow of its pick.
    list->setEnabled(true);
    // The tint colours the unpicked rows and the edit line; the picked row 5 keeps the pick
    // colour.
    list->setBackground(QColor(0xe1, 0xfe, 0xcf));
    list->setItemIndex(5);
    QCOMPARE(ground(4), QColor(0xe1, 0xfe, 0xcf));
    QCOMPARE(ground(5), QColor(0xff, 0xd8, 0x6b));
    // The edit line is sampled two pixels inside its corner, clear of its border.
    QCOMPARE(list->grab().toImage().pixelColor(list->editRect().left() + 2, list->editRect().top() + 2),
             QColor(0xe1, 0xfe, 0xcf));
}

void ServicesTest::pickListWithFewerRowsScrollsToItem()
{
    QWidget window;
    window.resize(200, 300);
    PickList::Look look;
    look.visibleRows = 4;
    auto* list = new PickList(&window, QStringLiteral("ComboBox5"), DigitItems(), QStringLiteral("一"),
                              QPoint(10, 10), look);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The list's height is the edit line, four rows, and one frame pixel above the rows and one
    // below them.
    QCOMPARE(list->height(), look.editHeight + 4 * look.rowHeight + 2);
    QList<int> picks;
    connect(list, &PickList::picked, this, [&picks](int index) { picks.append(index); });
    // Pick aims at itemRect, so picking 8 and then 1 in a four-row list works only if each item
    // has a visible rectangle when it is asked for; both picks fire.
    Pick(list, 8);
    Pick(list, 1);
    QCOMPARE(picks, (QList<int>{8, 1}));
    // The row under the mouse after scrolling back by the wheel.
    QWheelEvent down(QPointF(list->itemRect(1).center()), QPointF(), QPoint(), QPoint(0, -120 * 20), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &down);
    // Three pixels above the bottom lies inside the last visible row, above its bottom pixel and
    // the frame; picking 9 there shows the list ended scrolled to its last item.
    const QPoint lastRow(list->width() / 2, list->height() - 3);
    QTest::mouseClick(list, Qt::LeftButton, {}, lastRow);
    QCOMPARE(picks, (QList<int>{8, 1, 9}));
}

QTEST_MAIN(ServicesTest)
#include "test_services.moc"
