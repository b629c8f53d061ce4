// make_figure_pictures: draws the pictures of the three figure screens.
//
// Usage: make_figure_pictures <output folder>
//
// Every picture is a 200 x 150 bitmap, with a 400 x 300 sibling "<name>@2x.bmp"
// for displays scaled to 150 % or 200 %, drawn from its figure drawing (the same
// data the screens' explanations are checked against), so a measure written in
// a picture is always the one its explanation uses. A figure keeps its true
// proportions: it is scaled as a whole to fill the frame, leaving room for the
// labels around it. Text needs fonts, so the tool runs on the offscreen
// platform. It fails when a label would be cut off at the edge of a picture,
// and names any label that runs over a line, so that a look at the build log
// tells whether every picture is clean.

#include "screens/figures/figure_problems.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;

const QColor kBackground(232, 240, 252);
const QColor kFrame(168, 184, 216);
const QColor kOutline(24, 40, 120);
const QColor kShapeFill(255, 240, 190);
const QColor kAskedFill(255, 255, 255);
const QColor kApartFill(196, 206, 224);
const QColor kAddedFill(255, 214, 214);
const QColor kHelperLine(40, 120, 120);
const QColor kAngleArc(230, 110, 40);
const QColor kAskedColour(220, 20, 40);
const QColor kAuxColour(20, 140, 60);
const QColor kText(24, 40, 120);

QFont LabelFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("MotoyaLMaru"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// From centimetres (y up) to pixels (y down).
struct Frame {
    double scale = 1;
    QPointF origin;
    QPointF map(QPointF p) const { return {origin.x() + p.x() * scale, origin.y() - p.y() * scale}; }
};

// A label placed on the picture.
struct Placed {
    QRectF rect;
    QString text;
    QFont font;
    QColor colour;
    QPointF anchor;       // the corner or the point of the line it belongs to
    double wedgeStart = 0; // an angle's label stays inside the angle:
    double wedgeSpan = 0;  // its sweep in degrees (0: any direction)
};

QString LengthText(double cm)
{
    return QString::number(cm, 'g', 4) + QStringLiteral("cm");
}

// The bounding box of everything drawn, in centimetres.
QRectF Extent(const FigureDrawing& d)
{
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    auto add = [&](QPointF p) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    };
    for (const FigureRegion& r : d.regions) {
        for (QPointF p : r.corners)
            add(p);
        if (r.corners.empty()) {
            add(r.centre);
            for (int a = r.startDegrees; a <= r.startDegrees + r.spanDegrees; a += 5)
                add(r.centre + r.radius * QPointF(std::cos(qDegreesToRadians(double(a))), std::sin(qDegreesToRadians(double(a)))));
        }
    }
    for (const FigureLine& l : d.lines) {
        add(l.from);
        add(l.to);
    }
    for (const FigureLength& l : d.lengths) {
        add(l.from);
        add(l.to);
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

// The unit normal in pixels on the label's side of a segment given in centimetres.
QPointF LabelNormal(QPointF from, QPointF to, int side)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF left(-d.y() / length, d.x() / length); // in centimetres, y up
    return QPointF(left.x(), -left.y()) * side;           // in pixels, y down
}

QPointF Unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

// A rectangle of the given size whose centre sits `gap` pixels from `anchor`
// in the direction `normal`, measured to the rectangle's edge.
QRectF Beside(QPointF anchor, QPointF normal, QSizeF size, double gap)
{
    const double reach = std::abs(normal.x()) * size.width() / 2 + std::abs(normal.y()) * size.height() / 2;
    const QPointF centre = anchor + normal * (reach + gap);
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

QSizeF TextSize(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    return QSizeF(metrics.horizontalAdvance(text) + 2, metrics.ascent() + metrics.descent() * 0.4);
}

double AngleOf(QPointF v) // degrees, counter-clockwise, of a vector in centimetres
{
    return qRadiansToDegrees(std::atan2(v.y(), v.x()));
}

struct Layout {
    Frame frame;
    std::vector<Placed> labels;
    std::vector<QLineF> segments; // every straight line drawn, in pixels
};

// The arc radius of an angle mark: small angles get a wider arc so that it shows.
double ArcRadius(int degrees)
{
    return degrees < 45 ? 20 : degrees > 120 ? 12 : 15;
}

bool Inside(const QRectF& rect)
{
    return QRectF(1, 1, kWidth - 2, kHeight - 2).contains(rect);
}

bool Crosses(const QRectF& rect, const QLineF& line)
{
    const QRectF r = rect.adjusted(1, 1, -1, -1);
    if (r.contains(line.p1()) || r.contains(line.p2()))
        return true;
    const QLineF edges[] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& edge : edges)
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}


// Whether a label at rect is clear of every line and of the labels before it.
bool Clear(const Layout& layout, size_t index, const QRectF& rect)
{
    for (const QLineF& line : layout.segments)
        if (Crosses(rect, line))
            return false;
    for (size_t j = 0; j < index; ++j)
        if (rect.intersects(layout.labels[j].rect))
            return false;
    return true;
}

// Moves each label that runs over a line or an earlier label to the clear
// place nearest its corner or line, a few pixels away, if there is one. An
// angle's label stays inside its angle.
void Nudge(Layout& layout)
{
    for (size_t i = 0; i < layout.labels.size(); ++i) {
        Placed& label = layout.labels[i];
        if (Clear(layout, i, label.rect))
            continue;
        for (int reach = 2; reach <= 40; reach += 2) {
            QRectF best;
            double bestDistance = 1e9;
            for (int step = 0; step < 24; ++step) {
                const double angle = step * M_PI / 12;
                const QRectF tried = label.rect.translated(reach * std::cos(angle), reach * std::sin(angle));
                if (!Inside(tried) || !Clear(layout, i, tried))
                    continue;
                const QPointF towards = tried.center() - label.anchor;
                // The label must be seen from its corner without a line between.
                const QLineF sight(label.anchor + Unit(towards) * 2, tried.center());
                bool hidden = false;
                for (const QLineF& line : layout.segments)
                    hidden = hidden || sight.intersects(line, nullptr) == QLineF::BoundedIntersection;
                if (hidden)
                    continue;
                if (label.wedgeSpan > 0) {
                    const double direction = qRadiansToDegrees(std::atan2(-towards.y(), towards.x()));
                    if (std::fmod(direction - label.wedgeStart + 720, 360) > label.wedgeSpan)
                        continue;
                }
                const double distance = std::hypot(towards.x(), towards.y());
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = tried;
                }
            }
            if (!best.isNull()) {
                label.rect = best;
                break;
            }
        }
    }
}

