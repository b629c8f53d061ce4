// Kazerumi: an arithmetic tutor for the fifth school year.
#include "app/program.h"
#include "app/shown_report.h"
#include "services/records_folder.h"
#include "services/sound_module.h"
#include "toolkit/screen_style.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    int status = 0;
    bool soundLoaded = false;
    {
        QApplication app(argc, argv);
        // The lower-case name is the program file's and names the user's data
        // folder (~/.local/share/kazerumi), where the drill records go.
        QApplication::setApplicationName(QStringLiteral("kazerumi"));
        QApplication::setApplicationDisplayName(QStringLiteral("Kazerumi"));
        // The installed desktop entry's name: desktops take the window's icon from it.
        QApplication::setDesktopFileName(QStringLiteral(KAZERUMI_APP_ID));
        QApplication::setFont(ScreenFont(16));

        // The program ends before the application, in a fixed order: the
        // sound player (its effects and audio streams), then the screens,
        // then the records, whose database is closed and lock file removed.
        Program program(RecordsFolder());
        program.loadSoundAfterFirstPaint();
        if (program.start()) {
            QuitWhenShownIfAsked(program);
            status = app.exec();
        }
        soundLoaded = program.sound() && program.sound()->tried();
    }
    // Once the sound player was loaded, Qt Multimedia holds a PulseAudio
    // connection that only its exit-time destructors close, and they do it
    // without locking out the PulseAudio thread: now and then the process
    // aborts in libpulse as it ends (and its sample cache can wait forever
    // for its loader thread). Everything of the program's own is closed by
    // now, so the process ends here, without those destructors; the system
    // closes the audio connection.
    if (soundLoaded) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
