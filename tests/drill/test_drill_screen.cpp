// Tests of the timed drill shared by the drill screens, driven through the
// multiplication drill TForm5 and through a small drill of the division
// drill's shape (table dorill, answer and remainder entered in two steps, its
// own texts), with the program's clock set by the test.
#include "screens/decimals/multiplication_drill_screen.h"
#include "toolkit/digit_lists.h"
#include "support/drill_driver.h"
#include "support/drill_fixture.h"
#include "drill/drill_screen.h"
#include "support/fake_sound_sink.h"
#include "support/modal_driver.h"
#include "support/other_user.h"
#include "toolkit/pick_list.h"
#include "services/program_clock.h"
#include "support/scripted_random.h"
#include "toolkit/screen_style.h"
#include "support/widget_driver.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <sys/mount.h>

namespace {
// Every problem of TForm5 is 7.3 x 12 with these draws.
const QList<int> kSevenPointThreeTimesTwelve = {6, 7, 2, 0, 1};
constexpr qint64 kRight = 876000; // 87.6 in ten-thousandths
constexpr qint64 kWrong = 870000;

const QStringList kWatched = {"ComboBox1", "ComboBox2", "CuteButton3", "CuteButton4", "CuteButton5",
                              "CuteButton6", "ComboBox10", "ComboBox11", "CuteButton2", "CuteButton1"};

// The watched controls that are enabled, in the order above.
QString EnabledControls(const QWidget& screen)
{
    QStringList on;
    for (const QString& name : kWatched) {
        auto* widget = Find<QWidget>(&screen, name);
        if (widget && widget->isEnabled())
            on << name;
    }
    return on.join(QLatin1Char(' '));
}

// Picks a scaled answer (ten-thousandths) into TForm5's eight lists and "◆".
void Answer(QWidget& screen, qint64 scaled)
{
    const QStringList lists = {"ComboBox10", "ComboBox9", "ComboBox8", "ComboBox7",
                               "ComboBox6",  "ComboBox5", "ComboBox4", "ComboBox3"};
    for (int i = lists.size() - 1; i >= 0; --i) {
        Pick(&screen, lists.at(i), int(scaled % 10));
        scaled /= 10;
    }
    Pick(&screen, "ComboBox11", 0);
}

// Three problems answered right, wrong and right, "次へ" between them.
void AnswerRightWrongRight(QWidget& screen)
{
    Answer(screen, kRight);
    Click(&screen, "CuteButton4");
    Answer(screen, kWrong);
    Click(&screen, "CuteButton4");
    Answer(screen, kRight);
}

void SetClock(int h, int m, int s)
{
    Clock::setNowForTesting(QDateTime(QDate(2024, 5, 1), QTime(h, m, s)));
}

// Ticks the countdown once a second (by the program's clock) n times.
void Tick(DrillScreen& screen, int n)
{
    for (int i = 0; i < n; ++i) {
        Clock::advanceForTesting(1);
        screen.Timer3Timer();
    }
}

// A drill of the division drill's shape: "7 ÷ 2 = ?", the quotient and then
// the remainder entered with the same two lists, recorded in its table with
// the remainder columns.
class RemainderDrill : public DrillScreen
{
public:
    explicit RemainderDrill(DrillTable table)
        : DrillScreen({.className = QStringLiteral("TFormRemainder"),
                       .caption = QStringLiteral("わり算のドリル"),
                       .promptName = QStringLiteral("Label2"),
                       .blinkInterval = 1000},
                      {.table = table,
                       .menuItems = {QStringLiteral("整数 ÷ 整数")},
                       .timeItems = {QStringLiteral("　なし"), QStringLiteral("　５分"), QStringLiteral("１０分"),
                                     QStringLiteral("１５分")},
                       .numberPrefix = QStringLiteral("問題番号："),
                       .gridRect = QRect(158, 529, 619, 401),
                       .gridColumns = DorillGridColumns(),
                       .startPrompt = QStringLiteral("商を選んで、「◆」をおしてね！"),
                       .nextPrompt = QStringLiteral("商を選んで、「◆」をおしてね！"),
                       .timeUpMessage = QStringLiteral("時間だから、ドリルを終わるよ！"),
                       .shownCue = CuePick})
    {
        lists_ = new DigitLists(this, {{"ComboBox10", 744, "十"}, {"ComboBox9", 776, "一"}}, {"ComboBox11", 896, "　"},
                                280, {.width = 28});
        setAnswerLists(lists_);
        connect(lists_, &DigitLists::submitted, this, &RemainderDrill::Submitted);
        FormCreate();
    }

    // Hands the last judgement in once more, as a second "◆" would.
    void judgeAgain() { recordDrillAnswer(last_); }

protected:
    void drawDrillProblem(bool) override { showProblemText(QStringLiteral("7 ÷ 2 = ?")); }
    std::any drillProblem() const override { return 7; }
    void showDrillProblem(const std::any&) override { showProblemText(QStringLiteral("7 ÷ 2 = ?")); }
    void clearDrillProblem() override { quotient_ = -1; }

private:
    void Submitted()
    {
        if (!answerOpen())
            return;
        if (quotient_ < 0) {
            quotient_ = lists_->scaledAnswer();
            ShowDrillLists();
            setPrompt(QStringLiteral("あまりを選んで、「◆」をおしてね！"));
            return;
        }
        const qint64 remainder = lists_->scaledAnswer();
        last_.right = quotient_ == 3 && remainder == 1;
        last_.record = {0, "　7 ÷ 2", "3", QString::number(quotient_), {}, "1", QString::number(remainder)};
        recordDrillAnswer(last_);
    }

