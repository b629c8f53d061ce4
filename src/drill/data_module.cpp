// TDataModule1: the drill record tables over SQLite.
#include "drill/data_module.h"

#include "drill/run_history.h"

#include "services/digit_entry.h"
#include "services/program_clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QUuid>
#include <QVariant>

#include <algorithm>

namespace {
const QString kFileName = QStringLiteral("kyozai.db");

const QString kLockName = QStringLiteral("kyozai.lock");

const QString kCannotSaveNotice = QStringLiteral(
    "ドリルの きろくを ファイルに 書きこめないよ。\n"
    "ドリルは このまま つづけられるよ。\n"
    "書きこめるように なったら、きろくを ファイルに 書くね。");
const QString kOtherCopyNotice = QStringLiteral(
    "カゼルミが もう ひとつ ひらいているので、\n"
    "ドリルの きろくは ファイルに 書かないよ。\n"
    "ドリルは このまま つづけられるよ。");
const QString kSavedAgainNotice = QStringLiteral(
    "ドリルの きろくを また ファイルに 書けるように なったよ。\n"
    "いまの ドリルの きろくも ファイルに 書いたよ。");
const QString kNoRecordsNotice = QStringLiteral(
    "ドリルの きろくを 作れないよ。\n"
    "ドリルは このまま つづけられるけど、\n"
    "「けっか」の ひょうには なにも 出ないよ。");

QString BrokenFileNotice(const QString& movedName)
{
    return QStringLiteral("ドリルの きろくの ファイルが こわれていたので、\n"
                          "新しく 作りなおしたよ。\n"
                          "前の ファイルは「%1」という 名前で のこしてあるよ。")
        .arg(movedName);
}

TDataModule1*& Current()
{
    static TDataModule1* module = nullptr;
    return module;
}

int NextConnectionSerial()
{
    static int serial = 0;
    return ++serial;
}

// Closes a result set. The model lets go of its statement and of the
// connection's driver (QSqlQueryModel::clear() would keep a statement of that
// driver, which dangles once the connection is removed).
void CloseResultSet(QSqlQueryModel* model)
{
    model->setQuery(QSqlQuery(QSqlDatabase()));
}

int Index(DrillTable table)
{
    return table == DrillTable::Dorills ? 0 : 1;
}

QString TableName(DrillTable table)
{
    return table == DrillTable::Dorills ? QStringLiteral("dorills") : QStringLiteral("dorill");
}

// SQLite's "file is not a database" (26) and "database disk image is
// malformed" (11), whatever their extended codes.
bool IsBrokenFile(const QSqlError& error)
{
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    return number && ((code & 0xff) == 26 || (code & 0xff) == 11);
}

// The statements that make the tables when they are missing. SQLite keeps
// texts of any length, so the longest texts of every drill fit.
const char* const kMakeTables[] = {
    "create table if not exists dorills (NB integer, MND text, KAI text, KOT text, HNT text)",
    "create table if not exists dorill (NB integer, MND text, KAI text, KOT text, HNT text, AMS text, AMI text)",
    "create table if not exists kuku (NB integer, MND text, KAI text, KOT text, HNT text)",
    kMakeHistoryTable,
};

bool InsertRow(const QSqlDatabase& db, DrillTable table, const DrillRecord& r, QString* error)
{
    QSqlQuery query(db);
    const bool dorill = table == DrillTable::Dorill;
    const QString sql = dorill
        ? QStringLiteral("insert into dorill (NB, MND, KAI, KOT, HNT, AMS, AMI) values (?, ?, ?, ?, ?, ?, ?)")
        : QStringLiteral("insert into dorills (NB, MND, KAI, KOT, HNT) values (?, ?, ?, ?, ?)");
    if (!query.prepare(sql)) {
        *error = query.lastError().text();
        return false;
    }
    query.addBindValue(r.NB);
    query.addBindValue(r.MND);
    query.addBindValue(r.KAI);
    query.addBindValue(r.KOT);
    query.addBindValue(r.HNT);
    if (dorill) {
        query.addBindValue(r.AMS);
        query.addBindValue(r.AMI);
    }
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}
} // namespace

