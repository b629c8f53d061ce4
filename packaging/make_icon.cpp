// make_icon: draws the program's icon, a small green chalkboard with the four
// signs of arithmetic, as one SVG and as PNG files of the sizes desktops use.
//
// Usage: make_icon <output folder> <icon name>
//
// Writes <output folder>/scalable/apps/<icon name>.svg and
// <output folder>/<N>x<N>/apps/<icon name>.png for N in 16, 24, 32, 48, 64,
// 128 and 256 (the layout of the hicolor icon theme). Both come from one list
// of plain shapes on a 256 x 256 canvas, so the SVG and the PNG files always
// show the same picture. Only shapes are drawn (no text), so no application
// object or font is needed.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kCanvas = 256.0;

struct Shape {
    enum Kind { RoundedRect, Polygon, Circle } kind;
    QColor fill;
    QRectF box;        // RoundedRect: the rectangle; Circle: the bounding square
    double radius = 0; // RoundedRect: the corner radius
    QPolygonF points;  // Polygon
};

Shape roundedRect(const QRectF& box, double radius, const QColor& fill)
{
    return {Shape::RoundedRect, fill, box, radius, {}};
}

Shape circle(double cx, double cy, double r, const QColor& fill)
{
    return {Shape::Circle, fill, QRectF(cx - r, cy - r, 2 * r, 2 * r), 0, {}};
}

// A bar of the given length and thickness centred on (cx, cy), turned by
// degrees (0 lies flat).
Shape bar(double cx, double cy, double length, double thickness, double degrees, const QColor& fill)
{
    const double a = degrees * M_PI / 180.0;
    const double ux = std::cos(a), uy = std::sin(a);  // along the bar
    const double vx = -uy, vy = ux;                    // across it
    const double h = length / 2, t = thickness / 2;
    QPolygonF points;
    points << QPointF(cx - ux * h - vx * t, cy - uy * h - vy * t) << QPointF(cx + ux * h - vx * t, cy + uy * h - vy * t)
           << QPointF(cx + ux * h + vx * t, cy + uy * h + vy * t) << QPointF(cx - ux * h + vx * t, cy - uy * h + vy * t);
    return {Shape::Polygon, fill, {}, 0, points};
}

std::vector<Shape> iconShapes()
{
    const QColor frame(0xd9, 0xa4, 0x5b);  // a wooden frame
    const QColor board(0x2f, 0x7d, 0x5a);  // the chalkboard
    const QColor plus(0xff, 0xff, 0xff);
    const QColor minus(0xff, 0xd5, 0x4f);
    const QColor times(0xff, 0x8a, 0x80);
    const QColor divide(0x80, 0xd8, 0xff);
    const double arm = 62, thick = 16;

    std::vector<Shape> shapes;
    shapes.push_back(roundedRect(QRectF(8, 8, 240, 240), 44, frame));
    shapes.push_back(roundedRect(QRectF(26, 26, 204, 204), 30, board));
    // + top left, − top right, × bottom left, ÷ bottom right.
    shapes.push_back(bar(82, 82, arm, thick, 0, plus));
    shapes.push_back(bar(82, 82, arm, thick, 90, plus));
    shapes.push_back(bar(174, 82, arm, thick, 0, minus));
    shapes.push_back(bar(82, 174, arm, thick, 45, times));
    shapes.push_back(bar(82, 174, arm, thick, -45, times));
    shapes.push_back(bar(174, 174, arm, thick, 0, divide));
    shapes.push_back(circle(174, 148, 9, divide));
    shapes.push_back(circle(174, 200, 9, divide));
    return shapes;
}

QString number(double v)
{
    return QString::number(v, 'f', 2);
}

QString svgText(const std::vector<Shape>& shapes)
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const Shape& s : shapes) {
        const QString fill = s.fill.name();
        switch (s.kind) {
        case Shape::RoundedRect:
            out << "  <rect x=\"" << number(s.box.x()) << "\" y=\"" << number(s.box.y()) << "\" width=\""
                << number(s.box.width()) << "\" height=\"" << number(s.box.height()) << "\" rx=\"" << number(s.radius)
                << "\" fill=\"" << fill << "\"/>\n";
            break;
        case Shape::Circle:
            out << "  <circle cx=\"" << number(s.box.center().x()) << "\" cy=\"" << number(s.box.center().y())
                << "\" r=\"" << number(s.box.width() / 2) << "\" fill=\"" << fill << "\"/>\n";
            break;
        case Shape::Polygon: {
            out << "  <polygon points=\"";
            for (int i = 0; i < s.points.size(); ++i)
                out << (i ? " " : "") << number(s.points[i].x()) << ',' << number(s.points[i].y());
            out << "\" fill=\"" << fill << "\"/>\n";
            break;
        }
        }
    }
    out << "</svg>\n";
    return svg;
}

QImage pngImage(const std::vector<Shape>& shapes, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kCanvas, size / kCanvas);
    painter.setPen(Qt::NoPen);
    for (const Shape& s : shapes) {
        painter.setBrush(s.fill);
        switch (s.kind) {
        case Shape::RoundedRect:
            painter.drawRoundedRect(s.box, s.radius, s.radius);
            break;
        case Shape::Circle:
            painter.drawEllipse(s.box);
            break;
        case Shape::Polygon:
            painter.drawPolygon(s.points);
            break;
        }
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon <output folder> <icon name>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const std::vector<Shape> shapes = iconShapes();

    const QString svgPath = out.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name));
    if (!writeFile(svgPath, svgText(shapes).toUtf8())) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(svgPath));
        return 1;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = out.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
        QDir().mkpath(QFileInfo(path).path());
        if (!pngImage(shapes, size).save(path, "PNG")) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