    DigitLists* lists_ = nullptr;
    qint64 quotient_ = -1;
    DrillJudgement last_;
};

const QString kFaultChild = QStringLiteral("--fault-child");

// The child of the fault matrix: one multiplication drill on the records
// folder of its current folder, in three steps, each begun by a line on
// standard input so that the parent can break and mend the disk in between.
// After each step it prints what the child saw: the boxes, the rows of the
// grid, the state, the results and whether the records are on disk.
class FaultChild : public QObject
{
    Q_OBJECT
private slots:
    void drillThroughTheFault()
    {
        FakeSoundSink sound;
        SetClock(10, 0, 0);
        TDataModule1 data;
        ScriptedRandom random(kSevenPointThreeTimesTwelve);
        TForm5 screen;
        ShowScreen(screen);
        QStringList boxes;
        AnswerEveryBox(QStringLiteral("OkButton"), &boxes);
        auto step = [&] {
            std::string line;
            QVERIFY(std::getline(std::cin, line));
            boxes.clear();
            Clock::advanceForTesting(2 * TDataModule1::kDiskRetrySeconds);
        };
        auto tell = [&](const char* name) {
            std::printf("%s boxes=%s\n%s rows=%d\n%s state=%d\n%s results=%s\n%s disk=%d\n", name,
                        qPrintable(boxes.join(QStringLiteral(" | ")).simplified()), name,
                        screen.grid()->model() ? screen.grid()->model()->rowCount() : -1, name, int(screen.state()),
                        name, qPrintable(DrillResults(screen).mid(0, 2).join(QStringLiteral(" "))), name,
                        data.keptOnDisk());
            std::fflush(stdout);
        };

        step(); // a run: one right answer and one wrong
        StartDrill(screen, 0);
        Answer(screen, kRight);
        Click(&screen, "CuteButton4");
        Answer(screen, kWrong);
        tell("A");

        step(); // the same run goes on: a third answer, then "ストップ"
        Click(&screen, "CuteButton4");
        Answer(screen, kRight);
        Click(&screen, "CuteButton5");
        tell("B");

        step(); // a new run of one answer
        Click(&screen, "CuteButton3");
        Answer(screen, kRight);
        Click(&screen, "CuteButton5");
        tell("C");
    }
};

// The rows of an earlier run, left in dorills before the fault.
QList<DrillRecord> EarlierRows(int count)
{
    QList<DrillRecord> rows;
    for (int nb = 1; nb <= count; ++nb)
        rows.append({nb, QStringLiteral(" 4.%1 x 3").arg(nb), QStringLiteral("12.%1").arg(3 * nb),
                     QStringLiteral("12.%1").arg(3 * nb), DrillMark(true), {}, {}});
    return rows;
}

void WriteEarlierRows(const QString& folder, const QList<DrillRecord>& rows)
{
    TDataModule1 data(folder);
    QVERIFY(data.ClearTable(DrillTable::Dorills));
    for (const DrillRecord& row : rows)
        QVERIFY(data.AppendRecord(DrillTable::Dorills, row));
}

QByteArray Hash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Every file of a folder with the hash of its bytes.
QMap<QByteArray, QString> FilesByHash(const QString& folder)
{
    QMap<QByteArray, QString> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files))
        files.insert(Hash(info.filePath()), info.fileName());
    return files;
}

// (NB, mark) of each row: what tells the posted rows apart.
QStringList Marks(const QList<DrillRecord>& rows)
{
    QStringList marks;
    for (const DrillRecord& row : rows)
        marks << QStringLiteral("%1%2").arg(row.NB).arg(row.HNT.trimmed());
    return marks;
}

// A small file system of its own for the records folder, so that it can be
// filled to the last byte. Unmounted when the test ends, however it ends.
struct SmallDisk {
    QString path;
    bool mounted = false;
    explicit SmallDisk(const QString& at)
        : path(at)
    {
        mounted = ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0, "size=256k,mode=0777") == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    }
};
} // namespace

class DrillScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetClock(10, 0, 0); }
    void cleanup() { Clock::setNowForTesting(QDateTime()); }

    void statesEnableTheirControls();
    void timeListSetsTheLimit_data();
    void timeListSetsTheLimit();
    void fiveMinutesEndAtTheThreeHundredthTick();
    void stopAfterThreeProblemsTwoRight();
    void timeIsMeasuredAcrossMidnight();
    void timeUpWithTheProblemOpen();
    void startAgainClearsTheTableAndRestarts();
    void startingADrillRemovesOtherDrillsRows();
    void leavingTheRunEndsItsCountdown_data();
    void leavingTheRunEndsItsCountdown();
    void resultsGridShowsTheRunReadOnly();
    void remainderDrillUsesItsOwnTableAndTexts();
    void problemIsRecordedOnce();
    void brokenFileIsToldOnceAtStart();
    void failedWriteIsToldOnceAndDrillGoesOn();
    void escapeLeavesOnlyOutsideARun_data();
    void escapeLeavesOnlyOutsideARun();
    void faultsLoseNoRowAndReturnToDisk_data();
    void faultsLoseNoRowAndReturnToDisk();
    void finishedRunAddsOneHistoryRow_data();
    void finishedRunAddsOneHistoryRow();
    void mistakesAreTriedAgainWithoutRecords();
    void keysAnswerLikeTheMouse_data();
    void keysAnswerLikeTheMouse();
};

