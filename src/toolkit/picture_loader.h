// Pictures drawn for the display they are shown on. Every picture file has a
// twice-as-large sibling "<name>@2x.<ext>" made by the same drawing code, so a
// screen scaled up by the desktop (150 %, 200 %) shows sharp pictures instead
// of blown-up pixels. The figure screens' drawings are read from the folder
// beside the program; a picture that cannot be read is reported once in a
// Japanese message box naming its file, and the screen goes on without it.
#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QLabel;
class QPainter;
class QWidget;

// The folder "picture" under ProgramFolder, with a trailing separator.
QString PictureFolder();

// "<folder>/<name>@2x.<ext>" for "<folder>/<name>.<ext>".
QString DoubleSizePath(const QString& path);

// The picture at path (a file or a ":/" resource) for a display with this
// device pixel ratio: above 1 its double-size sibling is read and, for a
// ratio other than 2, resampled to exactly the ratio, so that the pixmap's
// device pixel ratio is the display's. Without a double-size sibling the
// plain picture is resampled. A null pixmap when nothing can be read.
QPixmap PixmapForRatio(const QString& path, qreal ratio);

// A transparent picture of logical size, painted by paint in logical
// coordinates at the widget's device pixel ratio.
QPixmap DrawnPixmap(const QWidget* forWidget, QSize size, const std::function<void(QPainter&)>& paint);

// Shows the picture at path in the label at the label's device pixel ratio.
void ShowPixmap(QLabel* label, const QString& path);

// Shows picture/<file> in the label, unscaled from its top left corner.
// When the file is missing or unreadable the label is emptied, a warning box
// names the file, and false is returned.
bool LoadPicture(QLabel* image, const QString& file);
