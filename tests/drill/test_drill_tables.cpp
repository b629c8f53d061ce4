// Tests of the drill record tables: rows written and read back by another
// connection, the folder and tables made when missing, a broken file moved
// aside, a database that cannot be written (as a user who is not root), and a
// writer killed in the middle of a drill, and a folder removed under the program.
#include "drill/data_module.h"
#include "support/drill_fixture.h"
#include "support/other_user.h"
#include "services/program_clock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace {
// The argument that makes main run AppendUntilKilled instead of the tests;
// killedWriterLosesNoPostedRow starts this same executable with it as a child process.
const QString kAppendUntilKilled = QStringLiteral("--append-until-killed");
// The argument that makes main run UseReadOnly; unwritableDatabaseKeepsRecordsInMemory passes it
// to a copy of this executable started as another user.
const QString kUseReadOnly = QStringLiteral("--use-read-only");

// Builds a record with the given NB and problem text and fixed answer strings, with the two
// trailing fields left empty; rows read back are compared with Row(n) field by field, so these
// strings must match what the children wrote.
DrillRecord Row(int nb, const QString& problem = QStringLiteral(" 7.3 x 12"))
{
    return {nb, problem, QStringLiteral(" 87.6"), QStringLiteral(" 87.6"), QStringLiteral(" ○"), {}, {}};
}

// SHA-256 of the whole file, or an empty array when it cannot be opened, so a file that is missing
// both before and after a run still compares equal.
QByteArray FileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Child: appends rows to dorills until it is killed, telling each NB on
// standard output once its append has returned.
int AppendUntilKilled()
{
    // The module works under the current folder, which the parent sets as the child's working
    // directory.
    TDataModule1 data;
    // Distinct nonzero exit codes tell a failed clear from a failed append.
    if (!data.ClearTable(DrillTable::Dorills))
        return 2;
    // The bound is far above the 300 rows the parent waits for; the parent kills the child long
    // before the loop ends.
    for (int nb = 1; nb <= 100000; ++nb) {
        if (!data.AppendRecord(DrillTable::Dorills, Row(nb)))
            return 3;
        // The NB is printed only after AppendRecord has returned, so every number the parent reads
        // is a row the module has finished appending.
        std::printf("%d\n", nb);
        // Standard output to a pipe is buffered; without the flush the parent could wait on
        // numbers that sit in the child's buffer.
        std::fflush(stdout);
    }
    return 0;
}

// Child: runs a drill's table work in the current folder and tells what came of it.
int UseReadOnly()
{
    // Each step runs even if an earlier one fails, so the parent sees the outcome of all of them.
    TDataModule1 data;
    const bool cleared = data.ClearTable(DrillTable::Dorills);
    const bool appended = data.AppendRecord(DrillTable::Dorills, Row(1)) && data.AppendRecord(DrillTable::Dorills, Row(2));
    const QString notice = data.takeNotice();
    // The second takeNotice shows whether the notice is handed out only once; the parent expects
    // it empty.
    const QString again = data.takeNotice();
    // One key=value line per answer for ReadAnswers; bools print as 0 or 1, and the notice is
    // simplified so a line break in it cannot split the line.
    std::printf("cleared=%d\nappended=%d\nondisk=%d\nrows=%d\nnotice=%s\nagain=%s\n", cleared, appended,
                data.keptOnDisk(), data.DataSource4()->rowCount(), qPrintable(notice.simplified()),
                qPrintable(again.simplified()));
    return 0;
}

// key=value lines of a child's output.
QMap<QString, QString> ReadAnswers(const QByteArray& output)
{
    QMap<QString, QString> answers;
    // Lines without '=' are skipped; a value keeps everything after the first '='; a repeated key
    // keeps the later value.
    for (const QByteArray& line : output.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            answers.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return answers;
}
} // namespace

