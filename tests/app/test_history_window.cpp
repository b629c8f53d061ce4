// Tests of "きろく", the parents' window over the drill history: the grid and
// the chart for a fixed history, the CSV text and file, and the window opened
// from the Help menu, empty and after a run.
#include "app/contents_screen.h"
#include "app/history_window.h"
#include "app/program.h"
#include "drill/data_module.h"
#include "support/widget_driver.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds one run started on day "day" of May 2024 at hour:00:05. The score is a whole percent cut
// down, so 2 right of 3 gives 200 / 3 = 66; problems must not be zero, since the score divides by
// it.
DrillRun Run(int day, int hour, const QString& drill, const QString& topic, int limit, int problems, int right,
             int seconds)
{
    return {.key = {},
            .started = QDateTime(QDate(2024, 5, day), QTime(hour, 0, 5)),
            .drill = drill,
            .topic = topic,
            .timeLimit = limit,
            .problems = problems,
            .right = right,
            .score = right * 100 / problems,
            .seconds = seconds};
}

// Newest first, as the history table hands them over. The last sub-topic
// text carries a comma and quotes, which the CSV file must keep intact.
QList<DrillRun> FixedHistory()
{
    const QString times = QStringLiteral("小数 － かけ算のドリル");
    const QString fractions = QStringLiteral("分数 － ドリル");
    // Two of the three runs share one drill name, which gives the chart two lines. The limits 300,
    // 0 and 600 seconds are meant to show as 5分, なし and 10分.
    return {Run(3, 9, times, QStringLiteral("小数 x 小数"), 300, 3, 2, 300),
            Run(2, 17, fractions, QStringLiteral("たし算"), 0, 4, 4, 95),
            Run(1, 16, times, QStringLiteral("小数 x 整数, \"A\""), 600, 7, 0, 61)};
}

// Reads the text of every column of one row, and expects an item in each cell.
QStringList GridRow(const QTableWidget& grid, int row)
{
    QStringList cells;
    for (int column = 0; column < grid.columnCount(); ++column)
        cells << grid.item(row, column)->text();
    return cells;
}
} // namespace

class HistoryWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void gridChartAndCsvShowAFixedHistory();
    void helpMenuOpensItEmptyThenWithARun();
};

void HistoryWindowTest::gridChartAndCsvShowAFixedHistory()
{
    HistoryWindow window;
    window.setRuns(FixedHistory());

    // The grid keeps the order setRuns was given, newest first, so row 0 is the run of May 3.
    const QTableWidget& grid = *window.grid();
    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(GridRow(grid, 0), (QStringList{"2024-05-03 09:00:05", "小数 － かけ算のドリル", "小数 x 小数", "5分", "3",
                                            "2", "66", "300"}));
    QCOMPARE(GridRow(grid, 1),
             (QStringList{"2024-05-02 17:00:05", "分数 － ドリル", "たし算", "なし", "4", "4", "100", "95"}));
    // The third run's 600-second limit shows in minutes.
    QCOMPARE(GridRow(grid, 2)[3], QStringLiteral("10分"));
    QVERIFY(!grid.isHidden());
    QVERIFY(Find<QWidget>(&window, "HistoryEmpty")->isHidden());

    // One line per drill, its points from the oldest run to the newest.
    const QList<QAbstractSeries*> series = window.chart()->chart()->series();
    // One series for each drill name: the two runs of the times drill share one line.
    QCOMPARE(series.size(), 2);
    for (QAbstractSeries* s : series) {
        auto* line = qobject_cast<QLineSeries*>(s);
        QVERIFY(line);
        QList<qreal> scores;
        for (const QPointF& p : line->points())
            scores << p.y();
        if (line->name() == QStringLiteral("小数 － かけ算のドリル")) {
            // The points run oldest first, the reverse of the list: the May 1 score 0, then the
            // May 3 score 66.
            QCOMPARE(scores, (QList<qreal>{0, 66}));
            QVERIFY(line->points().at(0).x() < line->points().at(1).x());
        } else {
            QCOMPARE(line->name(), QStringLiteral("分数 － ドリル"));
            QCOMPARE(scores, QList<qreal>{100});
        }
    }

    // Lines end in CRLF. The sub-topic holding a comma is wrapped in quotes, and each quote inside
    // it is doubled.
    const QString csv = QStringLiteral(
        "日時,ドリル,メニュー,時間,問題,○の数,点数,かかった秒\r\n"
        "2024-05-03 09:00:05,小数 － かけ算のドリル,小数 x 小数,5分,3,2,66,300\r\n"
        "2024-05-02 17:00:05,分数 － ドリル,たし算,なし,4,4,100,95\r\n"
        "2024-05-01 16:00:05,小数 － かけ算のドリル,\"小数 x 整数, \"\"A\"\"\",10分,7,0,0,61\r\n");
    QCOMPARE(HistoryCsv(window.runs()), csv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kiroku.csv"));
    QString error;
    QVERIFY2(window.exportCsv(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds the UTF-8 byte order mark, then the same text as HistoryCsv.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF") + csv.toUtf8());

    // A folder that is not there: told, and nothing half-written is left.
    const QString nowhere = dir.filePath(QStringLiteral("missing/kiroku.csv"));
    QVERIFY(!window.exportCsv(nowhere, &error));
    QVERIFY(!error.isEmpty());
    // The failed export leaves no file behind at the missing path.
    QVERIFY(!QFile::exists(nowhere));
}

void HistoryWindowTest::helpMenuOpensItEmptyThenWithARun()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The temporary folder becomes the current folder, so the check for kyozai below looks inside
    // it.
    QDir::setCurrent(dir.path());
    {
        // Program lives in its own scope, so it is destroyed before the old current folder is
        // restored.
        Program program;
        QAction* item = program.contents()->findChild<QAction*>("History1");
        QVERIFY(item);
        item->trigger();
        HistoryWindow* window = program.contents()->historyWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(!Find<QWidget>(window, "HistoryEmpty")->isHidden());
        QVERIFY(LabelText(window, "HistoryEmpty").startsWith(QStringLiteral("まだ ドリルの きろくは ありません。")));
        QVERIFY(window->grid()->isHidden());
        QVERIFY(!Find<QPushButton>(window, "ExportButton")->isEnabled());
        // Opening the window on an empty history must not create the kyozai folder.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("kyozai")))); // looking made nothing

        DrillRun run = FixedHistory().first();
        // The run is saved through the data module. Triggering the item again must read the
        // history afresh to show it.
        QVERIFY(DataModule1()->SaveRun(run));
        window->close();
        item->trigger(); // read afresh
        QVERIFY(window->isVisible());
        QCOMPARE(window->grid()->rowCount(), 1);
        QVERIFY(!window->grid()->isHidden());
        QVERIFY(Find<QWidget>(window, "HistoryEmpty")->isHidden());
        QVERIFY(Find<QPushButton>(window, "ExportButton")->isEnabled());
    }
    QDir::setCurrent(previous);
}

QTEST_MAIN(HistoryWindowTest)
#include "test_history_window.moc"
