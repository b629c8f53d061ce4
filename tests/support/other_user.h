// Running a test's child process as a user who is not root. Root writes
// anywhere, so a test of read-only files and folders runs its child as
// nobody when the test itself runs as root.
#pragma once

#include <QString>
#include <QStringList>

class QProcess;

// True when the test runs as root and so must hand its child to nobody.
bool RunningAsRoot();

// Empty when the child can be started; otherwise why it cannot (for QSKIP).
QString OtherUserUnavailable();

// Starts program with arguments, as nobody when the test runs as root.
void StartAsOtherUser(QProcess& process, const QString& program, const QStringList& arguments);

// Gives a file or folder to nobody when the test runs as root (a no-op
// otherwise), so that the child owns what it should be able to write.
bool GiveToOtherUser(const QString& path);