class DrillTablesTest : public QObject
{
    Q_OBJECT
private slots:
    void resultSetsAreClosedAndDiskUntouchedUntilFirstUse();
    void rowsAreAppendedInOrderAndReadBack_data();
    void rowsAreAppendedInOrderAndReadBack();
    void missingFolderOrTablesAreMade_data();
    void missingFolderOrTablesAreMade();
    void clearingEmptiesOnlyItsTable();
    void brokenFileIsMovedAsideAndReplaced();
    void unwritableDatabaseKeepsRecordsInMemory_data();
    void unwritableDatabaseKeepsRecordsInMemory();
    void killedWriterLosesNoPostedRow();
    void removedFolderIsMadeAgainWithTheRun();
    void recordsGoBackToDiskAfterAFewSeconds();
    void olderFileWithoutHistoryOpens();
    void runsSavedInMemoryReachTheDiskOnce();
};

// The first module writes one row, so the second module shows that an earlier run's rows stay in
// the file but the result set shows nothing until ReopenDorills.
void DrillTablesTest::resultSetsAreClosedAndDiskUntouchedUntilFirstUse()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The module puts its database under the current folder (databaseFile starts with it at 133),
    // so each part switches into a temporary folder and switches back afterwards.
    QDir::setCurrent(dir.path());
    {
        TDataModule1 first;
        first.ClearTable(DrillTable::Dorills);
        first.AppendRecord(DrillTable::Dorills, Row(1));
    }
    {
        // Rows of an earlier run stay in the table but are not shown.
        TDataModule1 data;
        // While a module is alive, DataModule1() returns that instance; after it is destroyed, 125
        // expects nullptr.
        QCOMPARE(DataModule1(), &data);
        QVERIFY(!data.isOpen(DrillTable::Dorills));
        QVERIFY(!data.isOpen(DrillTable::Dorill));
        // Both result sets start closed, so the grid shows no rows even though the file holds one.
        QCOMPARE(data.DataSource4()->rowCount(), 0);
        QVERIFY(data.ReopenDorills());
        QCOMPARE(data.DataSource4()->rowCount(), 1);
    }
    QCOMPARE(DataModule1(), nullptr);
    QDir::setCurrent(previous);

    // A program that never starts a drill makes no folder.
    QTemporaryDir untouched;
    QDir::setCurrent(untouched.path());
    {
        TDataModule1 data;
        // The file path is already known, but nothing is made on disk until a table is used.
        QVERIFY(data.databaseFile().startsWith(untouched.path()));
        QCOMPARE(data.ReadHistory(), QList<DrillRun>{}); // a parent looking makes nothing either
    }
    // Neither building the module nor reading history made the kyozai folder.
    QVERIFY(!QFileInfo::exists(untouched.filePath(QStringLiteral("kyozai"))));
    QDir::setCurrent(previous);
}

void DrillTablesTest::rowsAreAppendedInOrderAndReadBack_data()
{
    // The table is passed as an int and cast back to DrillTable at 150.
    QTest::addColumn<int>("table");
    QTest::newRow("dorills") << int(DrillTable::Dorills);
    QTest::newRow("dorill") << int(DrillTable::Dorill);
}

void DrillTablesTest::rowsAreAppendedInOrderAndReadBack()
{
    QFETCH(int, table);
    const auto t = DrillTable(table);
    DrillFixture fx;
    QVERIFY(fx.data().ClearTable(t));
    // Three rows: a plain one, the longest problem text, and one with a full-width space and both
    // remainder fields filled.
    QList<DrillRecord> written = {
        Row(1),
        // the longest problem text any drill writes: three mixed fractions
        Row(2, QStringLiteral(" 8・10/11 - 5・10/11 + 8・10/11")),
        {3, QStringLiteral("　2.9 ÷ 4"), QStringLiteral("0.7"), QStringLiteral("0.7"), QStringLiteral(" ×"),
         QStringLiteral("0.1"), QStringLiteral("0.2")},
    };
    // dorills stores five columns, so the expected third row drops its two remainder values to
    // match what is read back.
    if (t == DrillTable::Dorills)
        written[2].AMS = written[2].AMI = QString(); // dorills has no remainder columns
    for (const DrillRecord& row : written)
        QVERIFY(fx.data().AppendRecord(t, row));

    // The result set shows the rows the moment each is appended.
    QSqlQueryModel* model = fx.data().dataSource(t);
    // Appending has opened the result set without a separate reopen.
    QVERIFY(fx.data().isOpen(t));
    QCOMPARE(model->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model->index(row, 0).data().toInt(), row + 1);
    QCOMPARE(model->columnCount(), t == DrillTable::Dorills ? 5 : 7);

    QCOMPARE(fx.rows(t), written);
    // The kyozai folder was made under the fixture's folder by the first write.
    QVERIFY(QFileInfo(fx.folder() + QStringLiteral("/kyozai")).isDir());
}

