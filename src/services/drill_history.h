// DrillRun: one finished drill run, as a row of the history table, and the
// texts a parent reads about it (the grid cells and the CSV export).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct DrillRun {
    QString key;        // the run's own mark, the same in every database it is saved in
    qint64 id = 0;      // the row's number in the table it was read from
    QDateTime started;  // "スタート", to the second
    QString drill;      // the drill's name, as its window caption shows it
    QString topic;      // the sub-topic, as the drill's menu shows it
    int timeLimit = 0;  // seconds; 0 for no limit
    int problems = 0;   // problems put up
    int right = 0;      // answers judged right
    int score = 0;      // points out of 100
    int seconds = 0;    // time taken

    friend bool operator==(const DrillRun&, const DrillRun&) = default;
};

// The column titles of the history, in the order of HistoryCells().
QStringList HistoryTitles();

// The texts of one run for the grid and the CSV file: start time
// "2024-05-01 10:00:00", drill, sub-topic, time limit ("なし" or "5分"),
// problems, right answers, score and seconds as plain numbers.
QStringList HistoryCells(const DrillRun& run);

// The time limit as a parent reads it: "なし", "5分", "10分", "15分".
QString TimeLimitText(int seconds);

// The history as CSV text: a title line, then one line per run in the order
// given, fields quoted where they need it, lines ended by CR LF.
QString HistoryCsv(const QList<DrillRun>& runs);

// The bytes of the CSV file: UTF-8 with a byte-order mark, so a spreadsheet
// reads the Japanese correctly.
QByteArray HistoryCsvFile(const QList<DrillRun>& runs);