void DrillScreenTest::statesEnableTheirControls()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    screen.FormCreate();
    ShowScreen(screen);

    auto expect = [&](DrillScreen::State state, const char* enabled, const QString& prompt, int cue) {
        QCOMPARE(screen.state(), state);
        QCOMPARE(EnabledControls(screen), QString::fromLatin1(enabled));
        QCOMPARE(screen.promptText(), prompt);
        QCOMPARE(sound.last(), cue);
    };
    expect(DrillScreen::State::ChooseMenu, "ComboBox1 CuteButton2 CuteButton1", "「メニュー」を選んでね！", 12);
    QVERIFY(!Find<PickList>(&screen, "ComboBox10")->isVisible());

    Pick(&screen, "ComboBox1", 0);
    expect(DrillScreen::State::ChooseTime, "ComboBox1 ComboBox2 CuteButton2 CuteButton1", "「時間」を選んでね！", 17);
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->text(), QStringLiteral("    時間"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->items(),
             (QStringList{"　　なし", "　５ふん", "１０ぷん", "１５ふん"}));

    Pick(&screen, "ComboBox2", 0);
    expect(DrillScreen::State::Ready, "ComboBox1 CuteButton3 CuteButton2 CuteButton1",
           "「スタート」ボタンをおしてね！", 17);

    sound.clear();
    Click(&screen, "CuteButton3");
    expect(DrillScreen::State::Answering, "ComboBox1 ComboBox10 ComboBox11 CuteButton2 CuteButton1",
           "答えを 大きい位から順に選んでね！", 11);
    QCOMPARE(sound.played.mid(sound.played.size() - 2), (QList<int>{CueShown, CueNewProblem})); // the first is cut off by the second
    QCOMPARE(LabelText(&screen, "Label3"), QStringLiteral("問題番号： 1"));

    Pick(&screen, "ComboBox8", 8);
    QCOMPARE(sound.last(), CuePick);
    Answer(screen, kRight);
    expect(DrillScreen::State::Answered,
           "ComboBox1 CuteButton4 CuteButton5 ComboBox10 ComboBox11 CuteButton2 CuteButton1",
           "「次へ」ボタンで進めてね！", 12);
    QVERIFY(LabelText(&screen, "Label5").isEmpty()); // no verdict while the drill runs

    Click(&screen, "CuteButton4");
    expect(DrillScreen::State::Answering, "ComboBox1 ComboBox10 ComboBox11 CuteButton2 CuteButton1",
           "答えを 大きい位から順に選び、◆をクリックしてね！", 11);
    QCOMPARE(LabelText(&screen, "Label3"), QStringLiteral("問題番号： 2"));
    QCOMPARE(Find<PickList>(&screen, "ComboBox11")->itemIndex(), -1);

    Answer(screen, kWrong);
    Click(&screen, "CuteButton5");
    expect(DrillScreen::State::Stopped, "ComboBox1 CuteButton3 CuteButton6 ComboBox10 ComboBox11 CuteButton2 CuteButton1",
           "おつかれさま！", 19);

    Pick(&screen, "ComboBox1", 1); // the menu leaves the run at any time
    expect(DrillScreen::State::ChooseTime, "ComboBox1 ComboBox2 CuteButton2 CuteButton1", "「時間」を選んでね！", 17);
    QCOMPARE(screen.subTopic(), 2);
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->itemIndex(), -1);
}

void DrillScreenTest::timeListSetsTheLimit_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("limit");
    QTest::newRow("なし") << 0 << 0;
    QTest::newRow("５ふん") << 1 << 300;
    QTest::newRow("１０ぷん") << 2 << 600;
    QTest::newRow("１５ふん") << 3 << 900;
}

void DrillScreenTest::timeListSetsTheLimit()
{
    QFETCH(int, item);
    QFETCH(int, limit);
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    StartDrill(screen, 0, item);
    QCOMPARE(screen.timeLimit(), limit);
    QCOMPARE(screen.countdown()->isActive(), limit > 0);
    QCOMPARE(screen.countdown()->interval(), 1000);
    if (limit == 0) {
        Tick(screen, 3600); // no limit: the drill runs until "ストップ"
        QCOMPARE(screen.state(), DrillScreen::State::Answering);
        QVERIFY(LabelText(&screen, "Label5").isEmpty());
    }
}

void DrillScreenTest::fiveMinutesEndAtTheThreeHundredthTick()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    StartDrill(screen, 0, 1);

    Tick(screen, 299);
    QCOMPARE(screen.tickCount(), 299);
    QVERIFY(screen.countdown()->isActive());
    QVERIFY(LabelText(&screen, "Label5").isEmpty());

    QString message;
    AnswerNextBox(QStringLiteral("OkButton"), &message);
    Tick(screen, 1);
    QCOMPARE(message, QStringLiteral("時間だから ドリルを終わるよ！"));
    QVERIFY(!screen.countdown()->isActive());
    QCOMPARE(DrillResults(screen), (QStringList{"問　題： 1", "○の数： 0", "点　数： 0 点", "時　間： 5 分 0 秒"}));
    QVERIFY(LabelText(&screen, "Label3").isEmpty());
    QVERIFY(LabelText(&screen, "Label4").isEmpty());
}

void DrillScreenTest::stopAfterThreeProblemsTwoRight()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    StartDrill(screen, 0, 0);
    AnswerRightWrongRight(screen);
    Clock::advanceForTesting(125);
    Click(&screen, "CuteButton5");

    QCOMPARE(DrillResults(screen), (QStringList{"問　題： 3", "○の数： 2", "点　数： 66 点", "時　間： 2 分 5 秒"}));
    const QList<DrillRecord> rows = fx.rows(DrillTable::Dorills);
    QCOMPARE(rows.size(), 3);
    QStringList marks;
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).NB, i + 1);
        marks << rows.at(i).HNT;
    }
    QCOMPARE(marks, (QStringList{" ○", " ×", " ○"}));
}

void DrillScreenTest::timeIsMeasuredAcrossMidnight()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    SetClock(23, 59, 30);
    StartDrill(screen, 0, 0);
    Answer(screen, kRight);
    Clock::setNowForTesting(QDateTime(QDate(2024, 5, 2), QTime(0, 0, 20)));
    Click(&screen, "CuteButton5");
    QCOMPARE(LabelText(&screen, "Label8"), QStringLiteral("時　間： 0 分 50 秒"));
}

