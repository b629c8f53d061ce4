// The history table: one row per finished drill run, kept in the records
// database beside dorills and dorill. Plain statements on a connection; the
// data module decides which connection (the disk file or its stand-in in
// memory).
#pragma once

#include "services/drill_history.h"

class QSqlDatabase;

// Makes the table when it is missing (an older database has none).
inline constexpr const char* kMakeHistoryTable =
    "create table if not exists history (id integer primary key autoincrement, run_key text unique, "
    "started text, drill text, topic text, time_limit integer, problems integer, right_answers integer, "
    "score integer, seconds integer)";

// Saves a run under its key: the row of that key is rewritten, or a new row
// is added when there is none. A run without a key gets a new one.
bool WriteHistoryRun(const QSqlDatabase& db, DrillRun& run, QString* error);

// Every run, newest first.
QList<DrillRun> ReadHistoryRuns(const QSqlDatabase& db, QString* error);