void DrillTablesTest::missingFolderOrTablesAreMade_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("no folder") << "none";
    QTest::newRow("empty folder") << "folder";
    QTest::newRow("empty file") << "empty file";
    QTest::newRow("database without the tables") << "other tables";
}

void DrillTablesTest::missingFolderOrTablesAreMade()
{
    QFETCH(QString, start);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kyozai/kyozai.db"));
    // Every case except "none" starts with an empty kyozai folder.
    if (start != QLatin1String("none"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kyozai")));
    if (start == QLatin1String("empty file")) {
        // Opening for writing makes a zero-byte file, which is closed when `empty` leaves scope.
        QFile empty(file);
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    if (start == QLatin1String("other tables")) {
        // A separate connection name keeps this setup from touching the module's connection; it is
        // removed at 204 after `db` has gone out of scope.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("create table notes (x text)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        TDataModule1 data;
        QVERIFY(data.ClearTable(DrillTable::Dorills));
        QVERIFY(data.ClearTable(DrillTable::Dorill));
        QVERIFY(data.AppendRecord(DrillTable::Dorills, Row(1)));
        // An empty file or a database holding only other tables is not treated as broken: the
        // tables are made in place, the records stay on disk, and no notice is given.
        QVERIFY(data.keptOnDisk());
        QCOMPARE(data.takeNotice(), QString());
    }
    QDir::setCurrent(previous);
    // The file is read only after the module has been destroyed.
    QCOMPARE(ReadRecords(file, DrillTable::Dorills), QList<DrillRecord>{Row(1)});
    QCOMPARE(ReadRecords(file, DrillTable::Dorill), QList<DrillRecord>{});
}

void DrillTablesTest::clearingEmptiesOnlyItsTable()
{
    DrillFixture fx;
    QVERIFY(fx.data().ClearTable(DrillTable::Dorills));
    QVERIFY(fx.data().ClearTable(DrillTable::Dorill));
    for (int nb = 1; nb <= 3; ++nb) {
        QVERIFY(fx.data().AppendRecord(DrillTable::Dorills, Row(nb)));
        QVERIFY(fx.data().AppendRecord(DrillTable::Dorill, Row(nb)));
    }
    // Clearing dorills must leave the three dorill rows untouched, and its result set
    // (DataSource4) must show none.
    QVERIFY(fx.data().ClearTable(DrillTable::Dorills));
    QCOMPARE(fx.data().DataSource4()->rowCount(), 0);
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 0);
    QCOMPARE(fx.rows(DrillTable::Dorill).size(), 3);
    // Clearing a table that is already empty still reports success.
    QVERIFY(fx.data().ClearTable(DrillTable::Dorills)); // clearing an empty table
    QCOMPARE(fx.rows(DrillTable::Dorills).size(), 0);
}

void DrillTablesTest::brokenFileIsMovedAsideAndReplaced()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kyozai")));
    const QString file = dir.filePath(QStringLiteral("kyozai/kyozai.db"));
    // Bytes from a fixed formula; the first is (0 * 7919 + 13) % 251 = 13, so the file lacks an
    // SQLite header, and the known content lets the moved-aside copy be checked by hash.
    QByteArray garbage(5000, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 251);
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(garbage);
    }

    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QString notice;
    {
        TDataModule1 data;
        QVERIFY(data.ClearTable(DrillTable::Dorills));
        QVERIFY(data.AppendRecord(DrillTable::Dorills, Row(1)));
        // The broken file does not stop the drill: a new database is made and the row reaches
        // disk.
        QVERIFY(data.keptOnDisk());
        notice = data.takeNotice();
        // The notice is handed out once; a second call returns an empty string.
        QCOMPARE(data.takeNotice(), QString()); // told once
    }
    QDir::setCurrent(previous);

    // Exactly one file matching kyozai.db.broken-* must exist next to the new database.
    const QStringList aside = QDir(dir.filePath(QStringLiteral("kyozai")))
                                  .entryList({QStringLiteral("kyozai.db.broken-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    // An equal hash shows the broken file was moved aside with its bytes unchanged.
    QCOMPARE(FileHash(dir.filePath(QStringLiteral("kyozai/") + aside.first())),
             QCryptographicHash::hash(garbage, QCryptographicHash::Sha256));
    // The notice names the moved-aside file.
    QVERIFY2(notice.contains(aside.first()), qPrintable(notice));
    QVERIFY(notice.contains(QStringLiteral("こわれていた")));
    QCOMPARE(ReadRecords(file, DrillTable::Dorills), QList<DrillRecord>{Row(1)});
}

void DrillTablesTest::unwritableDatabaseKeepsRecordsInMemory_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("folder cannot be made") << "no folder";
    QTest::newRow("read-only folder, no file") << "read-only folder";
    QTest::newRow("read-only file") << "read-only file";
    QTest::newRow("read-only folder, writable file") << "writable file";
}

void DrillTablesTest::unwritableDatabaseKeepsRecordsInMemory()
{
    QFETCH(QString, layout);
    // Runs only where another user account can be used; otherwise the test is skipped with the
    // reason OtherUserUnavailable gives.
    if (!OtherUserUnavailable().isEmpty())
        QSKIP(qPrintable(OtherUserUnavailable()));

    QTemporaryDir dir;
    const QString home = dir.path();
    const QString folder = home + QStringLiteral("/kyozai");
    const QString file = folder + QStringLiteral("/kyozai.db");
    // Every layout except "no folder" makes the folder. Every layout except the two with no file
    // then has this user write a database holding row 7, before permissions are taken away.
    if (layout != QLatin1String("no folder")) {
        QVERIFY(QDir(home).mkdir(QStringLiteral("kyozai")));
        if (layout != QLatin1String("read-only folder")) {
            const QString previous = QDir::currentPath();
            QDir::setCurrent(home);
            {
                TDataModule1 data;
                QVERIFY(data.ClearTable(DrillTable::Dorills));
                QVERIFY(data.AppendRecord(DrillTable::Dorills, Row(7)));
            }
            QDir::setCurrent(previous);
        }
    }
    // The child is a copy of this program in the temporary folder, which
    // nobody can reach wherever the build folder is.
    const QString child = home + QStringLiteral("/child");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), child));
    // Directory permissions of r-x for everyone; openDir adds write for the owner only, so the
    // other user still cannot write in either.
    const auto readOnlyDir = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    const auto openDir = readOnlyDir | QFile::WriteOwner;
    const auto readOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // Read and write for everyone, so in "writable file" the other user may write the file itself
    // but cannot make anything in its read-only folder.
    const auto writableFile = readOnlyFile | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (layout == QLatin1String("no folder")) {
        // A read-only home means the kyozai folder cannot be made.
        QVERIFY(QFile::setPermissions(home, readOnlyDir));
    } else {
        QVERIFY(QFile::setPermissions(home, openDir));
        // For "read-only file" the folder stays writable by the owner, so the only thing stopping
        // the other user is the file's own mode.
        QVERIFY(QFile::setPermissions(folder, layout == QLatin1String("read-only file") ? openDir : readOnlyDir));
    }
    if (layout == QLatin1String("read-only file"))
        QVERIFY(QFile::setPermissions(file, readOnlyFile));
    if (layout == QLatin1String("writable file"))
        QVERIFY(QFile::setPermissions(file, writableFile));
    // An empty hash when no file exists; 349 then expects the file still to be absent.
    const QByteArray before = FileHash(file);

    QProcess process;
    // The child's working directory decides where its module looks for the database.
    process.setWorkingDirectory(home);
    StartAsOtherUser(process, child, {kUseReadOnly});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray output = process.readAllStandardOutput();
    // UseReadOnly always returns 0, so a different code means the child failed in some other way.
    QCOMPARE(process.exitCode(), 0);
    const auto answers = ReadAnswers(output);

    // The drill goes on: clearing and appending work in memory, and the grid
    // shows the rows of the run.
    QCOMPARE(answers.value(QStringLiteral("cleared")), QStringLiteral("1"));
    QCOMPARE(answers.value(QStringLiteral("appended")), QStringLiteral("1"));
    QCOMPARE(answers.value(QStringLiteral("ondisk")), QStringLiteral("0"));
    QCOMPARE(answers.value(QStringLiteral("rows")), QStringLiteral("2"));
    QVERIFY2(answers.value(QStringLiteral("notice")).contains(QStringLiteral("書きこめない")), output.constData());
    // The notice was given once; the second take was empty.
    QCOMPARE(answers.value(QStringLiteral("again")), QString());
    QVERIFY2(process.readAllStandardError().contains("kyozai: could not"), "the detail goes to standard error");

    // Nothing on disk was changed, moved or made.
    QFile::setPermissions(home, openDir);
    QFile::setPermissions(folder, openDir);
    QCOMPARE(FileHash(file), before);
    if (layout == QLatin1String("no folder") || layout == QLatin1String("read-only folder"))
        QVERIFY(!QFileInfo::exists(file));
    // The kyozai.db* pattern would also catch a moved-aside copy or a journal left behind; only
    // the database itself, if it existed, may remain.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("kyozai.db*")}, QDir::Files),
             QFileInfo::exists(file) ? QStringList{QStringLiteral("kyozai.db")} : QStringList());
}