void DrillScreenTest::timeUpWithTheProblemOpen()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    StartDrill(screen, 0, 1);
    Answer(screen, kRight);
    Click(&screen, "CuteButton4"); // problem 2 is up and open when the time ends

    AnswerNextBox(QStringLiteral("OkButton"));
    Tick(screen, 300);
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("問　題： 2"));
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("○の数： 1"));
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 1);
    QCOMPARE(screen.state(), DrillScreen::State::Answering);
    QCOMPARE(EnabledControls(screen), QStringLiteral("ComboBox1 ComboBox10 ComboBox11 CuteButton2 CuteButton1"));

    Answer(screen, kRight); // still answered, recorded and counted
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 2);
    QCOMPARE(fx.rows(DrillTable::Dorills).last().NB, 2);
    QVERIFY(Find<QWidget>(&screen, "CuteButton4")->isEnabled());
    QVERIFY(Find<QWidget>(&screen, "CuteButton5")->isEnabled());
    QVERIFY(!screen.countdown()->isActive());

    Clock::advanceForTesting(10);
    Click(&screen, "CuteButton5"); // the results again, timed to this moment
    QCOMPARE(DrillResults(screen), (QStringList{"問　題： 2", "○の数： 2", "点　数： 100 点", "時　間： 5 分 10 秒"}));
}

void DrillScreenTest::startAgainClearsTheTableAndRestarts()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    StartDrill(screen, 0, 2);
    Answer(screen, kRight);
    Click(&screen, "CuteButton4");
    Answer(screen, kWrong);
    Click(&screen, "CuteButton5");
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 2);

    Click(&screen, "CuteButton3");
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 0);
    QCOMPARE(screen.problemNumber(), 1);
    QCOMPARE(screen.rightCount(), 0);
    QCOMPARE(LabelText(&screen, "Label3"), QStringLiteral("問題番号： 1"));
    QCOMPARE(screen.subTopic(), 1);
    QCOMPARE(screen.timeLimit(), 600);
    QVERIFY(screen.countdown()->isActive());
    Answer(screen, kRight);
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 1);
    QCOMPARE(fx.rows(DrillTable::Dorills).first().NB, 1);
}

void DrillScreenTest::startingADrillRemovesOtherDrillsRows()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    RemainderDrill division(DrillTable::Dorill);
    ShowScreen(division);
    StartDrill(division, 0, 0);
    Pick(&division, "ComboBox9", 3);
    Pick(&division, "ComboBox11", 0);
    Pick(&division, "ComboBox9", 1);
    Pick(&division, "ComboBox11", 0);
    division.hide();

    TForm5 multiplication;
    ShowScreen(multiplication);
    StartDrill(multiplication, 0, 0);
    Answer(multiplication, kRight);
    Click(&multiplication, "CuteButton4");
    Answer(multiplication, kRight);
    multiplication.hide();
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 2);

    RemainderDrill fractions(DrillTable::Dorills); // another drill on dorills
    ShowScreen(fractions);
    StartDrill(fractions, 0, 0);
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 0);
    QCOMPARE(fx.rows(DrillTable::Dorill).size(), 1); // the division drill's table is its own
}

void DrillScreenTest::leavingTheRunEndsItsCountdown_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("もくじへ") << "CuteButton2";
    QTest::newRow("menu") << "ComboBox1";
}

void DrillScreenTest::leavingTheRunEndsItsCountdown()
{
    QFETCH(QString, how);
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    StartDrill(screen, 0, 1);
    Tick(screen, 100);
    if (how == QLatin1String("ComboBox1"))
        Pick(&screen, how, 1);
    else
        Click(&screen, how);
    QVERIFY(!screen.countdown()->isActive());
    Tick(screen, 300); // a late tick does nothing: no time-up box
    QVERIFY(LabelText(&screen, "Label5").isEmpty());
    QCOMPARE(screen.isVisible(), how == QLatin1String("ComboBox1"));
}

void DrillScreenTest::resultsGridShowsTheRunReadOnly()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    StartDrill(screen, 0, 0);
    AnswerRightWrongRight(screen);
    Click(&screen, "CuteButton5");
    auto* grid = Find<DrillGrid>(&screen, "DBGrid1");
    QVERIFY(grid && grid->isHidden());

    sound.clear();
    Click(&screen, "CuteButton6");
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->geometry(), QRect(230, 112, 437, 401));
    // The results lines step aside while the grid stands over them.
    QVERIFY(Find<QLabel>(&screen, "Label5")->isHidden());
    QCOMPARE(screen.promptText(), QStringLiteral("もう一度「けっか」ボタンをおすと消えるよ！"));
    QVERIFY(sound.played.isEmpty());
    QCOMPARE(GridColumns(*grid),
             (QStringList{"番号 40", "問題 140", "答え（正） 90", "答え（入力） 90", "○× 40"}));
    QCOMPARE(grid->palette().color(QPalette::Base), Palette::Cream);
    QAbstractItemModel* model = grid->model();
    QCOMPARE(model->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model->index(row, 0).data().toInt(), row + 1);
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral(" 7.3 x 12"));
    QCOMPARE(model->index(1, 4).data().toString(), QStringLiteral(" ×"));

    // The child cannot change a recorded answer.
    const QModelIndex mark = model->index(1, 4);
    QVERIFY(!(model->flags(mark) & Qt::ItemIsEditable));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(mark).center());
    QTest::keyClick(grid, Qt::Key_F2);
    QCOMPARE(grid->viewport()->findChild<QLineEdit*>(), nullptr);
    QCOMPARE(fx.rows(DrillTable::Dorills).at(1).HNT, QStringLiteral(" ×"));

    Click(&screen, "CuteButton6");
    QVERIFY(grid->isHidden());
    QVERIFY(!Find<QLabel>(&screen, "Label5")->isHidden());
    QCOMPARE(LabelText(&screen, "Label5"), QStringLiteral("問　題： 3"));
    QCOMPARE(screen.promptText(), QStringLiteral("おつかれさま！"));

    Click(&screen, "CuteButton6");
    screen.hide();
    screen.FormCreate(); // shown again: the grid starts hidden, the first press shows it
    QVERIFY(grid->isHidden());
}

