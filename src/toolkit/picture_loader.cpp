// Loading the figure pictures beside the program.
#include "toolkit/picture_loader.h"

#include "services/program_folder.h"
#include "toolkit/message_boxes.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <cstdio>

QString PictureFolder()
{
    return ProgramFolder() + QStringLiteral("picture/");
}

bool LoadPicture(QLabel* image, const QString& file)
{
    const QString path = PictureFolder() + file;
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        image->clear();
        std::fprintf(stderr, "cannot read the picture %s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
        ShowWarning(image->window(), QStringLiteral("図のファイル「picture/%1」が 読みこめません。").arg(file));
        return false;
    }
    image->setPixmap(QPixmap::fromImage(picture));
    return true;
}
