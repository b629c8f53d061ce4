// TDataModule1 (the program's DataModule1): the drill record tables.
//
// The tables live in an SQLite database, the file "kyozai.db" in the folder
// "kyozai", which is resolved against the current folder when the module is
// made (not against the program's folder). The module touches the disk only
// when a drill first uses a table: then it makes the folder, the file and the
// tables dorills, dorill and kuku when they are missing, and checks the file
// (PRAGMA quick_check and a test write). A program run without a drill
// leaves no trace, and start-up never waits on the disk.
//
// Each record table has one result set, a QSqlQueryModel that the results
// grids bind to: DataSource4 reads dorills, DataSource2 reads dorill. Both are
// closed (empty) until a drill reopens them. Reading a table is lazy (the
// model fetches 256 rows at a time), so reopening costs the same however many
// rows the table holds.
//
// Every write is its own transaction with PRAGMA synchronous=FULL, so a row is
// on disk when AppendRecord returns.
//
// One copy of the program per records folder: the module holds a lock file
// in the folder (QLockFile "kyozai.lock"; a lock left by a process that no
// longer runs is taken over). The program claims it at start-up when the
// folder exists (a plain file check, no SQLite); otherwise the module claims
// it when it makes the folder.
//
// No click waits long on the database: all the lock waits of one operation
// together are held under kWaitBudgetMs, and a failed operation is not tried
// on the disk a second time.
//
// Faults never stop a drill:
// - a file that is not a database is moved aside under a new name (never
//   deleted) and a fresh database is made;
// - when the disk database cannot be opened or written (a read-only folder or
//   file, a full disk, a lock held by another program, another copy of
//   Kazerumi on the same folder), the records go on in a database in memory.
//   The module keeps its own copy of every row it was given since the table
//   was last cleared, so the memory tables hold the whole run without reading
//   the failing file, and the grid and the results agree.
// - while the records are in memory, every clear ("スタート") and an append
//   at most every kDiskRetrySeconds try the disk again; when the disk works,
//   the rows of the run that are not there yet are written to it (a clear done
//   in memory first empties the disk table) and the drill goes on on disk.
// The error detail goes to standard error, and one message for the child waits
// in takeNotice() for each change (records kept in memory, saved again, a
// broken file replaced); the drill screens show it in a box.
#pragma once

#include "services/drill_history.h"
#include "services/drill_record.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;
class QSqlDatabase;
class QSqlQueryModel;

class TDataModule1 : public QObject
{
    Q_OBJECT
public:
    // folder: the database folder, relative to the current folder or absolute.
    explicit TDataModule1(const QString& folder = QStringLiteral("kyozai"), QObject* parent = nullptr);
    ~TDataModule1() override;

    // What claiming the records folder for this copy of the program found.
    enum class FolderClaim {
        Held,        // this copy holds the folder's lock
        InUse,       // another running copy holds it
        NoFolder,    // the folder does not exist yet: claimed when it is made
        Unavailable, // no lock file can be made there (a read-only folder)
    };
    // Takes the folder's lock file when the folder exists. Touches no database.
    FolderClaim claimFolder();
    // The lock file's path.
    QString lockFile() const;

    // The longest a single operation waits on locks of the database file, and
    // how often an append tries the disk again while records are in memory.
    static constexpr int kWaitBudgetMs = 400;
    static constexpr int kDiskRetrySeconds = 5;

    // The result sets the grids bind to (DataSource4: dorills, DataSource2: dorill).
    QSqlQueryModel* DataSource4() const { return dorills_; }
    QSqlQueryModel* DataSource2() const { return dorill_; }
    QSqlQueryModel* dataSource(DrillTable table) const;

    // Closes the table's result set and opens it again on every row of the table.
    bool ReopenDorills();
    bool ReopenDorill();
    bool Reopen(DrillTable table);
    bool isOpen(DrillTable table) const;

    // Removes every row of the table ("スタート" of a drill), then reopens it.
    bool ClearTable(DrillTable table);

    // Appends one row (NB as a number, the other columns as texts) and
    // reopens the table so that its grid shows the row. For dorills the
    // remainder columns are not written.
    bool AppendRecord(DrillTable table, const DrillRecord& record);

    // Saves a finished drill run in the history table under its key: a new
    // row the first time (run.key is then set), the same row again when the
    // run ends a second time (a time-up, then "ストップ"). Runs saved while the
    // records are in memory go to the disk with the rows when it works again.
    bool SaveRun(DrillRun& run);
    // Every saved run, newest first. Reading never makes the database: with
    // no file yet the history is empty.
    QList<DrillRun> ReadHistory();

    // A message for the child about the records (a broken file replaced,
    // records that cannot be saved, records saved again). Each is given once;
    // empty when there is none. *warning (when given) tells whether any of it
    // is bad news; "saved again" alone is not.
    QString takeNotice(bool* warning = nullptr);

    // The absolute path of the database file.
    QString databaseFile() const { return file_; }
    // False once the records are kept in memory instead of on disk.
    bool keptOnDisk() const { return onDisk_; }
    // The connection the module reads and writes through (for tests and tools).
    QString connectionName() const { return connection_; }

private:
    enum class Change { Clear, Append, None };
    bool apply(DrillTable table, Change change, const DrillRecord* record);
    void ensureOpen();
    bool tryDisk();
    bool openDisk(const QString& connection);
    bool prepareDisk(const QString& connection, bool* broken);
    bool writePending(const QString& connection, QString* error);
    bool moveAside();
    void forgetWritten();
    void keepInMemory(const QString& why, const QString& notice);
    bool changeNow(DrillTable table, Change change, const DrillRecord* record);
    bool reopenNow(DrillTable table);
    void closeConnection();
    void reopenTables(const bool wasOpen[2]);
    bool run(const QSqlDatabase& db, const QString& sql, QString* error);
    void limitWait(const QSqlDatabase& db);
    void tell(const QString& notice, bool warning = true);
    void report(const char* action, const QString& detail) const;
    QSqlDatabase database() const;
    QSqlQueryModel* model(DrillTable table) const;

    QString folder_;
    QString file_;
    QString connectionBase_;
    QString connection_;
    int attempts_ = 0;
    bool onDisk_ = false;
    bool opened_ = false;   // the first use has opened the database
    bool usable_ = false;   // the connection (on disk or in memory) works
    bool open_[2] = {false, false};
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
    QDeadlineTimer waitBudget_;
    QDateTime lastDiskTry_;
    // This copy's own record of each table: the rows given since the table
    // was last cleared, how many of them are on disk, and whether a clear is
    // still to be done on disk.
    QList<DrillRecord> rows_[2];
    qsizetype written_[2] = {0, 0};
    bool clearPending_[2] = {false, false};
    // This copy's own finished runs, written again (by key) to every database
    // the module moves to.
    QList<DrillRun> runs_;
    QStringList notices_;
    bool noticeWarns_ = false;
    QSqlQueryModel* dorills_ = nullptr;
    QSqlQueryModel* dorill_ = nullptr;
};

// The program's data module, or nullptr before it is made (the most recently
// made one while several exist, as in tests).
TDataModule1* DataModule1();