void DrillScreenTest::remainderDrillUsesItsOwnTableAndTexts()
{
    FakeSoundSink sound;
    DrillFixture fx;
    RemainderDrill screen(DrillTable::Dorill);
    screen.FormCreate();
    QCOMPARE(sound.last(), CuePick);
    ShowScreen(screen);
    Pick(&screen, "ComboBox1", 0);
    QCOMPARE(Find<PickList>(&screen, "ComboBox2")->items(), (QStringList{"　なし", "　５分", "１０分", "１５分"}));
    Pick(&screen, "ComboBox2", 1);
    Click(&screen, "CuteButton3");
    QCOMPARE(screen.promptText(), QStringLiteral("商を選んで、「◆」をおしてね！"));
    QCOMPARE(LabelText(&screen, "Label3"), QStringLiteral("問題番号：1"));

    Pick(&screen, "ComboBox9", 3);
    Pick(&screen, "ComboBox11", 0); // the quotient: nothing recorded yet
    QCOMPARE(screen.state(), DrillScreen::State::Answering);
    QCOMPARE(fx.rows(DrillTable::Dorill).size(), 0);
    Pick(&screen, "ComboBox9", 2);
    Pick(&screen, "ComboBox11", 0); // the remainder: judged and recorded
    QCOMPARE(fx.rows(DrillTable::Dorill),
             (QList<DrillRecord>{{1, "　7 ÷ 2", "3", "3", " ×", "1", "2"}}));
    QCOMPARE(screen.rightCount(), 0);

    Click(&screen, "CuteButton5");
    Click(&screen, "CuteButton6");
    QCOMPARE(GridColumns(*screen.grid()),
             (QStringList{"番号 40", "問題 140", "答え（正） 90", "あまり（正） 90", "答え（入） 90", "あまり（入） 90",
                          "○× 40"}));
    QCOMPARE(screen.grid()->y(), 112);

    Click(&screen, "CuteButton3");
    QString message;
    AnswerNextBox(QStringLiteral("OkButton"), &message);
    Tick(screen, 300);
    QCOMPARE(message, QStringLiteral("時間だから、ドリルを終わるよ！"));
}

void DrillScreenTest::problemIsRecordedOnce()
{
    FakeSoundSink sound;
    DrillFixture fx;
    RemainderDrill screen(DrillTable::Dorill);
    ShowScreen(screen);
    StartDrill(screen, 0, 0);
    Pick(&screen, "ComboBox9", 3);
    Pick(&screen, "ComboBox11", 0);
    Pick(&screen, "ComboBox9", 1);
    Pick(&screen, "ComboBox11", 0);
    QCOMPARE(screen.rightCount(), 1);
    sound.clear();

    screen.judgeAgain();
    QCOMPARE(fx.rows(DrillTable::Dorill).size(), 1);
    QCOMPARE(screen.rightCount(), 1);
    QVERIFY(sound.played.isEmpty());

    Click(&screen, "CuteButton5");
    screen.judgeAgain(); // after "ストップ" too
    QCOMPARE(fx.rows(DrillTable::Dorill).size(), 1);
    QCOMPARE(LabelText(&screen, "Label6"), QStringLiteral("○の数： 1"));
}

void DrillScreenTest::brokenFileIsToldOnceAtStart()
{
    FakeSoundSink sound;
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QVERIFY(QDir().mkdir(QStringLiteral("kyozai")));
    {
        QFile broken(QStringLiteral("kyozai/kyozai.db"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4096, 'x'));
    }
    {
        TDataModule1 data;
        ScriptedRandom random(kSevenPointThreeTimesTwelve);
        TForm5 screen;
        ShowScreen(screen);
        QString notice;
        AnswerNextBox(QStringLiteral("OkButton"), &notice);
        StartDrill(screen, 0, 0);
        QVERIFY2(notice.contains(QStringLiteral("作りなおしたよ")), qPrintable(notice));
        QCOMPARE(screen.state(), DrillScreen::State::Answering);
        Answer(screen, kRight);
        Click(&screen, "CuteButton5");
        Click(&screen, "CuteButton3"); // no second box
        Answer(screen, kRight);
        QCOMPARE(ReadRecords(data.databaseFile(), DrillTable::Dorills).size(), 1);
    }
    QDir::setCurrent(previous);
}

void DrillScreenTest::failedWriteIsToldOnceAndDrillGoesOn()
{
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    StartDrill(screen, 0, 0);
    Answer(screen, kRight);
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 1);

    // From now on every write to the file fails, as on a full disk.
    QVERIFY(QSqlQuery(QSqlDatabase::database(fx.data().connectionName()))
                .exec(QStringLiteral("PRAGMA query_only = ON")));
    Click(&screen, "CuteButton4");
    QString notice;
    AnswerNextBox(QStringLiteral("OkButton"), &notice);
    Answer(screen, kWrong);
    QVERIFY2(notice.contains(QStringLiteral("書きこめない")), qPrintable(notice));
    QCOMPARE(screen.state(), DrillScreen::State::Answered);

    Click(&screen, "CuteButton4");
    Answer(screen, kRight); // told once: no second box
    Click(&screen, "CuteButton5");
    QCOMPARE(DrillResults(screen).mid(0, 3), (QStringList{"問　題： 3", "○の数： 2", "点　数： 66 点"}));
    Click(&screen, "CuteButton6");
    QCOMPARE(screen.grid()->model()->rowCount(), 3); // the whole run, kept in memory
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 1);
}

void DrillScreenTest::escapeLeavesOnlyOutsideARun_data()
{
    QTest::addColumn<int>("stage"); // 0 shown, 1 answering, 2 answered, 3 stopped
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("Esc before a run") << 0 << "esc" << true;
    QTest::newRow("Esc while answering") << 1 << "esc" << false;
    QTest::newRow("Esc after an answer") << 2 << "esc" << false;
    QTest::newRow("Esc after ストップ") << 3 << "esc" << true;
    QTest::newRow("もくじへ while answering") << 1 << "back" << true;
    QTest::newRow("close box after an answer") << 2 << "close box" << true;
}

