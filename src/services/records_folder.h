// RecordsFolder: where the drill records are kept.
//
// A folder "kyozai" in the current folder is used when it already exists, so
// records a family already has keep working where they are. Otherwise the
// records go to the user's own data folder (~/.local/share/kazerumi/kyozai),
// never into whatever folder the desktop menu happened to start the program in.
#pragma once

#include <QString>

// The absolute path of the records folder, by the rule above. The folder is
// not made here: the data module makes it when a drill first records.
QString RecordsFolder();
