// HistoryWindow: the drill history for parents.
#include "app/history_window.h"

#include "drill/data_module.h"
#include "toolkit/message_boxes.h"
#include "toolkit/screen_style.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMap>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Shown in place of the grid and chart while there are no runs.
const QString kEmptyText = QStringLiteral("まだ ドリルの きろくは ありません。\n"
                                          "ドリルを「ストップ」か 時間切れで 終えると、ここに のこります。");
} // namespace

HistoryWindow::HistoryWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("きろく － ドリルの あゆみ"));
    resize(900, 680);
    setFont(ScreenFont(14));

    auto* layout = new QVBoxLayout(this);
    QLabel* title = makeLabel(this, QStringLiteral("HistoryTitle"), QStringLiteral("ドリルの きろく"), Palette::Navy,
                              24, true, 0, 0);
    layout->addWidget(title);

    empty_ = makeLabel(this, QStringLiteral("HistoryEmpty"), kEmptyText, Palette::Navy, 19, true, 0, 0);
    empty_->setAlignment(Qt::AlignCenter);
    layout->addWidget(empty_, 1);

    chart_ = new QChartView(this);
    chart_->setObjectName(QStringLiteral("HistoryChart"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumHeight(280);
    layout->addWidget(chart_, 3);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("HistoryGrid"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->setVisible(false);
    grid_->setColumnCount(int(HistoryTitles().size()));
    grid_->setHorizontalHeaderLabels(HistoryTitles());
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 1 takes the spare width; the others fit their contents.
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(grid_, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    export_ = new QPushButton(QStringLiteral("CSVファイルに 書き出す…"), this);
    export_->setObjectName(QStringLiteral("ExportButton"));
    connect(export_, &QPushButton::clicked, this, &HistoryWindow::exportClicked);
    buttons->addWidget(export_);
    auto* close = new QPushButton(QStringLiteral("とじる"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Starts in the empty state with export disabled; reload() fills it.
    setRuns({});
}

void HistoryWindow::reload()
{
    TDataModule1* data = DataModule1();
    // With no data module the window shows the empty state instead of failing.
    setRuns(data ? data->ReadHistory() : QList<DrillRun>{});
}

void HistoryWindow::setRuns(const QList<DrillRun>& runs)
{
    runs_ = runs;
    const bool any = !runs_.isEmpty();
    empty_->setVisible(!any);
    grid_->setVisible(any);
    chart_->setVisible(any);
    // Nothing to write: the button waits until there is a run.
    export_->setEnabled(any);
    fillGrid();
    fillChart();
}

void HistoryWindow::fillGrid()
{
    // Setting the row count first trims rows left over from a longer earlier history.
    grid_->setRowCount(int(runs_.size()));
    for (int row = 0; row < runs_.size(); ++row) {
        const QStringList cells = HistoryCells(runs_.at(row));
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            // Numbers line up on the right, as a parent reads them.
            if (column >= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(row, column, item);
        }
    }
}

void HistoryWindow::fillChart()
{
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("点数の うつりかわり"));
    chart->setTitleFont(ScreenFont(16, true));
    chart->legend()->setFont(ScreenFont(13));
    chart->legend()->setAlignment(Qt::AlignBottom);

    // One line per drill, its runs from the oldest to the newest.
    QMap<QString, QLineSeries*> lines;
    QDateTime first;
    QDateTime last;
    // runs_ is newest first, so walking it backwards appends each line's points in rising time
    // order.
    for (auto run = runs_.crbegin(); run != runs_.crend(); ++run) {
        // operator[] inserts a null pointer for a drill not seen yet, and the reference lets the
        // new series be stored in the map; QMap keeps drills in name order, which is the order the
        // series are added below.
        QLineSeries*& line = lines[run->drill];
        if (!line) {
            line = new QLineSeries;
            line->setName(run->drill);
            line->setPointsVisible(true);
            line->setMarkerSize(6);
        }
        // The x value is milliseconds since the epoch, the unit a QDateTimeAxis reads.
        line->append(double(run->started.toMSecsSinceEpoch()), run->score);
        if (!first.isValid() || run->started < first)
            first = run->started;
        if (!last.isValid() || run->started > last)
            last = run->started;
    }

    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("M/d H:mm"));
    time->setLabelsFont(ScreenFont(12));
    // A margin on every side keeps the first and last points, and 0 and 100
    // points, clear of the frame; a single moment still gets a span.
    if (first.isValid()) {
        // A twentieth of the span in seconds, at least an hour: runs ten days apart (864000 s) get
        // 43200 s on each side, and a single run gets 3600. With no runs the axis keeps its
        // default range while the chart is hidden.
        const qint64 margin = std::max<qint64>(first.secsTo(last) / 20, 3600);
        time->setRange(first.addSecs(-margin), last.addSecs(margin));
    }
    auto* score = new QValueAxis;
    // Five points of room at each end; ticks anchored at 0 every 20 give the labels 0, 20, …, 100.
    score->setRange(-5, 105);
    score->setTickType(QValueAxis::TicksDynamic);
    score->setTickAnchor(0);
    score->setTickInterval(20);
    score->setLabelFormat(QStringLiteral("%d"));
    score->setTitleText(QStringLiteral("点"));
    score->setLabelsFont(ScreenFont(12));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(score, Qt::AlignLeft);
    for (QLineSeries* line : lines) {
        // Each series is added to the chart before its axes are attached, and the axes were added
        // above, as attachAxis needs both already in the chart.
        chart->addSeries(line);
        line->attachAxis(time);
        line->attachAxis(score);
    }

    QChart* old = chart_->chart();
    // The view does not delete the chart it gives up, so the old one is deleted only after the
    // swap, when the view no longer points at it.
    chart_->setChart(chart);
    delete old;
}

bool HistoryWindow::exportCsv(const QString& path, QString* error) const
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failure leaves
    // any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = HistoryCsvFile(runs_);
    // A short write or a failed commit both take errorString(); cancelWriting discards the
    // temporary file.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

void HistoryWindow::exportClicked()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents folder is known.
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("CSVファイルに 書き出す"), QDir(folder).filePath(QStringLiteral("kazerumi_kiroku.csv")),
        QStringLiteral("CSV (*.csv)"));
    // An empty path means the dialog was cancelled: nothing is written or reported.
    if (path.isEmpty())
        return;
    QString error;
    // Either way the box shows the path with the platform's separators.
    if (exportCsv(path, &error))
        ShowInformation(this, QStringLiteral("きろくを 書き出しました。\n%1").arg(QDir::toNativeSeparators(path)));
    else
        ShowWarning(this, QStringLiteral("きろくを 書き出せませんでした。\n%1\n（%2）")
                              .arg(QDir::toNativeSeparators(path), error));
}