void DrillTablesTest::killedWriterLosesNoPostedRow()
{
    QTemporaryDir dir;
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QCoreApplication::applicationFilePath(), {kAppendUntilKilled});
    QVERIFY(process.waitForStarted());

    // Past 256 rows, so that the result set no longer reads the whole table.
    int reported = 0;
    QByteArray pending;
    while (reported < 300) {
        QVERIFY2(process.waitForReadyRead(60000), "the child stopped appending");
        pending += process.readAllStandardOutput();
        // Only complete lines count. With pending "298\n299\n30", the last two complete lines are
        // 298 and 299, so reported becomes 299 and "30" waits for the rest of its line.
        const int end = pending.lastIndexOf('\n');
        if (end < 0)
            continue;
        const QList<QByteArray> lines = pending.left(end).split('\n');
        reported = lines.last().trimmed().toInt();
        pending = pending.mid(end + 1);
    }
    // The kill gives no chance to finish cleanly, which 379 confirms as CrashExit.
    process.kill();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);

    const QList<DrillRecord> rows = ReadRecords(dir.filePath(QStringLiteral("kyozai/kyozai.db")), DrillTable::Dorills);
    // The file may hold more rows than were reported, since an append can finish after the last
    // number read, but never fewer.
    QVERIFY2(rows.size() >= reported, qPrintable(QStringLiteral("%1 rows, %2 posted").arg(rows.size()).arg(reported)));
    // Rows must run 1, 2, 3 … with no gap, duplicate or torn row.
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows.at(i), Row(i + 1));
}