void DrillScreenTest::escapeLeavesOnlyOutsideARun()
{
    QFETCH(int, stage);
    QFETCH(QString, way);
    QFETCH(bool, leaves);
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    screen.FormCreate();
    if (stage >= 1)
        StartDrill(screen, 0, 1);
    if (stage >= 2)
        Answer(screen, kRight);
    if (stage >= 3)
        Click(&screen, "CuteButton5");
    const DrillScreen::State before = screen.state();

    if (way == QLatin1String("esc")) // to the widget with the focus, as a real key goes
        QTest::keyClick(screen.focusWidget() ? screen.focusWidget() : &screen, Qt::Key_Escape);
    else if (way == QLatin1String("back"))
        Click(&screen, "CuteButton2");
    else
        screen.close();

    QCOMPARE(screen.isVisible(), !leaves);
    if (!leaves) {
        // The run goes on untouched: its countdown, its state and its record.
        QCOMPARE(screen.state(), before);
        QVERIFY(screen.countdown()->isActive());
        QCOMPARE(screen.problemNumber(), 1);
        QCOMPARE(fx.rows(DrillTable::Dorills).size(), stage >= 2 ? 1 : 0);
    }
}

void DrillScreenTest::faultsLoseNoRowAndReturnToDisk_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("mendedAfter"); // the step after which the disk works again (0: it works at once)
    QTest::addColumn<QString>("firstBox"); // a part of the box of the first step
    const QString cannotWrite = QStringLiteral("書きこめない");
    const QString remade = QStringLiteral("作りなおした");
    QTest::newRow("folder missing, cannot be made") << "no folder" << 1 << cannotWrite;
    QTest::newRow("read-only folder") << "read-only folder" << 1 << cannotWrite;
    QTest::newRow("read-only file") << "read-only file" << 1 << cannotWrite;
    QTest::newRow("garbage bytes") << "garbage" << 0 << remade;
    QTest::newRow("truncated file") << "truncated" << 0 << remade;
    QTest::newRow("locked by another process, short") << "locked" << 1 << cannotWrite;
    QTest::newRow("locked by another process, long") << "locked" << 2 << cannotWrite;
    QTest::newRow("disk full") << "disk full" << 1 << cannotWrite;
}

