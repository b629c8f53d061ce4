// ProgramFolder: the folder the program's data files are read from, with a
// trailing separator. Every data file the program reads (sounds, pictures,
// help) is found relative to it, so the program works whatever the current
// folder is.
//
// Two layouts are known:
// - the build folder: the data lies beside the program file (build/oto/...);
// - an installed program: the program file is in PREFIX/bin and its data in
//   PREFIX/share/kazerumi (the path from the one to the other is fixed when
//   the program is built).
// The folder of the program file is used when it holds the data; otherwise the
// installed data folder when it exists; otherwise the folder of the program
// file again (the data is missing, and each reader reports its own file).
#pragma once

#include <QString>

QString ProgramFolder();

// The data folder for a program file in executableFolder, by the rule above.
QString DataFolderFor(const QString& executableFolder);

// The installed data folder relative to the installed program file's folder
// ("../share/kazerumi").
QString InstalledDataPath();

// Points the program at another data folder (tests run from their own folder
// and read the data the build put beside the program). An empty text goes back
// to the folder found from the program file.
void SetProgramFolder(const QString& folder);