Layout Place(const FigureDrawing& d, double scale, QPointF origin)
{
    Layout layout;
    layout.frame = {scale, origin};
    const Frame& f = layout.frame;

    for (const FigureRegion& r : d.regions)
        for (size_t i = 0; i < r.corners.size(); ++i)
            layout.segments.push_back(QLineF(f.map(r.corners[i]), f.map(r.corners[(i + 1) % r.corners.size()])));
    for (const FigureRegion& r : d.regions)
        if (r.corners.empty() && r.spanDegrees < 360)
            for (int a : {r.startDegrees, r.startDegrees + r.spanDegrees})
                layout.segments.push_back(QLineF(f.map(r.centre), f.map(r.centre + r.radius * QPointF(std::cos(qDegreesToRadians(double(a))), std::sin(qDegreesToRadians(double(a)))))));
    for (const FigureLine& l : d.lines)
        layout.segments.push_back(QLineF(f.map(l.from), f.map(l.to)));
    for (const FigureLength& l : d.lengths)
        if (l.style != FigureLength::Edge)
            layout.segments.push_back(QLineF(f.map(l.from), f.map(l.to)));

    for (const FigureAngle& a : d.angles) {
        const QFont font = LabelFont(a.asked ? 17 : 15, a.asked);
        const QSizeF size = TextSize(font, a.text);
        const double start = AngleOf(a.from - a.vertex);
        // A dividing line drawn from the corner splits the angle: the label goes
        // into the part that holds the middle of the angle, clear of the line.
        std::vector<double> cuts{0, double(a.degrees)};
        for (const FigureLine& l : d.lines) {
            if (QLineF(l.from, a.vertex).length() > 1e-6)
                continue;
            const double offset = std::fmod(AngleOf(l.to - a.vertex) - start + 720, 360);
            if (offset > 0.5 && offset < a.degrees - 0.5)
                cuts.push_back(offset);
        }
        std::sort(cuts.begin(), cuts.end());
        double partStart = 0, partSpan = a.degrees;
        for (size_t i = 0; i + 1 < cuts.size(); ++i)
            if (cuts[i] <= a.degrees / 2.0 && cuts[i + 1] >= a.degrees / 2.0) {
                partStart = cuts[i];
                partSpan = cuts[i + 1] - cuts[i];
                break;
            }
        const double middle = qDegreesToRadians(start + partStart + partSpan / 2);
        const QPointF bisector(std::cos(middle), -std::sin(middle)); // in pixels
        const double half = qDegreesToRadians(partSpan / 2);
        // Far enough along the bisector that the label clears both arms and the arc.
        const double clearArms = (std::hypot(size.width(), size.height()) / 2 + 1.5) / std::sin(std::min(half, M_PI / 2));
        const double clearArc = ArcRadius(a.degrees) + 2 + std::abs(bisector.x()) * size.width() / 2
            + std::abs(bisector.y()) * size.height() / 2;
        const double distance = std::max(clearArms, clearArc);
        const QPointF centre = f.map(a.vertex) + bisector * distance;
        layout.labels.push_back({QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()),
                                 a.text, font, a.asked ? kAskedColour : (a.text.endsWith(QStringLiteral("°")) ? kText : kAuxColour),
                                 f.map(a.vertex), start + partStart, partSpan});
    }
    for (const FigureLength& l : d.lengths) {
        const QFont font = LabelFont(15);
        const QString text = LengthText(l.cm);
        const QPointF anchor = f.map(l.from + (l.to - l.from) * l.at);
        layout.labels.push_back({Beside(anchor, LabelNormal(l.from, l.to, l.side), TextSize(font, text), 3), text, font,
                                 kText, anchor, 0, 0});
    }
    Nudge(layout);
    return layout;
}