// Each fault of the disk under a real drill run, in a child process (as nobody
// when the test runs as root, since root writes anywhere): the child is told
// once, the drill goes on, the grid and the results agree, no row is lost, no
// file is deleted, and once the disk works again the records go back to it.
void DrillScreenTest::faultsLoseNoRowAndReturnToDisk()
{
    QFETCH(QString, fault);
    QFETCH(int, mendedAfter);
    QFETCH(QString, firstBox);
    if (!OtherUserUnavailable().isEmpty())
        QSKIP(qPrintable(OtherUserUnavailable()));

    QTemporaryDir dir;
    const QString home = dir.path();
    const QString folder = home + QStringLiteral("/kyozai");
    const QString file = folder + QStringLiteral("/kyozai.db");
    // The child is a copy of this program in the temporary folder, which
    // nobody can reach wherever the build folder is.
    const QString child = home + QStringLiteral("/child");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), child));
    QVERIFY(GiveToOtherUser(home));

    std::unique_ptr<SmallDisk> disk;
    QList<DrillRecord> earlier;
    if (fault != QLatin1String("no folder"))
        QVERIFY(QDir(home).mkdir(QStringLiteral("kyozai")));
    if (fault == QLatin1String("disk full")) {
        disk = std::make_unique<SmallDisk>(folder);
        if (!disk->mounted)
            QSKIP("a small file system cannot be mounted here (it needs root); the full disk is not tried");
    }
    if (fault == QLatin1String("garbage")) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        for (int i = 0; i < 5000; ++i)
            out.putChar(char((i * 7919 + 13) % 251));
    } else if (fault != QLatin1String("no folder")) {
        earlier = EarlierRows(fault == QLatin1String("truncated") ? 400 : 4);
        WriteEarlierRows(folder, earlier);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(GiveToOtherUser(file));
    }
    if (fault == QLatin1String("truncated")) {
        QFile cut(file);
        QVERIFY(cut.resize(cut.size() * 3 / 5 + 100));
        earlier.clear();
    }
    if (fault != QLatin1String("no folder"))
        QVERIFY(GiveToOtherUser(folder));
    QMap<QByteArray, QString> before = FilesByHash(folder);

    // The fault and its mending.
    const auto openDir = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const auto readOnlyDir = openDir & ~QFileDevice::Permissions(QFile::WriteOwner);
    const QString filler = folder + QStringLiteral("/filler");
    const QString holder = QStringLiteral("fault-holder");
    std::function<void()> mend = [] {};
    if (fault == QLatin1String("no folder")) {
        QVERIFY(QFile::setPermissions(home, readOnlyDir));
        mend = [=] { QFile::setPermissions(home, openDir); };
    } else if (fault == QLatin1String("read-only folder")) {
        QVERIFY(QFile::setPermissions(folder, readOnlyDir));
        mend = [=] { QFile::setPermissions(folder, openDir); };
    } else if (fault == QLatin1String("read-only file")) {
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        mend = [=] { QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther); };
    } else if (fault == QLatin1String("locked")) {
        // Another program holds the file locked for writing and reading.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        mend = [=] {
            QSqlQuery(QSqlDatabase::database(holder)).exec(QStringLiteral("ROLLBACK"));
            QSqlDatabase::database(holder).close();
        };
    } else if (fault == QLatin1String("disk full")) {
        QFile fill(filler);
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (fill.write(block) == block.size() && fill.flush()) {
        }
        fill.close();
        mend = [=] { QFile::remove(filler); };
    }

    QProcess process;
    process.setWorkingDirectory(home);
    StartAsOtherUser(process, child, {kFaultChild});
    QVERIFY(process.waitForStarted());
    QMap<QString, QString> seen;
    auto runStep = [&](const char* name) {
        process.write("go\n");
        const QByteArray done = QByteArray(name) + " disk=";
        QByteArray output;
        while (!output.contains(done) && process.state() == QProcess::Running) {
            process.waitForReadyRead(1000);
            output += process.readAllStandardOutput();
        }
        while (!output.endsWith('\n') && process.waitForReadyRead(1000))
            output += process.readAllStandardOutput();
        for (const QByteArray& line : output.split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                seen.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
    };
    const QString answered = QString::number(int(DrillScreen::State::Answered));
    const QString stopped = QString::number(int(DrillScreen::State::Stopped));
    const QString savedAgain = QStringLiteral("また ファイルに");

    runStep("A");
    if (mendedAfter == 1)
        mend();
    runStep("B");
    if (mendedAfter < 2) // the first run is on disk, whole
        QCOMPARE(Marks(ReadRecords(file, DrillTable::Dorills)), (QStringList{"1○", "2×", "3○"}));
    if (mendedAfter == 2)
        mend();
    runStep("C");
    QVERIFY(process.waitForFinished(60000));
    mend();
    QSqlDatabase::removeDatabase(holder);
    const QByteArray errors = process.readAllStandardError();
    QVERIFY2(process.exitCode() == 0, errors.constData());

    // Told once, at the start of the run; the drill went on, its grid showing
    // the run and agreeing with the results.
    QVERIFY2(seen.value("A boxes").contains(firstBox), qPrintable(seen.value("A boxes")));
    QCOMPARE(seen.value("A rows"), QStringLiteral("2"));
    QCOMPARE(seen.value("A state"), answered);
    QCOMPARE(seen.value("B rows"), QStringLiteral("3"));
    QCOMPARE(seen.value("B state"), stopped);
    QCOMPARE(seen.value("B results"), QStringLiteral("問　題： 3 ○の数： 2"));
    QCOMPARE(seen.value("C rows"), QStringLiteral("1"));
    QCOMPARE(seen.value("C state"), stopped);
    QCOMPARE(seen.value("C results"), QStringLiteral("問　題： 1 ○の数： 1"));

    // Back to disk once the fault is mended, told once; the rows of the run
    // written there.
    if (mendedAfter == 0) {
        QCOMPARE(seen.value("B boxes"), QString());
        QCOMPARE(seen.value("B disk"), QStringLiteral("1"));
    } else if (mendedAfter == 1) {
        QVERIFY2(seen.value("B boxes").contains(savedAgain), qPrintable(seen.value("B boxes")));
        QCOMPARE(seen.value("B disk"), QStringLiteral("1"));
    } else {
        QCOMPARE(seen.value("B boxes"), QString()); // still in memory, and not told again
        QCOMPARE(seen.value("B disk"), QStringLiteral("0"));
        QVERIFY2(seen.value("C boxes").contains(savedAgain), qPrintable(seen.value("C boxes")));
    }
    if (mendedAfter < 2)
        QCOMPARE(seen.value("C boxes"), QString());
    QCOMPARE(seen.value("C disk"), QStringLiteral("1"));
    QCOMPARE(Marks(ReadRecords(file, DrillTable::Dorills)), QStringList{QStringLiteral("1○")});

    // No file was deleted: every file of the folder is still there, by its
    // bytes (a broken file under its new name), and the lock went with the child.
    // (The database itself is written by the drill, so it is there by name.)
    const bool brokenFile = fault == QLatin1String("garbage") || fault == QLatin1String("truncated");
    const QMap<QByteArray, QString> after = FilesByHash(folder);
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (it.value() == QLatin1String("kyozai.db") && !brokenFile)
            QVERIFY(QFileInfo::exists(file));
        else if (it.value() != QLatin1String("filler"))
            QVERIFY2(after.contains(it.key()), qPrintable(it.value() + " is gone"));
    }
    if (brokenFile)
        QCOMPARE(QDir(folder).entryList({QStringLiteral("kyozai.db.broken-*")}, QDir::Files).size(), 1);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/kyozai.lock")));
}

void DrillScreenTest::finishedRunAddsOneHistoryRow_data()
{
    QTest::addColumn<bool>("byTime");
    QTest::addColumn<QString>("row");
    QTest::newRow("stop") << false << "2024-05-01 10:00:00|小数 － かけ算のドリル|小数 x 整数|0|3|2|66|125";
    QTest::newRow("time up") << true << "2024-05-01 10:00:00|小数 － かけ算のドリル|小数 x 整数|300|2|1|50|300";
}

void DrillScreenTest::finishedRunAddsOneHistoryRow()
{
    QFETCH(bool, byTime);
    QFETCH(QString, row);
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    Clock::setNowForTesting(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 700))); // part seconds are dropped
    StartDrill(screen, 0, byTime ? 1 : 0);
    QCOMPARE(ReadHistoryLines(fx.databaseFile()), QStringList{}); // a run in progress is not history yet
    if (byTime) {
        Answer(screen, kRight);
        Click(&screen, "CuteButton4"); // left open when the time ends
        AnswerNextBox(QStringLiteral("OkButton"));
        Tick(screen, 300);
    } else {
        AnswerRightWrongRight(screen);
        Clock::advanceForTesting(125);
        Click(&screen, "CuteButton5");
    }
    QCOMPARE(ReadHistoryLines(fx.databaseFile()), QStringList{row});

    if (byTime) {
        // The open problem answered and the run stopped: still one run, with
        // the results the child saw last.
        Answer(screen, kRight);
        Clock::advanceForTesting(10);
        Click(&screen, "CuteButton5");
        QCOMPARE(ReadHistoryLines(fx.databaseFile()),
                 QStringList{"2024-05-01 10:00:00|小数 － かけ算のドリル|小数 x 整数|300|2|2|100|310"});
    }

    // "スタート" again begins a second run: a second row.
    Click(&screen, "CuteButton3");
    Answer(screen, kWrong);
    Click(&screen, "CuteButton5");
    const QStringList lines = ReadHistoryLines(fx.databaseFile());
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.last().endsWith(QStringLiteral("|1|0|0|0")), qPrintable(lines.last()));
}

