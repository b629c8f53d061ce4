// ProgramFolder: where the program's data files are found.
#include "services/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef KAZERUMI_INSTALLED_DATA
#define KAZERUMI_INSTALLED_DATA "../share/kazerumi"
#endif

namespace {
QString& OverrideFolder()
{
    static QString folder;
    return folder;
}

QString WithTrailingSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// A folder holds the program's data when the sounds or the help page are in it.
bool HoldsData(const QDir& folder)
{
    return QFileInfo(folder.filePath(QStringLiteral("oto"))).isDir()
        || QFileInfo::exists(folder.filePath(QStringLiteral("Kazerumi.html")));
}
} // namespace

QString InstalledDataPath()
{
    return QStringLiteral(KAZERUMI_INSTALLED_DATA);
}

QString DataFolderFor(const QString& executableFolder)
{
    const QDir beside(executableFolder);
    if (!HoldsData(beside)) {
        const QDir installed(QDir::cleanPath(beside.absoluteFilePath(InstalledDataPath())));
        if (installed.exists())
            return WithTrailingSeparator(installed.absolutePath());
    }
    return WithTrailingSeparator(QDir::cleanPath(beside.absolutePath()));
}

QString ProgramFolder()
{
    if (!OverrideFolder().isEmpty())
        return OverrideFolder();
    // The program file does not move while it runs: look once.
    static QString found;
    if (found.isEmpty()) {
        const QString executableFolder = QCoreApplication::applicationDirPath();
        if (executableFolder.isEmpty())
            return QStringLiteral("./");
        found = DataFolderFor(executableFolder);
    }
    return found;
}

void SetProgramFolder(const QString& folder)
{
    OverrideFolder() = folder.isEmpty() ? QString() : WithTrailingSeparator(QDir::cleanPath(folder));
}
