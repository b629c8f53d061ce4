// HistoryWindow: "きろく", the drill history for parents. It shows every
// finished drill run newest first in a grid, a chart of the scores over time
// with one line per drill, and exports the history as a CSV file (UTF-8 with
// a byte-order mark, so a spreadsheet reads the Japanese correctly). With no
// runs yet it says so instead.
#pragma once

#include "services/drill_history.h"

#include <QDialog>

class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

class HistoryWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget* parent = nullptr);

    // Reads the history from the program's records and shows it.
    void reload();
    // Shows the runs given (newest first).
    void setRuns(const QList<DrillRun>& runs);
    const QList<DrillRun>& runs() const { return runs_; }

    // Writes the history as CSV to path, replacing the file only once the
    // whole text is written. On failure error says why.
    bool exportCsv(const QString& path, QString* error) const;

    QTableWidget* grid() const { return grid_; }
    QChartView* chart() const { return chart_; }

private:
    void exportClicked();
    void fillGrid();
    void fillChart();

    QList<DrillRun> runs_;
    QLabel* empty_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QChartView* chart_ = nullptr;
    QPushButton* export_ = nullptr;
};
