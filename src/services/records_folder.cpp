// RecordsFolder: the current folder's kyozai/ when it exists, else the user's data folder.
#include "services/records_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kRecordsName = QStringLiteral("kyozai");
} // namespace

QString RecordsFolder()
{
    const QFileInfo here(QDir::current().absoluteFilePath(kRecordsName));
    if (here.isDir())
        return here.absoluteFilePath();
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // No home folder at all: the current folder is the only place left.
    if (userData.isEmpty())
        return here.absoluteFilePath();
    return QDir(userData).absoluteFilePath(kRecordsName);
}
