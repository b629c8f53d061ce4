// Pictures read from the folder beside the program: the figure screens'
// drawings. A picture that cannot be read is reported once in a Japanese
// message box naming its file, and the screen goes on without it.
#pragma once

#include <QString>

class QLabel;

// The folder "picture" under ProgramFolder, with a trailing separator.
QString PictureFolder();

// Shows picture/<file> in the label, unscaled from its top left corner.
// When the file is missing or unreadable the label is emptied, a warning box
// names the file, and false is returned.
bool LoadPicture(QLabel* image, const QString& file);