TDataModule1* DataModule1()
{
    return Current();
}

TDataModule1::TDataModule1(const QString& folder, QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule1"));
    folder_ = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    file_ = QDir(folder_).absoluteFilePath(kFileName);
    connectionBase_ = QStringLiteral("kyozai-%1").arg(NextConnectionSerial());
    connection_ = connectionBase_;
    dorills_ = new QSqlQueryModel(this);
    dorills_->setObjectName(QStringLiteral("DataSource4"));
    dorill_ = new QSqlQueryModel(this);
    dorill_->setObjectName(QStringLiteral("DataSource2"));

    Current() = this;
}

TDataModule1::~TDataModule1()
{
    closeConnection();
    // The lock file goes with the QLockFile.
    lock_.reset();
    if (Current() == this)
        Current() = nullptr;
}

QString TDataModule1::lockFile() const
{
    return QDir(folder_).absoluteFilePath(kLockName);
}

TDataModule1::FolderClaim TDataModule1::claimFolder()
{
    // A lock whose file was removed with its folder is no lock any more.
    if (locked_ && !QFileInfo::exists(lockFile())) {
        lock_->unlock();
        locked_ = false;
    }
    if (locked_)
        return FolderClaim::Held;
    if (!QFileInfo(folder_).isDir())
        return FolderClaim::NoFolder;
    if (!lock_) {
        lock_ = std::make_unique<QLockFile>(lockFile());
        // Never stale by age: only a lock whose process has ended is taken over.
        lock_->setStaleLockTime(0);
    }
    if (lock_->tryLock(0)) {
        locked_ = true;
        return FolderClaim::Held;
    }
    if (lock_->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        lock_->getLockInfo(&pid, &host, &application);
        qWarning("kyozai: the records folder %s is in use by another copy (process %lld)", qPrintable(folder_), pid);
        return FolderClaim::InUse;
    }
    report("make the lock file", lockFile());
    return FolderClaim::Unavailable;
}

QSqlQueryModel* TDataModule1::dataSource(DrillTable table) const
{
    return model(table);
}

QSqlQueryModel* TDataModule1::model(DrillTable table) const
{
    return table == DrillTable::Dorills ? dorills_ : dorill_;
}

QSqlDatabase TDataModule1::database() const
{
    return QSqlDatabase::database(connection_, false);
}

void TDataModule1::report(const char* action, const QString& detail) const
{
    qWarning("kyozai: could not %s (%s): %s", action, qPrintable(file_), qPrintable(detail));
}

void TDataModule1::limitWait(const QSqlDatabase& db)
{
    // SQLite waits on a lock for at most this long; what one operation has
    // left of its budget.
    const qint64 left = qMax<qint64>(0, waitBudget_.remainingTime());
    QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(left));
}

bool TDataModule1::run(const QSqlDatabase& db, const QString& sql, QString* error)
{
    limitWait(db);
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    *error = query.lastError().text();
    return false;
}

void TDataModule1::ensureOpen()
{
    if (opened_)
        return;
    opened_ = true;
    tryDisk();
    if (!onDisk_ && !usable_)
        keepInMemory(QStringLiteral("the database file cannot be used"), kCannotSaveNotice);
}

bool TDataModule1::tryDisk()
{
    lastDiskTry_ = Clock::now();
    if (!QDir().mkpath(folder_)) {
        report("make the folder", folder_);
        return false;
    }
    if (claimFolder() == FolderClaim::InUse) {
        keepInMemory(QStringLiteral("another copy of the program uses the records folder"), kOtherCopyNotice);
        return false;
    }
    // A file that is not there (removed with its folder, or never made) holds
    // none of this copy's rows: all of them go into the new one.
    if (!QFileInfo::exists(file_))
        forgetWritten();
    const QString connection = connectionBase_ + QStringLiteral("-disk-%1").arg(++attempts_);
    if (!openDisk(connection)) {
        QSqlDatabase::removeDatabase(connection);
        return false;
    }
    // The disk works: it takes over from the memory tables.
    const bool wasOpen[2] = {open_[0], open_[1]};
    const bool fromMemory = usable_ && !onDisk_;
    closeConnection();
    connection_ = connection;
    onDisk_ = true;
    usable_ = true;
    if (fromMemory) {
        qWarning("kyozai: %s can be written again; the records are saved there", qPrintable(file_));
        tell(kSavedAgainNotice, false);
    }
    reopenTables(wasOpen);
    return true;
}