void DrillTablesTest::removedFolderIsMadeAgainWithTheRun()
{
    // A database file removed under the program (its folder deleted) would
    // swallow every later row: the next append makes it again with the whole run.
    DrillFixture fx;
    QVERIFY(fx.data().ClearTable(DrillTable::Dorills));
    QVERIFY(fx.data().AppendRecord(DrillTable::Dorills, Row(1)));
    QVERIFY(fx.data().AppendRecord(DrillTable::Dorills, Row(2)));
    // Deleting the folder takes the database file and the lock file with it, under a module that
    // still has them open.
    QVERIFY(QDir(fx.folder() + QStringLiteral("/kyozai")).removeRecursively());
    QVERIFY(fx.data().AppendRecord(DrillTable::Dorills, Row(3)));
    QVERIFY(fx.data().keptOnDisk());
    // The next append made the file again with every row of the run, not only row 3.
    QCOMPARE(fx.rows(DrillTable::Dorills), (QList<DrillRecord>{Row(1), Row(2), Row(3)}));
    QCOMPARE(fx.data().DataSource4()->rowCount(), 3);
    // The module again holds the folder, and its lock file exists once more.
    QCOMPARE(fx.data().claimFolder(), TDataModule1::FolderClaim::Held);
    QVERIFY(QFileInfo::exists(fx.data().lockFile()));
}

