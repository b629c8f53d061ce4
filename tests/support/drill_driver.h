// Driving a timed drill screen from a test: starting a run, reading its
// results and the columns of its record grid.
#pragma once

#include <QStringList>

class DrillGrid;
class QWidget;

// Picks item menuItem of the menu "ComboBox1" and item timeItem of the time
// list "ComboBox2", then presses "スタート" (CuteButton3).
void StartDrill(QWidget& screen, int menuItem, int timeItem = 0);

// The four result lines of a finished run (Label5 .. Label8): problems,
// right answers, score and time.
QStringList DrillResults(const QWidget& screen);

// The grid's visible columns in their order, each as "title width".
QStringList GridColumns(const DrillGrid& grid);
