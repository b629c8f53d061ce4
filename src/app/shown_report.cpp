// The start check: report that the contents screen is up, then quit.
#include "app/shown_report.h"

#include "app/contents_screen.h"
#include "app/program.h"
#include "drill/data_module.h"
#include "services/program_folder.h"
#include "services/sound_cue.h"
#include "services/sound_module.h"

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

// The extra wait asked for by KAZERUMI_QUIT_AFTER_SOUND_MS, or -1 when the
// program quits as soon as it is shown.
int SoundWaitMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KAZERUMI_QUIT_AFTER_SOUND_MS", &ok);
    return ok && ms >= 0 ? ms : -1;
}

bool SoundSettled(const Program& program)
{
    return !program.sound() || program.sound()->tried();
}

void Report(const Program& program, int soundWaitMs)
{
    QString line = QStringLiteral("kazerumi: shown %1; data %2; records %3\n")
                       .arg(program.contents()->objectName(), ProgramFolder(),
                            QFileInfo(program.data()->databaseFile()).path());
    if (soundWaitMs >= 0) {
        const bool on = program.sound() && program.sound()->sink() && SoundIsAvailable();
        line += on ? QStringLiteral("kazerumi: sound on\n") : QStringLiteral("kazerumi: sound off\n");
    }
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}
} // namespace

void QuitWhenShownIfAsked(const Program& program)
{
    if (qEnvironmentVariableIsEmpty("KAZERUMI_QUIT_WHEN_SHOWN"))
        return;
    auto* poll = new QTimer(QCoreApplication::instance());
    auto* waited = new QElapsedTimer;
    waited->start();
    const int soundWaitMs = SoundWaitMs();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, soundWaitMs, &program] {
        if (ContentsShown(program) && (soundWaitMs < 0 || SoundSettled(program))) {
            if (soundWaitMs < 0) {
                Report(program, soundWaitMs);
                QCoreApplication::exit(0);
            } else {
                // The sound player is up: give the cues the time asked to
                // load, then report and quit.
                QTimer::singleShot(soundWaitMs, QCoreApplication::instance(), [&program, soundWaitMs] {
                    Report(program, soundWaitMs);
                    QCoreApplication::exit(0);
                });
            }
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
