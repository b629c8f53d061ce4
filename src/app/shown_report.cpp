// The start check: report that the contents screen is up, then quit.
#include "app/shown_report.h"

#include "app/contents_screen.h"
#include "app/program.h"
#include "drill/data_module.h"
#include "services/program_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {
constexpr int kPollMs = 1; // fine enough for the start-up benchmark
constexpr int kGiveUpMs = 10000;

bool ContentsShown(const Program& program)
{
    const TForm1* contents = program.contents();
    return contents && contents->isVisible() && contents->windowHandle() && contents->windowHandle()->isExposed();
}
} // namespace

void QuitWhenShownIfAsked(const Program& program)
{
    if (qEnvironmentVariableIsEmpty("KAZERUMI_QUIT_WHEN_SHOWN"))
        return;
    auto* poll = new QTimer(QCoreApplication::instance());
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, &program] {
        if (ContentsShown(program)) {
            const QString line = QStringLiteral("kazerumi: shown %1; data %2; records %3\n")
                                     .arg(program.contents()->objectName(), ProgramFolder(),
                                          QFileInfo(program.data()->databaseFile()).path());
            std::fputs(line.toLocal8Bit().constData(), stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        } else if (waited->elapsed() > kGiveUpMs) {
            std::fputs("kazerumi: the contents screen was not shown\n", stderr);
            QCoreApplication::exit(1);
        } else {
            return;
        }
        poll->stop();
        delete waited;
    });
    poll->start(kPollMs);
}