void DrillScreenTest::mistakesAreTriedAgainWithoutRecords()
{
    FakeSoundSink sound;
    DrillFixture fx;
    TForm5 screen;
    ShowScreen(screen);
    StartDrill(screen, 1, 0);
    auto* mistakes = Find<QPushButton>(&screen, "MistakesButton");
    QVERIFY(!mistakes->isEnabled()); // nothing to try again during a run

    // Four problems, each drawn a second later than the one before so that
    // they differ: right, wrong, right, wrong.
    QStringList texts;
    QList<qint64> answers;
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            Clock::advanceForTesting(1);
            Click(&screen, "CuteButton4");
        }
        texts << LabelText(&screen, "Label4");
        answers << screen.problem().expected;
        const bool wrong = k % 2 == 1;
        Answer(screen, wrong ? (screen.problem().expected + 1) % 100000000 : screen.problem().expected);
    }
    QVERIFY2(texts.at(1) != texts.at(3), qPrintable(texts.join(QLatin1Char('/'))));
    Click(&screen, "CuteButton5");
    const QStringList results = DrillResults(screen);
    QCOMPARE(results.mid(0, 2), (QStringList{"問　題： 4", "○の数： 2"}));
    QCOMPARE(mistakes->text(), QStringLiteral("まちがい（2）"));
    QVERIFY(mistakes->isEnabled());

    // Exactly the two answered wrong come back, in order, each judged on screen.
    Click(&screen, "MistakesButton");
    QCOMPARE(screen.state(), DrillScreen::State::Reviewing);
    QCOMPARE(LabelText(&screen, "Label4"), texts.at(1));
    QCOMPARE(LabelText(&screen, "Label3"), QStringLiteral("まちがいなおし： 1 / 2"));
    QVERIFY(!Find<QWidget>(&screen, "CuteButton4")->isEnabled()); // answer first
    sound.clear();
    Answer(screen, answers.at(1));
    QCOMPARE(LabelText(&screen, "ReviewMark"), QStringLiteral("○"));
    QVERIFY(sound.played.contains(CueRight));
    QVERIFY(Find<QWidget>(&screen, "CuteButton4")->isEnabled());

    Click(&screen, "CuteButton4");
    QCOMPARE(LabelText(&screen, "Label4"), texts.at(3));
    QCOMPARE(LabelText(&screen, "ReviewMark"), QString());
    sound.clear();
    Answer(screen, (answers.at(3) + 1) % 100000000);
    QCOMPARE(LabelText(&screen, "ReviewMark"), QStringLiteral("×"));
    QVERIFY(sound.played.contains(CueWrong));
    Answer(screen, answers.at(3)); // a second try on the same problem
    QCOMPARE(LabelText(&screen, "ReviewMark"), QStringLiteral("○"));

    // After the last one "次へ" returns to the results, which are unchanged,
    // and nothing was counted or recorded.
    Click(&screen, "CuteButton4");
    QCOMPARE(screen.state(), DrillScreen::State::Stopped);
    QCOMPARE(DrillResults(screen), results);
    QCOMPARE(screen.rightCount(), 2);
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 4);
    QCOMPARE(ReadHistoryLines(fx.databaseFile()).size(), 1);
    QVERIFY(mistakes->isEnabled());

    // "ストップ" leaves a review early.
    Click(&screen, "MistakesButton");
    Click(&screen, "CuteButton5");
    QCOMPARE(screen.state(), DrillScreen::State::Stopped);
    QCOMPARE(DrillResults(screen), results);

    // A run without mistakes: the button says so.
    Click(&screen, "CuteButton3");
    Answer(screen, screen.problem().expected);
    Click(&screen, "CuteButton5");
    QCOMPARE(mistakes->text(), QStringLiteral("まちがいなし！"));
    QVERIFY(!mistakes->isEnabled());
}

void DrillScreenTest::keysAnswerLikeTheMouse_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("right");
    QTest::newRow("right") << "0087.6\n" << " 87.6" << 1;
    QTest::newRow("wrong") << "0087.5\n" << " 87.5" << 0;
    QTest::newRow("corrected with Backspace") << "009\b87.6\n" << " 87.6" << 1;
}

void DrillScreenTest::keysAnswerLikeTheMouse()
{
    QFETCH(QString, keys);
    QFETCH(QString, answer);
    QFETCH(int, right);
    FakeSoundSink sound;
    DrillFixture fx;
    ScriptedRandom random(kSevenPointThreeTimesTwelve);
    TForm5 screen;
    ShowScreen(screen);
    StartDrill(screen, 0, 0);
    QVERIFY(Find<QWidget>(&screen, "ComboBox10")->hasFocus()); // a new problem takes the keys
    QVERIFY(!Find<QWidget>(&screen, "FocusFrame")->isHidden());
    sound.clear();
    for (const QChar c : keys) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (c == QLatin1Char('\n'))
            QTest::keyClick(focused, Qt::Key_Return);
        else if (c == QLatin1Char('\b'))
            QTest::keyClick(focused, Qt::Key_Backspace);
        else
            QTest::keyClick(focused, c.toLatin1());
    }
    QCOMPARE(screen.state(), DrillScreen::State::Answered);
    QCOMPARE(screen.rightCount(), right);
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 1);
    QCOMPARE(fx.rows(DrillTable::Dorills).first().KOT, answer);
    QVERIFY(sound.played.contains(CuePick)); // each key played the pick cue, as a click does
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (app.arguments().contains(kFaultChild)) {
        FaultChild child;
        return QTest::qExec(&child, QStringList{app.arguments().first()});
    }
    DrillScreenTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_drill_screen.moc"
