// The history table over SQL.
#include "drill/run_history.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {
// Starts are written and read back in this one format, so a stored text that does not match it
// reads back as an invalid QDateTime. Its fields are zero-padded from year down to second, so the
// text sorts in time order, which the "order by started desc" in ReadHistoryRuns relies on.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Copies the query's last error text into *error and returns false, so a caller can end with
// "return Fail(...)"; error must point to a string.
bool Fail(const QSqlQuery& query, QString* error)
{
    *error = query.lastError().text();
    return false;
}

// Binds the eight run fields in the column order that both the update and the insert statements
// list. The caller binds run_key after them, for the last "?".
void BindRun(QSqlQuery& query, const DrillRun& run)
{
    query.addBindValue(run.started.toString(kTimeFormat));
    query.addBindValue(run.drill);
    query.addBindValue(run.topic);
    query.addBindValue(run.timeLimit);
    query.addBindValue(run.problems);
    query.addBindValue(run.right);
    query.addBindValue(run.score);
    query.addBindValue(run.seconds);
}
} // namespace

// The key is written into the caller's run before anything is saved, so the caller keeps it and a
// later write of the same run updates its row instead of adding one.
bool WriteHistoryRun(const QSqlDatabase& db, DrillRun& run, QString* error)
{
    if (run.key.isEmpty())
        run.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("update history set started = ?, drill = ?, topic = ?, time_limit = ?, "
                                       "problems = ?, right_answers = ?, score = ?, seconds = ? where run_key = ?")))
        return Fail(update, error);
    BindRun(update, run);
    update.addBindValue(run.key);
    if (!update.exec())
        return Fail(update, error);
    // When the update touched a row the run is saved; otherwise no row carries this key, and the
    // run is inserted under it.
    if (update.numRowsAffected() >= 1)
        return true;
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("insert into history (started, drill, topic, time_limit, problems, "
                                       "right_answers, score, seconds, run_key) values (?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return Fail(insert, error);
    BindRun(insert, run);
    insert.addBindValue(run.key);
    if (!insert.exec())
        return Fail(insert, error);
    return true;
}

// On a failed select the list comes back empty with *error set. An empty table also gives an empty
// list, but error is left untouched.
QList<DrillRun> ReadHistoryRuns(const QSqlDatabase& db, QString* error)
{
    QList<DrillRun> runs;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // "id desc" orders runs that started in the same second, putting the row inserted later first.
    if (!query.exec(QStringLiteral("select id, run_key, started, drill, topic, time_limit, problems, right_answers, "
                                   "score, seconds from history order by started desc, id desc"))) {
        Fail(query, error);
        return runs;
    }
    while (query.next()) {
        DrillRun run;
        run.id = query.value(0).toLongLong();
        run.key = query.value(1).toString();
        run.started = QDateTime::fromString(query.value(2).toString(), kTimeFormat);
        run.drill = query.value(3).toString();
        run.topic = query.value(4).toString();
        run.timeLimit = query.value(5).toInt();
        run.problems = query.value(6).toInt();
        run.right = query.value(7).toInt();
        run.score = query.value(8).toInt();
        run.seconds = query.value(9).toInt();
        runs.append(run);
    }
    return runs;
}
