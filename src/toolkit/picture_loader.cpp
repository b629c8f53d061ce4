// Loading pictures at the display's pixel ratio.
#include "toolkit/picture_loader.h"

#include "services/program_folder.h"
#include "toolkit/message_boxes.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QtMath>

#include <cmath>
#include <cstdio>

namespace {
QImage ReadImage(const QString& path, QString* error = nullptr)
{
    QImageReader reader(path);
    QImage image = reader.read();
    // The reader's error text is written only on failure and only when the caller asked for it.
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}

bool SameRatio(qreal a, qreal b)
{
    // Ratios that a fractional desktop scale gives as nearly 1 count as 1.
    return std::abs(a - b) < 0.01;
}
} // namespace

QString PictureFolder()
{
    return ProgramFolder() + QStringLiteral("picture/");
}

QString DoubleSizePath(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap PixmapForRatio(const QString& path, qreal ratio)
{
    // At a ratio of 1 or below, the plain picture is shown at its own pixels.
    if (ratio <= 1 || SameRatio(ratio, 1))
        return QPixmap::fromImage(ReadImage(path));

    // The logical size is the plain picture's (read from its header only);
    // the pixels are as many as the display shows in it.
    const QSize plainSize = QImageReader(path).size();
    // Without a readable header for the plain picture, nothing is shown, even when a double-size
    // sibling exists.
    if (!plainSize.isValid())
        return {};
    QImage source = ReadImage(DoubleSizePath(path));
    if (source.isNull())
        source = ReadImage(path);
    if (source.isNull())
        return {};
    // The ratio is reset so that size() counts raw pixels for the comparison below.
    source.setDevicePixelRatio(1);
    // A 64×64 plain picture at ratio 1.5 needs 96×96 pixels, so a 128×128 sibling is scaled down
    // to that.
    const QSize pixels(qRound(plainSize.width() * ratio), qRound(plainSize.height() * ratio));
    if (source.size() != pixels)
        source = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // With the ratio set, the pixmap's logical size is the plain picture's again: 96 / 1.5 = 64.
    source.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(source);
}

QPixmap DrawnPixmap(const QWidget* forWidget, QSize size, const std::function<void(QPainter&)>& paint)
{
    const qreal ratio = forWidget->devicePixelRatioF();
    // Rounding up keeps fractional sizes from losing a pixel. 33 logical pixels at 1.5 need 49.5,
    // which gives 50.
    QPixmap picture(QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter);
    return picture;
}

void ShowPixmap(QLabel* label, const QString& path)
{
    label->setPixmap(PixmapForRatio(path, label->devicePixelRatioF()));
}

bool LoadPicture(QLabel* image, const QString& file)
{
    const QString path = PictureFolder() + file;
    QString error;
    // The picture is read once here to find and report the error, then read again by ShowPixmap to
    // be shown.
    if (ReadImage(path, &error).isNull()) {
        image->clear();
        std::fprintf(stderr, "cannot read the picture %s: %s\n", qPrintable(path), qPrintable(error));
        ShowWarning(image->window(), QStringLiteral("図のファイル「picture/%1」が 読みこめません。").arg(file));
        return false;
    }
    ShowPixmap(image, path);
    return true;
}