void DrillTablesTest::recordsGoBackToDiskAfterAFewSeconds()
{
    // A fixed clock lets the test decide exactly when a retry of the disk is due.
    Clock::setNowForTesting(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
    {
        DrillFixture fx;
        QVERIFY(fx.data().ClearTable(DrillTable::Dorills));
        QVERIFY(fx.data().AppendRecord(DrillTable::Dorills, Row(1)));
        // Every write through the module's connection fails from now on.
        QVERIFY(QSqlQuery(QSqlDatabase::database(fx.data().connectionName()))
                    .exec(QStringLiteral("PRAGMA query_only = ON")));
        // The append still succeeds; the row is kept in memory and a warning notice is raised.
        QVERIFY(fx.data().AppendRecord(DrillTable::Dorills, Row(2)));
        bool warning = false;
        QVERIFY(fx.data().takeNotice(&warning).contains(QStringLiteral("書きこめない")));
        QVERIFY(warning);
        QVERIFY(!fx.data().keptOnDisk());

        // Too soon to try the disk again: the row joins the run in memory.
        Clock::advanceForTesting(1);
        QVERIFY(fx.data().AppendRecord(DrillTable::Dorills, Row(3)));
        QVERIFY(!fx.data().keptOnDisk());
        QCOMPARE(fx.data().DataSource4()->rowCount(), 3);
        QCOMPARE(fx.rows(DrillTable::Dorills), QList<DrillRecord>{Row(1)});

        // A few seconds on, the next append finds the disk working: the run's
        // rows are written there, told once, as good news.
        Clock::advanceForTesting(TDataModule1::kDiskRetrySeconds);
        QVERIFY(fx.data().AppendRecord(DrillTable::Dorills, Row(4)));
        QVERIFY(fx.data().keptOnDisk());
        QCOMPARE(fx.rows(DrillTable::Dorills), (QList<DrillRecord>{Row(1), Row(2), Row(3), Row(4)}));
        QCOMPARE(fx.data().DataSource4()->rowCount(), 4);
        QVERIFY(fx.data().takeNotice(&warning).contains(QStringLiteral("また ファイルに")));
        // This time warning is false: the notice is good news, not a warning.
        QVERIFY(!warning);
        QCOMPARE(fx.data().takeNotice(), QString());
    }
    // Undoes the fixed time set at 406, for the tests that follow.
    Clock::setNowForTesting(QDateTime());
}

void DrillTablesTest::olderFileWithoutHistoryOpens()
{
    DrillFixture fx;
    // A file from before the history: the record tables alone, with a row.
    QVERIFY(QDir(fx.folder()).mkdir(QStringLiteral("kyozai")));
    {
        // A connection of its own builds the older layout: the two record tables with no history
        // table, and one dorills row.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(fx.databaseFile());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("create table dorills (NB integer, MND text, KAI text, KOT text, HNT text)")));
        QVERIFY(q.exec(QStringLiteral(
            "create table dorill (NB integer, MND text, KAI text, KOT text, HNT text, AMS text, AMI text)")));
        QVERIFY(q.exec(QStringLiteral("insert into dorills values (1, ' 7.3 x 12', ' 87.6', ' 87.6', ' ○')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));

    TDataModule1& data = fx.data();
    // A file without history reads as an empty history and still counts as on disk.
    QCOMPARE(data.ReadHistory(), QList<DrillRun>{});
    QVERIFY(data.keptOnDisk());
    QVERIFY(data.ReopenDorills());
    QCOMPARE(data.DataSource4()->rowCount(), 1); // the older rows are kept

    // key starts empty; SaveRun fills it in (474), and saving with that key again updates the same
    // row.
    DrillRun run{.key = {}, .started = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)),
                 .drill = QStringLiteral("小数 － かけ算のドリル"),
                 .topic = QStringLiteral("小数 x 整数"),
                 .timeLimit = 300,
                 .problems = 2,
                 .right = 1,
                 .score = 50,
                 .seconds = 300};
    QVERIFY(data.SaveRun(run));
    QVERIFY(!run.key.isEmpty());
    run.right = 2;
    run.score = 100;
    QVERIFY(data.SaveRun(run)); // the same run again rewrites its row
    // History lines read started|drill|topic|timeLimit|problems|right|score|seconds; only one line
    // exists, holding the rewritten right and score.
    QCOMPARE(ReadHistoryLines(fx.databaseFile()),
             QStringList{"2024-05-01 10:00:00|小数 － かけ算のドリル|小数 x 整数|300|2|2|100|300"});
    QList<DrillRun> read = data.ReadHistory();
    QCOMPARE(read.size(), 1);
    // The stored id must be positive; it is zeroed so the rest of the record can be compared with
    // run, whose id was never set.
    QVERIFY(read.first().id > 0);
    read.first().id = 0;
    QCOMPARE(read.first(), run);
    QCOMPARE(data.takeNotice(), QString());
}

void DrillTablesTest::runsSavedInMemoryReachTheDiskOnce()
{
    Clock::setNowForTesting(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
    {
        DrillFixture fx;
        // timeLimit is left unset, so the history lines at 520–521 show 0 in its place.
        auto run = [](int hour, int right) {
            return DrillRun{.key = {},
                            .started = QDateTime(QDate(2024, 5, 1), QTime(hour, 0, 0)),
                            .drill = QStringLiteral("割合 － ドリル"),
                            .topic = QStringLiteral("ミックス"),
                            .problems = 4,
                            .right = right,
                            .score = right * 25,
                            .seconds = 60};
        };
        DrillRun first = run(9, 1);
        QVERIFY(fx.data().SaveRun(first));
        // Every write through the module's connection fails from now on.
        QVERIFY(QSqlQuery(QSqlDatabase::database(fx.data().connectionName()))
                    .exec(QStringLiteral("PRAGMA query_only = ON")));
        DrillRun second = run(10, 2);
        // The second run is kept in memory only, yet ReadHistory already lists both.
        QVERIFY(fx.data().SaveRun(second));
        QVERIFY(!fx.data().keptOnDisk());
        QCOMPARE(fx.data().ReadHistory().size(), 2);

        // Back on disk: each run once, neither written over the other.
        Clock::advanceForTesting(TDataModule1::kDiskRetrySeconds);
        second.right = 3;
        second.score = 75;
        // Saving the updated second run once the disk is due again writes it to the file. Both
        // runs appear exactly once, and the first keeps its own values.
        QVERIFY(fx.data().SaveRun(second));
        QVERIFY(fx.data().keptOnDisk());
        QCOMPARE(ReadHistoryLines(fx.databaseFile()),
                 (QStringList{"2024-05-01 09:00:00|割合 － ドリル|ミックス|0|4|1|25|60",
                              "2024-05-01 10:00:00|割合 － ドリル|ミックス|0|4|3|75|60"}));
    }
    Clock::setNowForTesting(QDateTime());
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The child modes are checked before QTest sees the arguments, so a child runs only its own
    // work and no tests.
    if (args.contains(kAppendUntilKilled))
        return AppendUntilKilled();
    if (args.contains(kUseReadOnly))
        return UseReadOnly();
    DrillTablesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_drill_tables.moc"
