// Kazerumi: an arithmetic tutor for the fifth school year.
#include "app/program.h"
#include "app/shown_report.h"
#include "services/records_folder.h"
#include "toolkit/screen_style.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The lower-case name is the program file's and names the user's data
    // folder (~/.local/share/kazerumi), where the drill records go.
    QApplication::setApplicationName(QStringLiteral("kazerumi"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kazerumi"));
    // The installed desktop entry's name: desktops take the window's icon from it.
    QApplication::setDesktopFileName(QStringLiteral(KAZERUMI_APP_ID));
    QApplication::setFont(ScreenFont(16));

    // The program (and with it the sound player) ends before the application.
    Program program(RecordsFolder());
    program.loadSoundAfterFirstPaint();
    if (!program.start())
        return 0;
    QuitWhenShownIfAsked(program);
    return app.exec();
}