bool TDataModule1::openDisk(const QString& connection)
{
    bool broken = false;
    if (prepareDisk(connection, &broken))
        return true;
    if (!broken)
        return false;
    {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (!moveAside())
        return false;
    forgetWritten();
    return prepareDisk(connection, &broken);
}

bool TDataModule1::prepareDisk(const QString& connection, bool* broken)
{
    *broken = false;
    QSqlDatabase db = QSqlDatabase::contains(connection) ? QSqlDatabase::database(connection, false)
                                                         : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(file_);
    if (!db.open()) {
        report("open the database", db.lastError().text());
        return false;
    }
    QString error;
    QSqlQuery query(db);
    auto fail = [&](const char* action, const QSqlError& sqlError) {
        *broken = IsBrokenFile(sqlError);
        report(action, sqlError.text());
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    // Each write reaches the disk before it returns. (Set outside a
    // transaction: SQLite refuses it inside one.)
    limitWait(db);
    if (!query.exec(QStringLiteral("PRAGMA synchronous=FULL")))
        return fail("set synchronous writes", query.lastError());
    // One transaction checks the file, makes the tables and writes what this
    // copy has that the disk has not; "immediate" takes the write lock first,
    // so a file that can be read but not written fails here at once.
    limitWait(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail("lock the database", query.lastError());
    limitWait(db);
    query.setForwardOnly(true);
    QStringList problems;
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return fail("read the database", query.lastError());
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line != QLatin1String("ok"))
            problems << line;
    }
    if (query.lastError().isValid())
        return fail("read the database", query.lastError());
    query.finish();
    if (!problems.isEmpty()) {
        *broken = true;
        report("use the damaged database", problems.join(QStringLiteral("; ")));
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    for (const char* sql : kMakeTables) {
        if (!query.exec(QString::fromLatin1(sql)))
            return fail("make the tables", query.lastError());
    }
    // A real write: a read-only file lets the database open and be read.
    if (!query.exec(QStringLiteral("PRAGMA user_version = 1")) || !writePending(connection, &error)) {
        report("write the database", query.lastError().isValid() ? query.lastError().text() : error);
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    limitWait(db);
    if (!query.exec(QStringLiteral("COMMIT")))
        return fail("write the database", query.lastError());
    for (int t = 0; t < 2; ++t) {
        written_[t] = rows_[t].size();
        clearPending_[t] = false;
    }
    return true;
}

bool TDataModule1::writePending(const QString& connection, QString* error)
{
    const QSqlDatabase db = QSqlDatabase::database(connection, false);
    for (DrillTable table : {DrillTable::Dorills, DrillTable::Dorill}) {
        const int t = Index(table);
        if (clearPending_[t] && !run(db, QStringLiteral("delete from ") + TableName(table), error))
            return false;
        for (qsizetype i = clearPending_[t] ? 0 : written_[t]; i < rows_[t].size(); ++i) {
            if (!InsertRow(db, table, rows_[t].at(i), error))
                return false;
        }
    }
    for (DrillRun& run : runs_) {
        if (!WriteHistoryRun(db, run, error))
            return false;
    }
    return true;
}

bool TDataModule1::moveAside()
{
    const QString stamp = Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = file_ + QStringLiteral(".broken-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = file_ + QStringLiteral(".broken-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(file_, target)) {
        report("move the broken file aside", target);
        return false;
    }
    // A journal left beside the broken file belongs to it, not to the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = file_ + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            QFile::rename(companion, target + QLatin1String(suffix));
    }
    qWarning("kyozai: %s was not a database; moved it to %s and made a new one", qPrintable(file_),
             qPrintable(target));
    tell(BrokenFileNotice(QFileInfo(target).fileName()));
    return true;
}

void TDataModule1::forgetWritten()
{
    for (int t = 0; t < 2; ++t) {
        written_[t] = 0;
        clearPending_[t] = false;
    }
}

void TDataModule1::closeConnection()
{
    CloseResultSet(dorills_);
    CloseResultSet(dorill_);
    open_[0] = open_[1] = false;
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

void TDataModule1::reopenTables(const bool wasOpen[2])
{
    for (DrillTable table : {DrillTable::Dorills, DrillTable::Dorill}) {
        if (wasOpen[Index(table)])
            reopenNow(table);
    }
}

void TDataModule1::keepInMemory(const QString& why, const QString& notice)
{
    lastDiskTry_ = Clock::now();
    if (usable_ && !onDisk_)
        return; // already in memory, and the child has been told
    qWarning("kyozai: %s; the drill records are kept in memory until the file can be written", qPrintable(why));
    const bool wasOpen[2] = {open_[0], open_[1]};
    closeConnection();
    onDisk_ = false;
    usable_ = false;
    connection_ = connectionBase_ + QStringLiteral("-memory-%1").arg(++attempts_);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(QStringLiteral(":memory:"));
    QString error;
    bool made = db.open();
    for (const char* sql : kMakeTables)
        made = made && run(db, QString::fromLatin1(sql), &error);
    if (!made) {
        report("make the tables in memory", db.lastError().text() + error);
        tell(kNoRecordsNotice);
        return;
    }
    // The memory tables start from this copy's own rows, never from the
    // failing file (which may be locked or unreadable).
    for (DrillTable table : {DrillTable::Dorills, DrillTable::Dorill}) {
        for (const DrillRecord& row : rows_[Index(table)]) {
            if (!InsertRow(db, table, row, &error))
                report("carry a row over", error);
        }
    }
    for (DrillRun& run : runs_) {
        if (!WriteHistoryRun(db, run, &error))
            report("carry a run over", error);
    }
    usable_ = true;
    tell(notice);
    reopenTables(wasOpen);
}

bool TDataModule1::apply(DrillTable table, Change change, const DrillRecord* record)
{
    waitBudget_ = QDeadlineTimer(kWaitBudgetMs);
    const int t = Index(table);
    // This copy's own record first: it is what the memory tables and a later
    // return to the disk are made from.
    if (change == Change::Clear) {
        rows_[t].clear();
        written_[t] = 0;
        clearPending_[t] = true;
    } else if (change == Change::Append) {
        rows_[t].append(*record);
    }

    const bool firstUse = !opened_;
    ensureOpen();
    if (firstUse) {
        // The first opening wrote the change to the disk, or made the memory
        // tables from this copy's rows, the change included.
        return usable_ && reopenNow(table);
    }
    if (!onDisk_) {
        // In memory: a clear always tries the disk again, an append and a
        // reopen at most every few seconds.
        const bool due = change == Change::Clear || !lastDiskTry_.isValid()
            || lastDiskTry_.secsTo(Clock::now()) >= kDiskRetrySeconds || lastDiskTry_ > Clock::now();
        if (due && tryDisk())
            return reopenNow(table); // the change went to disk with the rest of the run
    }
    if (!usable_)
        return false;
    if (!onDisk_)
        return changeNow(table, change, record);

    // On disk. A file removed under the program (its folder deleted) would
    // take every later row with it: make it again from this copy's rows.
    if (!QFileInfo::exists(file_)) {
        report("find the database file", file_);
        if (tryDisk())
            return reopenNow(table);
        keepInMemory(QStringLiteral("the database file is gone"), kCannotSaveNotice);
        return usable_ && reopenNow(table);
    }
    if (changeNow(table, change, record)) {
        written_[t] = rows_[t].size();
        clearPending_[t] = false;
        return true;
    }
    keepInMemory(QStringLiteral("could not change %1 on disk").arg(TableName(table)), kCannotSaveNotice);
    return usable_ && reopenNow(table);
}

bool TDataModule1::SaveRun(DrillRun& run)
{
    waitBudget_ = QDeadlineTimer(kWaitBudgetMs);
    if (run.key.isEmpty())
        run.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // This copy's own record first, as with the rows.
    const auto same = std::find_if(runs_.begin(), runs_.end(), [&](const DrillRun& r) { return r.key == run.key; });
    if (same != runs_.end())
        *same = run;
    else
        runs_.append(run);

    const bool firstUse = !opened_;
    ensureOpen();
    if (firstUse)
        return usable_; // the first opening wrote it, or carried it into memory
    if (!onDisk_ && (!lastDiskTry_.isValid() || lastDiskTry_.secsTo(Clock::now()) >= kDiskRetrySeconds)
        && tryDisk())
        return true; // written with the rest of this copy's records
    if (!usable_)
        return false;
    QString error;
    if (onDisk_ && !QFileInfo::exists(file_)) {
        if (tryDisk())
            return true;
    } else if (WriteHistoryRun(database(), run, &error)) {
        return true;
    }
    if (!onDisk_) {
        report("save the drill run", error);
        return false;
    }
    keepInMemory(QStringLiteral("could not save the drill run on disk"), kCannotSaveNotice);
    return usable_;
}

QList<DrillRun> TDataModule1::ReadHistory()
{
    if (!opened_ && !QFileInfo::exists(file_))
        return {};
    waitBudget_ = QDeadlineTimer(kWaitBudgetMs);
    ensureOpen();
    if (!usable_)
        return {};
    QString error;
    QList<DrillRun> runs = ReadHistoryRuns(database(), &error);
    if (!error.isEmpty())
        report("read the history", error);
    return runs;
}

bool TDataModule1::ReopenDorills()
{
    return Reopen(DrillTable::Dorills);
}

bool TDataModule1::ReopenDorill()
{
    return Reopen(DrillTable::Dorill);
}

bool TDataModule1::Reopen(DrillTable table)
{
    return apply(table, Change::None, nullptr);
}

bool TDataModule1::isOpen(DrillTable table) const
{
    return open_[Index(table)];
}

bool TDataModule1::ClearTable(DrillTable table)
{
    return apply(table, Change::Clear, nullptr);
}

bool TDataModule1::AppendRecord(DrillTable table, const DrillRecord& record)
{
    return apply(table, Change::Append, &record);
}

bool TDataModule1::changeNow(DrillTable table, Change change, const DrillRecord* record)
{
    // Close the result set first: no statement of ours is left running, so the
    // change commits the moment it is done.
    CloseResultSet(model(table));
    open_[Index(table)] = false;
    QString error;
    if (change == Change::Clear && !run(database(), QStringLiteral("delete from ") + TableName(table), &error)) {
        report("clear the table", error);
        return false;
    }
    if (change == Change::Append) {
        limitWait(database());
        if (!InsertRow(database(), table, *record, &error)) {
            report("append a record", error);
            return false;
        }
    }
    return reopenNow(table);
}

bool TDataModule1::reopenNow(DrillTable table)
{
    QSqlQueryModel* result = model(table);
    CloseResultSet(result);
    open_[Index(table)] = false;
    limitWait(database());
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("select * from ") + TableName(table))) {
        report("read the table", query.lastError().text());
        return false;
    }
    result->setQuery(std::move(query));
    if (result->lastError().isValid()) {
        report("read the table", result->lastError().text());
        CloseResultSet(result);
        return false;
    }
    open_[Index(table)] = true;
    return true;
}

void TDataModule1::tell(const QString& notice, bool warning)
{
    notices_ << notice;
    noticeWarns_ = noticeWarns_ || warning;
}

QString TDataModule1::takeNotice(bool* warning)
{
    QString text = notices_.join(QStringLiteral("\n\n"));
    notices_.clear();
    if (warning)
        *warning = noticeWarns_;
    noticeWarns_ = false;
    return text;
}
