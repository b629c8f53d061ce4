// One copy of the program per records folder: a second copy on the same
// folder says so and ends without touching the records; the lock of a copy
// that was killed is taken over; a folder not made yet is left alone.
#include "app/contents_screen.h"
#include "app/program.h"
#include "drill/data_module.h"
#include "support/drill_fixture.h"
#include "support/fake_sound_sink.h"
#include "support/modal_driver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kInUseBox = QStringLiteral("カゼルミは もう ひらいているよ。");

QString ProgramFile()
{
    return QStringLiteral(KAZERUMI_DATA_DIR) + QStringLiteral("kazerumi");
}

QByteArray Hash(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// The process id written in the folder's lock file (0 when there is none).
qint64 LockHolder(const QString& lockFile)
{
    QLockFile lock(lockFile);
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

// Waits (by events, not by a fixed time) until check() holds or the process ends.
bool WaitFor(QProcess& process, const std::function<bool()>& check)
{
    QElapsedTimer waited;
    waited.start();
    while (!check()) {
        if (process.state() != QProcess::Running || waited.elapsed() > 60000)
            return false;
        process.waitForReadyRead(100);
    }
    return true;
}

void StartCopy(QProcess& process, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(ProgramFile(), {});
    QVERIFY2(process.waitForStarted(), qPrintable(ProgramFile()));
}
} // namespace

class SingleCopyTest : public QObject
{
    Q_OBJECT
private slots:
    void secondCopyInTheSameProcessIsToldAndEnds();
    void notYetMadeFolderIsLeftAlone();
    void twoProgramsOnOneFolder();
};

void SingleCopyTest::secondCopyInTheSameProcessIsToldAndEnds()
{
    FakeSoundSink sound;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("kyozai"));
    QVERIFY(QDir().mkdir(folder));
    Program first(folder);
    QVERIFY(first.start());
    QVERIFY(first.contents()->isVisible());
    {
        Program second(folder);
        QString text;
        AnswerNextBox(QStringLiteral("OkButton"), &text);
        QVERIFY(!second.start());
        QCOMPARE(text, kInUseBox);
        QVERIFY(!second.contents()->isVisible());
    }
    // The first copy still holds the folder, and no database was opened.
    QCOMPARE(LockHolder(folder + QStringLiteral("/kyozai.lock")), QCoreApplication::applicationPid());
    QVERIFY(!QFile::exists(folder + QStringLiteral("/kyozai.db")));
}

void SingleCopyTest::notYetMadeFolderIsLeftAlone()
{
    FakeSoundSink sound;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("kyozai"));
    {
        Program program(folder);
        QVERIFY(program.start());
        QVERIFY(!QFileInfo::exists(folder)); // start-up makes nothing
    }
    // Two modules on a folder made later: the first to make it holds it, and
    // the other keeps its records in memory and says why.
    TDataModule1 first(folder);
    TDataModule1 second(folder);
    QCOMPARE(first.claimFolder(), TDataModule1::FolderClaim::NoFolder);
    QVERIFY(first.ClearTable(DrillTable::Dorills));
    QVERIFY(first.keptOnDisk());
    QVERIFY(second.ClearTable(DrillTable::Dorills));
    QVERIFY(second.AppendRecord(DrillTable::Dorills, {1, " 1 x 1", "1", "1", " ○", {}, {}}));
    QVERIFY(!second.keptOnDisk());
    QVERIFY2(second.takeNotice().contains(QStringLiteral("もう ひとつ")), "told of the other copy");
    QCOMPARE(second.DataSource4()->rowCount(), 1);
    QCOMPARE(ReadRecords(first.databaseFile(), DrillTable::Dorills).size(), 0);
}

void SingleCopyTest::twoProgramsOnOneFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("kyozai"));
    const QString lockFile = folder + QStringLiteral("/kyozai.lock");
    const QString database = folder + QStringLiteral("/kyozai.db");
    {
        TDataModule1 data(folder);
        QVERIFY(data.ClearTable(DrillTable::Dorills));
        QVERIFY(data.AppendRecord(DrillTable::Dorills, {1, " 2.5 x 4", "10", "10", " ○", {}, {}}));
    }
    const QByteArray records = Hash(database);
    const QStringList files = QDir(folder).entryList(QDir::Files);

    QProcess first;
    StartCopy(first, dir.path());
    QVERIFY2(WaitFor(first, [&] { return LockHolder(lockFile) == first.processId(); }), "the first copy holds the folder");

    // The second copy says so in its box (which nobody answers here: it is
    // another process) and touches nothing.
    QProcess second;
    StartCopy(second, dir.path());
    QByteArray told;
    QVERIFY2(WaitFor(second, [&] {
                 told += second.readAllStandardError();
                 return told.contains("in use by another copy");
             }),
             told.constData());
    QCOMPARE(LockHolder(lockFile), first.processId());
    QCOMPARE(Hash(database), records);
    QCOMPARE(QDir(folder).entryList(QDir::Files), files + QStringList{QStringLiteral("kyozai.lock")});
    second.kill();
    QVERIFY(second.waitForFinished());

    // The lock of a copy that was killed is taken over by the next one.
    first.kill();
    QVERIFY(first.waitForFinished());
    QVERIFY(QFileInfo::exists(lockFile));
    QProcess third;
    StartCopy(third, dir.path());
    QVERIFY2(WaitFor(third, [&] { return LockHolder(lockFile) == third.processId(); }),
             third.readAllStandardError().constData());
    QVERIFY(!third.readAllStandardError().contains("in use by another copy"));
    QCOMPARE(Hash(database), records);
    third.kill();
    QVERIFY(third.waitForFinished());
}

QTEST_MAIN(SingleCopyTest)
#include "test_single_copy.moc"