// Scales the figure as large as the frame allows with every label inside it.
Layout Fit(const FigureDrawing& d, bool* fits)
{
    const QRectF box = Extent(d);
    double scale = std::min((kWidth - 24) / std::max(box.width(), 0.01), (kHeight - 24) / std::max(box.height(), 0.01));
    for (int attempt = 0; attempt < 60; ++attempt, scale *= 0.97) {
        // Centre the figure, then move it so that the labels sit evenly.
        QPointF origin(kWidth / 2.0 - box.center().x() * scale, kHeight / 2.0 + box.center().y() * scale);
        Layout layout = Place(d, scale, origin);
        QRectF all(layout.frame.map(box.topLeft()), layout.frame.map(box.bottomRight()));
        all = all.normalized();
        for (const Placed& p : layout.labels)
            all = all.united(p.rect);
        origin += QPointF(kWidth / 2.0, kHeight / 2.0) - all.center();
        layout = Place(d, scale, origin);
        bool inside = all.width() <= kWidth - 6 && all.height() <= kHeight - 6;
        for (const Placed& p : layout.labels)
            inside = inside && Inside(p.rect);
        if (inside) {
            *fits = true;
            return layout;
        }
    }
    *fits = false;
    return Place(d, scale, QPointF(kWidth / 2.0, kHeight / 2.0));
}

QPainterPath RegionPath(const FigureRegion& r, const Frame& f)
{
    QPainterPath path;
    if (!r.corners.empty()) {
        path.moveTo(f.map(r.corners.front()));
        for (size_t i = 1; i < r.corners.size(); ++i)
            path.lineTo(f.map(r.corners[i]));
        path.closeSubpath();
        return path;
    }
    const QPointF c = f.map(r.centre);
    const double radius = r.radius * f.scale;
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    if (r.spanDegrees >= 360) {
        path.addEllipse(box);
    } else {
        path.moveTo(c);
        path.arcTo(box, r.startDegrees, r.spanDegrees);
        path.closeSubpath();
    }
    return path;
}

QColor FillOf(FigureRegion::Role role)
{
    switch (role) {
    case FigureRegion::Shape: return kShapeFill;
    case FigureRegion::Asked: return kAskedFill;
    case FigureRegion::Apart: return kApartFill;
    case FigureRegion::Added: return kAddedFill;
    }
    return kShapeFill;
}

