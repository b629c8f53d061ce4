// Running a test's child process as a user who is not root.
#include "support/other_user.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

namespace {
// Looks setpriv up on the search path at each call; an empty string means it was not found, which
// OtherUserUnavailable treats as unavailable.
QString Setpriv()
{
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}
} // namespace

bool RunningAsRoot()
{
    return geteuid() == 0;
}

QString OtherUserUnavailable()
{
    // Only a root run needs setpriv and nobody; a run as any other user returns empty, so the
    // child can start even where neither exists.
    if (RunningAsRoot() && (Setpriv().isEmpty() || !getpwnam("nobody")))
        return QStringLiteral("setpriv and the user nobody are needed to run the child as another user");
    return {};
}

void StartAsOtherUser(QProcess& process, const QString& program, const QStringList& arguments)
{
    if (!RunningAsRoot()) {
        process.start(program, arguments);
        return;
    }
    // setpriv sets the real and effective user and group to nobody and nogroup and drops the
    // supplementary groups, then runs program; arguments come after program, so the child receives
    // them as given.
    process.start(Setpriv(), QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                         QStringLiteral("--clear-groups"), program}
                                 + arguments);
}

bool GiveToOtherUser(const QString& path)
{
    if (!RunningAsRoot())
        return true;
    const passwd* nobody = getpwnam("nobody");
    // Both owner and group go to nobody's; the result is false when nobody is unknown or chown
    // fails, so callers can refuse to go on.
    return nobody && ::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}
