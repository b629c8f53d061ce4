// Tests of where the program reads its data (beside the program file in the
// build folder, or the installed data folder) and where it keeps the drill
// records (kyozai/ of the current folder when it exists, else the user's data
// folder).
#include "services/program_folder.h"
#include "services/records_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
void MakeFile(const QString& path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Makes the current folder a given one while it lives.
class InFolder
{
public:
    explicit InFolder(const QString& folder) : before_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(before_); }

private:
    QString before_;
};
} // namespace

class DataFoldersTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void dataFolder_data();
    void dataFolder();

    void recordsStayInAnExistingCurrentFolder();
    void recordsGoToTheUserDataFolder();
};

void DataFoldersTest::initTestCase()
{
    // Test mode sends AppDataLocation to a test folder of its own, never to
    // the real ~/.local/share.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("kazerumi"));
}

void DataFoldersTest::dataFolder_data()
{
    // A made-up tree; each row names the files in it, the folder of the
    // program file and the data folder expected, all relative to the tree.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("expected");

    QTest::newRow("build folder, sounds beside the program")
        << QStringList{"build/kazerumi", "build/oto/pinpon.wav"} << "build" << "build/";
    QTest::newRow("build folder, only the help page beside the program")
        << QStringList{"build/kazerumi", "build/Kazerumi.html"} << "build" << "build/";
    QTest::newRow("installed")
        << QStringList{"usr/bin/kazerumi", "usr/share/kazerumi/oto/pinpon.wav", "usr/share/kazerumi/Kazerumi.html"}
        << "usr/bin" << "usr/share/kazerumi/";
    // Data beside the program wins over an installed copy: a build folder
    // run next to an installed program reads its own, newer data.
    QTest::newRow("both, beside wins")
        << QStringList{"usr/bin/kazerumi", "usr/bin/oto/pinpon.wav", "usr/share/kazerumi/oto/pinpon.wav"}
        << "usr/bin" << "usr/bin/";
    // With no data anywhere the program's own folder is named, so a missing
    // file is reported with a path the user can look at.
    QTest::newRow("no data anywhere") << QStringList{"opt/bin/kazerumi"} << "opt/bin" << "opt/bin/";
}

void DataFoldersTest::dataFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QString, executable);
    QFETCH(QString, expected);
    QTemporaryDir tree;
    for (const QString& file : files)
        MakeFile(tree.filePath(file));
    QCOMPARE(InstalledDataPath(), QStringLiteral("../share/kazerumi"));
    QCOMPARE(DataFolderFor(tree.filePath(executable)), tree.filePath(expected));
    // The same from another current folder: the rule never looks at it.
    QTemporaryDir elsewhere;
    InFolder in(elsewhere.path());
    QCOMPARE(DataFolderFor(tree.filePath(executable)), tree.filePath(expected));
}

void DataFoldersTest::recordsStayInAnExistingCurrentFolder()
{
    QTemporaryDir family;
    QVERIFY(QDir(family.path()).mkdir(QStringLiteral("kyozai")));
    InFolder in(family.path());
    QCOMPARE(RecordsFolder(), QDir(family.path()).absoluteFilePath(QStringLiteral("kyozai")));
}

void DataFoldersTest::recordsGoToTheUserDataFolder()
{
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!userData.isEmpty());
    QVERIFY(userData.endsWith(QStringLiteral("/kazerumi")));
    QVERIFY2(userData.contains(QStringLiteral(".qttest")), "test mode keeps the test out of the real data folder");
    // Started from the home folder or "/": no kyozai/ there. A plain file
    // named kyozai is not a records folder either.
    QTemporaryDir menu;
    MakeFile(menu.filePath(QStringLiteral("kyozai")));
    InFolder in(menu.path());
    const QString folder = RecordsFolder();
    QCOMPARE(folder, userData + QStringLiteral("/kyozai"));
    // Finding the folder makes nothing here: the data module makes the
    // records folder when a drill first records.
    QVERIFY(!QDir(menu.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(QStringLiteral("kyozai")));
}

QTEST_GUILESS_MAIN(DataFoldersTest)
#include "test_data_folders.moc"