void DrawAngle(QPainter& p, const FigureAngle& a, const Frame& f)
{
    const QPointF v = f.map(a.vertex);
    const QColor colour = a.asked ? kAskedColour : (a.text.endsWith(QStringLiteral("°")) ? kAngleArc : kAuxColour);
    if (a.degrees == 90 && !a.asked) {
        // A right angle: a small square in the corner.
        const QPointF u1 = Unit(f.map(a.from) - v) * 9;
        const QPointF u2 = Unit(f.map(a.to) - v) * 9;
        p.setPen(QPen(colour, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({v + u1, v + u1 + u2, v + u2}));
        return;
    }
    const double radius = ArcRadius(a.degrees);
    const double start = AngleOf(a.from - a.vertex);
    QPainterPath wedge;
    wedge.moveTo(v);
    wedge.arcTo(QRectF(v.x() - radius, v.y() - radius, 2 * radius, 2 * radius), start, a.degrees);
    wedge.closeSubpath();
    QColor tint = colour;
    tint.setAlpha(60);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawPath(wedge);
    p.setPen(QPen(colour, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(v.x() - radius, v.y() - radius, 2 * radius, 2 * radius), int(start * 16), a.degrees * 16);
}

void DrawLength(QPainter& p, const FigureLength& l, const Frame& f)
{
    const QPointF a = f.map(l.from);
    const QPointF b = f.map(l.to);
    switch (l.style) {
    case FigureLength::Edge:
        return;
    case FigureLength::Line: {
        p.setPen(QPen(kHelperLine, 1.4, Qt::DashLine));
        p.drawLine(a, b);
        if (l.square) {
            const QPointF up = Unit(a - b) * 7;
            const QPointF across = LabelNormal(l.from, l.to, l.side) * 7;
            p.setPen(QPen(kHelperLine, 1.2));
            p.drawPolyline(QPolygonF({b + up, b + up + across, b + across}));
        }
        return;
    }
    case FigureLength::Dimension: {
        p.setPen(QPen(kHelperLine, 1.2));
        p.drawLine(a, b);
        const QPointF across = LabelNormal(l.from, l.to, 1) * 4;
        for (QPointF end : {a, b})
            p.drawLine(end - across, end + across);
        return;
    }
    }
}

// factor 1 draws the plain picture, 2 the double-size one: the painter works
// in the plain picture's coordinates either way, so both show the same layout.
QImage Draw(const FigureDrawing& d, int factor, bool* fits)
{
    const Layout layout = Fit(d, fits);
    const Frame& f = layout.frame;
    QImage image(kWidth * factor, kHeight * factor, QImage::Format_RGB32);
    image.setDevicePixelRatio(factor);
    image.fill(kBackground);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setPen(QPen(kFrame, 1));
    p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));

    for (const FigureRegion& r : d.regions) {
        const QPainterPath path = RegionPath(r, f);
        p.setPen(Qt::NoPen);
        p.setBrush(FillOf(r.role));
        p.drawPath(path);
        if (r.role == FigureRegion::Apart) {
            p.setBrush(QBrush(QColor(130, 146, 176), Qt::BDiagPattern));
            p.drawPath(path);
        }
    }
    for (const FigureAngle& a : d.angles)
        DrawAngle(p, a, f);
    for (const FigureLine& l : d.lines) {
        p.setPen(QPen(l.dashed ? kHelperLine : kOutline, l.dashed ? 1.4 : 1.6, l.dashed ? Qt::DashLine : Qt::SolidLine));
        p.drawLine(f.map(l.from), f.map(l.to));
    }
    for (const FigureLength& l : d.lengths)
        DrawLength(p, l, f);
    p.setBrush(Qt::NoBrush);
    for (const FigureRegion& r : d.regions) {
        if (r.role == FigureRegion::Added)
            continue; // its sides are the dashed lines that were added
        p.setPen(QPen(kOutline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(RegionPath(r, f));
    }
    for (const auto& [from, to] : d.equalSides) {
        const QPointF middle = (f.map(from) + f.map(to)) / 2;
        const QPointF across = LabelNormal(from, to, 1) * 5;
        p.setPen(QPen(kOutline, 1.6));
        p.drawLine(middle - across, middle + across);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    for (QPointF dot : d.dots)
        p.drawEllipse(f.map(dot), 2.5, 2.5);

    for (const Placed& label : layout.labels) {
        // A light halo keeps a label legible over a dashed or shaded part.
        p.setFont(label.font);
        p.setPen(QColor(255, 255, 255, 200));
        for (QPointF shift : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            p.drawText(label.rect.translated(shift), Qt::AlignCenter, label.text);
        p.setPen(label.colour);
        p.drawText(label.rect, Qt::AlignCenter, label.text);
    }
    p.end();
    if (factor != 1)
        return image;

    // Report a label drawn over a line or over another label.
    for (size_t i = 0; i < layout.labels.size(); ++i) {
        const Placed& label = layout.labels[i];
        for (const QLineF& line : layout.segments)
            if (Crosses(label.rect, line))
                std::fprintf(stderr, "%s: label %s runs over a line\n", qPrintable(d.file), qPrintable(label.text));
        for (size_t j = i + 1; j < layout.labels.size(); ++j)
            if (label.rect.intersects(layout.labels[j].rect))
                std::fprintf(stderr, "%s: labels %s and %s overlap\n", qPrintable(d.file), qPrintable(label.text),
                             qPrintable(layout.labels[j].text));
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_figure_pictures <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const FigureDrawing& drawing : FigureDrawings()) {
        bool fits = false;
        const QImage image = Draw(drawing, 1, &fits);
        if (!fits) {
            std::fprintf(stderr, "%s: the labels do not fit the picture\n", qPrintable(drawing.file));
            ++failures;
        }
        const QString path = QDir(folder).filePath(drawing.file);
        const QString base = drawing.file.left(drawing.file.lastIndexOf(QLatin1Char('.')));
        const QString doublePath = QDir(folder).filePath(base + QStringLiteral("@2x.bmp"));
        bool sameLayout = false; // the same layout as the plain picture, checked above
        QImage doubleImage = Draw(drawing, 2, &sameLayout);
        doubleImage.setDevicePixelRatio(1);
        for (const auto& [picture, file] : {std::pair{image, path}, std::pair{doubleImage, doublePath}}) {
            if (!picture.save(file, "BMP")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
