// Tests of the figure screens' tables and drawings: every explanation's
// working is recomputed, its numbers are found in the picture it explains,
// the picture's marks agree with the drawn geometry, and the asked angle,
// area or length of each figure is the answer.
#include "screens/figures/figure_problems.h"

#include <QLineF>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Checks the figure screens' problem tables against the drawings they name. Arithmetic parses the
// left side of each "=" line in an explanation and records each number it reads. Recompute checks
// every line's result, and checks that its numbers come from the picture's marks, a few constants
// or earlier results. ShownIn reduces a FigureDrawing to what it shows, and AskedQuantity picks
// the value a screen asks for. The tests tie each explanation's last result to that value and the
// stored answer, match marks to drawn geometry, and match drawn pictures to named ones.
constexpr double kPi = 3.14; // the circle ratio the lessons use

// Evaluates "+ - x ÷" with brackets; nothing when the text is not a sum.
class Arithmetic
{
public:
    explicit Arithmetic(const QString& text) : text_(text) {}

    // Succeeds only when one sum covers the whole text apart from trailing blanks, so "3 x 4 cm"
    // gives nothing. Products bind tighter than sums, so 2 + 3 x 4 gives 14.
    std::optional<double> value()
    {
        const std::optional<double> v = sum();
        skipBlanks();
        if (!v || pos_ != text_.size())
            return std::nullopt;
        return v;
    }
    // Lists every literal read, in order, including any from a parse that later failed; Recompute
    // reads it only after value() succeeds.
    const QList<double>& numbers() const { return numbers_; }

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }
    bool take(QChar c)
    {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::optional<double> sum()
    {
        // Evaluates left to right, so 10 - 3 - 2 gives 5. A missing operand after + or - empties
        // the result and ends the loop.
        std::optional<double> v = product();
        while (v) {
            if (take(QLatin1Char('+'))) {
                const auto r = product();
                v = r ? std::optional(*v + *r) : std::nullopt;
            } else if (take(QLatin1Char('-'))) {
                const auto r = product();
                v = r ? std::optional(*v - *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> product()
    {
        std::optional<double> v = factor();
        while (v) {
            // Multiplication is the letter x and division is U+00F7. Any other sign stops the
            // product, so value() then fails on the leftover text.
            if (take(QLatin1Char('x'))) {
                const auto r = factor();
                v = r ? std::optional(*v * *r) : std::nullopt;
            } else if (take(QChar(0x00F7))) {
                const auto r = factor();
                v = r ? std::optional(*v / *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> factor()
    {
        // A bracket holds a full sum; a missing closing bracket empties the result.
        if (take(QLatin1Char('('))) {
            const auto v = sum();
            return v && take(QLatin1Char(')')) ? v : std::nullopt;
        }
        skipBlanks();
        const qsizetype start = pos_;
        // Digits and points are read greedily and no sign is ever part of a number, so text
        // starting with "-3" fails to parse.
        while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == QLatin1Char('.')))
            ++pos_;
        if (pos_ == start)
            return std::nullopt;
        const double number = text_.mid(start, pos_ - start).toDouble();
        numbers_.append(number);
        return number;
    }

    QString text_;
    qsizetype pos_ = 0;
    QList<double> numbers_;
};

bool Near(double a, double b)
{
    // Uses an absolute tolerance, meant for lengths, areas and degrees of everyday size.
    return std::abs(a - b) < 1e-6;
}

bool Among(double value, const QList<double>& values)
{
    for (double v : values)
        if (Near(v, value))
            return true;
    return false;
}

// The counter-clockwise sweep from one ray to the other, in degrees.
double Sweep(QPointF vertex, QPointF from, QPointF to)
{
    const double a = std::atan2(from.y() - vertex.y(), from.x() - vertex.x());
    const double b = std::atan2(to.y() - vertex.y(), to.x() - vertex.x());
    // Angles come from atan2 of each ray and are converted to degrees; a negative difference is
    // raised by 360, so a ray at 90° swept to one at 0° gives 270.
    double degrees = (b - a) * 180 / M_PI;
    while (degrees < 0)
        degrees += 360;
    return degrees;
}

double PolygonArea(const std::vector<QPointF>& c)
{
    // Shoelace sum, which is positive for counter-clockwise corners: the unit square (0,0), (1,0),
    // (1,1), (0,1) gives 1.
    double twice = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const QPointF& p = c[i];
        const QPointF& q = c[(i + 1) % c.size()];
        twice += p.x() * q.y() - q.x() * p.y();
    }
    return twice / 2;
}

// Area and boundary length of a region, circles reckoned with 3.14.
double RegionArea(const FigureRegion& r)
{
    if (!r.corners.empty())
        return PolygonArea(r.corners);
    // Area of a sector of spanDegrees: a full circle of radius 7 gives 7 × 7 × 3.14 = 153.86.
    return r.radius * r.radius * kPi * r.spanDegrees / 360;
}

double RegionBoundary(const FigureRegion& r)
{
    if (!r.corners.empty()) {
        double length = 0;
        for (size_t i = 0; i < r.corners.size(); ++i)
            length += QLineF(r.corners[i], r.corners[(i + 1) % r.corners.size()]).length();
        return length;
    }
    const double arc = 2 * r.radius * kPi * r.spanDegrees / 360;
    // A full circle's boundary is its arc alone, while a sector adds its two radii: a quarter
    // circle of radius 2 gives 3.14 + 4 = 7.14.
    return r.spanDegrees >= 360 ? arc : arc + 2 * r.radius;
}

// What a picture shows of the figure it explains: the asked part's area and
// boundary, the asked angle, and every number written in the picture.
struct Shown {
    double area = 0;
    double boundary = 0;
    std::optional<int> askedAngle;
    // Holds the degrees of every unasked angle whose text ends in ° and every length in cm; angle
    // marks whose text lacks ° are left out.
    QList<double> measures;
};

Shown ShownIn(const FigureDrawing& d)
{
    Shown shown;
    const bool anyAsked = std::any_of(d.regions.begin(), d.regions.end(),
                                      [](const FigureRegion& r) { return r.role == FigureRegion::Asked; });
    for (const FigureRegion& r : d.regions) {
        // When any region is Asked, only Asked regions count, and otherwise the Shape regions do.
        if (r.role == (anyAsked ? FigureRegion::Asked : FigureRegion::Shape)) {
            shown.area += RegionArea(r);
            shown.boundary += RegionBoundary(r);
        }
    }
    for (const FigureAngle& a : d.angles) {
        if (a.asked)
            shown.askedAngle = a.degrees;
        else if (a.text.endsWith(QStringLiteral("°")))
            shown.measures.append(a.degrees);
    }
    for (const FigureLength& l : d.lengths)
        shown.measures.append(l.cm);
    return shown;
}

// The working of an explanation: every "sum = result" line, recomputed.
struct Working {
    QList<double> results;
    std::optional<double> stated; // the number after "答え"
};

Working Recompute(const QString& explanation, const Shown& shown)
{
    Working working;
    // Numbers an explanation may use without their being in the picture: the
    // angle sums, the circle ratio and the counts of sides and parts.
    const QList<double> constants{2, 3, 4, 5, 180, 360, 540, kPi};
    for (const QString& line : explanation.split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Only the text before the first "=" is parsed, and the result must follow it.
        Arithmetic sum(line.left(equals));
        const std::optional<double> value = sum.value();
        if (!value)
            continue; // a sentence such as "あ°+ ?°= 180°なので"
        // Takes the leading number after "=", so units written after it are ignored.
        static const QRegularExpression resultPattern(QStringLiteral("^\\s*([0-9.]+)"));
        const auto result = resultPattern.match(line.mid(equals + 1));
        if (!result.hasMatch()) {
            QTest::qFail(qPrintable(QStringLiteral("no result in: ") + line), __FILE__, __LINE__);
            // Stops at the first line with no numeric result, so no stated answer is looked for.
            return working;
        }
        if (!Near(*value, result.captured(1).toDouble()))
            QTest::qFail(qPrintable(QStringLiteral("wrong working: ") + line), __FILE__, __LINE__);
        // A number passes if the picture shows it, if it is a constant, or if an earlier line
        // produced it, so 6 x 4 = 24 followed by 24 ÷ 2 = 12 passes when 6 and 4 are marked.
        for (double number : sum.numbers())
            if (!Among(number, shown.measures) && !Among(number, constants) && !Among(number, working.results))
                QTest::qFail(qPrintable(QStringLiteral("%1 is not in the picture: %2").arg(number).arg(line)),
                             __FILE__, __LINE__);
        working.results.append(*value);
    }
    // Matches 答え, with an optional は and any ASCII or full-width blanks, and takes only the first
    // match.
    static const QRegularExpression answerPattern(QStringLiteral("答えは?[\\s　]*([0-9.]+)"));
    const auto answer = answerPattern.match(explanation);
    if (answer.hasMatch())
        working.stated = answer.captured(1).toDouble();
    return working;
}

enum Screen { Angles, Areas, Circles };

FigureConfig ConfigOf(int screen)
{
    return screen == Angles ? PolygonAngleFigures() : screen == Areas ? AreaFigures() : CircleFigures();
}

// The quantity a picture asks for on its screen and sub-topic.
double AskedQuantity(int screen, int topic, const Shown& shown)
{
    switch (screen) {
    case Angles:
        // Gives -1 when the picture asks no angle.
        return shown.askedAngle ? *shown.askedAngle : -1;
    case Areas:
        return shown.area;
    default:
        // Circle topic 0 asks a boundary length and every other circle topic asks an area.
        return topic == 0 ? shown.boundary : shown.area;
    }
}

} // namespace

class FigureProblemsTest : public QObject
{
    Q_OBJECT
private slots:
    void explanationsAgreeWithPictures_data();
    void explanationsAgreeWithPictures();
    void marksAgreeWithTheDrawnFigures();
    void everyPictureIsDrawnAndUsed();
    void answersFitTheLists_data();
    void answersFitTheLists();
};

void FigureProblemsTest::explanationsAgreeWithPictures_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("item"); // 0: the example, n: problem n
    for (int screen : {Angles, Areas, Circles}) {
        const FigureConfig config = ConfigOf(screen);
        // Item 0 is the topic's example, so each topic adds one row more than its problem count.
        for (int topic = 0; topic < int(config.topics.size()); ++topic)
            for (int item = 0; item <= int(config.topics[topic].problems.size()); ++item)
                QTest::addRow("%s %d.%d", screen == Angles ? "angles" : screen == Areas ? "areas" : "circles",
                              topic + 1, item)
                    << screen << topic << item;
    }
}

void FigureProblemsTest::explanationsAgreeWithPictures()
{
    QFETCH(int, screen);
    QFETCH(int, topic);
    QFETCH(int, item);
    const FigureConfig config = ConfigOf(screen);
    const FigureTopic& t = config.topics.at(topic);
    const QString picture = item == 0 ? t.example.picture : t.problems.at(item - 1).picture;
    const QString second = item == 0 ? t.example.secondPicture : t.problems.at(item - 1).secondPicture;
    const QString explanation = item == 0 ? t.example.explanation : t.problems.at(item - 1).explanation;

    const FigureDrawing* drawing = FindFigureDrawing(picture);
    QVERIFY2(drawing, qPrintable(picture));
    Shown shown = ShownIn(*drawing);
    if (!second.isEmpty()) {
        // The second picture shows the same figure, with what the explanation adds.
        const FigureDrawing* after = FindFigureDrawing(second);
        QVERIFY2(after, qPrintable(second));
        const Shown more = ShownIn(*after);
        // The second picture must keep the area and asked angle, and its measures join those the
        // working may use.
        QVERIFY(Near(more.area, shown.area));
        QVERIFY(more.askedAngle == shown.askedAngle);
        shown.measures += more.measures;
    }

    const Working working = Recompute(explanation, shown);
    QVERIFY2(!working.results.isEmpty(), qPrintable(explanation));
    QVERIFY2(working.stated, qPrintable(explanation));
    // The last worked line must equal the stated answer and the asked quantity.
    const double result = working.results.last();
    QVERIFY(Near(*working.stated, result));
    QVERIFY2(Near(AskedQuantity(screen, topic, shown), result),
             qPrintable(QStringLiteral("%1 shows %2, the explanation works out %3")
                            .arg(picture).arg(AskedQuantity(screen, topic, shown)).arg(result)));
    if (item > 0) {
        // Answers are stored as integers scaled by 10 to the power of decimalPlaces: with 2
        // places, 12.56 becomes 1256 after rounding.
        const double scaled = result * std::pow(10, config.decimalPlaces);
        QCOMPARE(t.problems.at(item - 1).answer, qint64(std::llround(scaled)));
    }
    // The degree sign is "°", never the kana sound mark.
    QVERIFY(!explanation.contains(QChar(0x309C)));
    QVERIFY(!explanation.contains(QStringLiteral("正四角形")));
}

void FigureProblemsTest::marksAgreeWithTheDrawnFigures()
{
    for (const FigureDrawing& d : FigureDrawings()) {
        for (const FigureAngle& a : d.angles)
            QVERIFY2(std::abs(Sweep(a.vertex, a.from, a.to) - a.degrees) < 0.01,
                     qPrintable(QStringLiteral("%1: %2 drawn as %3°").arg(d.file, a.text).arg(Sweep(a.vertex, a.from, a.to))));
        for (const FigureLength& l : d.lengths)
            QVERIFY2(Near(QLineF(l.from, l.to).length(), l.cm), qPrintable(d.file));
        for (const FigureRegion& r : d.regions) {
            if (r.corners.empty())
                continue;
            // Corners run counter-clockwise, so the marks' sweeps are inner angles.
            QVERIFY2(PolygonArea(r.corners) > 0, qPrintable(d.file));
            // A polygon drawn from its angles closes with every side of positive
            // length, and its inner angles add up to 180 per triangle it holds.
            double sum = 0;
            const size_t n = r.corners.size();
            for (size_t i = 0; i < n; ++i) {
                // Each side must be longer than half a unit. The inner angle at corner i sweeps
                // from the next corner to the previous one, so a quadrilateral must total 360 and
                // a pentagon 540.
                QVERIFY2(QLineF(r.corners[i], r.corners[(i + 1) % n]).length() > 0.5, qPrintable(d.file));
                sum += Sweep(r.corners[i], r.corners[(i + 1) % n], r.corners[(i + n - 1) % n]);
            }
            QVERIFY2(std::abs(sum - 180.0 * (n - 2)) < 0.01, qPrintable(d.file));
        }
        for (const auto& [from, to] : d.equalSides)
            QVERIFY2(Near(QLineF(from, to).length(), QLineF(d.equalSides.front().first, d.equalSides.front().second).length()),
                     qPrintable(d.file));
    }
}

void FigureProblemsTest::everyPictureIsDrawnAndUsed()
{
    QSet<QString> used;
    for (int screen : {Angles, Areas, Circles}) {
        for (const FigureTopic& topic : ConfigOf(screen).topics) {
            used << topic.example.picture << topic.example.secondPicture;
            for (const FigureProblem& p : topic.problems)
                used << p.picture << p.secondPicture;
        }
    }
    // Drops the empty name that problems without a second picture add.
    used.remove(QString());
    QSet<QString> drawn;
    for (const FigureDrawing& d : FigureDrawings())
        drawn << d.file;
    QCOMPARE(drawn, used);
    QCOMPARE(drawn.size(), 37); // the thirty-six pictures and the 7 cm circle
}

void FigureProblemsTest::answersFitTheLists_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QList<qint64>>("weights");
    QTest::newRow("angles") << int(Angles) << QList<qint64>{100, 10, 1};
    QTest::newRow("areas") << int(Areas) << QList<qint64>{100, 10, 1};
    QTest::newRow("circles") << int(Circles) << QList<qint64>{1000, 100, 10, 1};
}

void FigureProblemsTest::answersFitTheLists()
{
    QFETCH(int, screen);
    QFETCH(QList<qint64>, weights);
    const FigureConfig config = ConfigOf(screen);
    const std::vector<qint64> w = FigurePlaceWeights(config);
    // Three place lists allow answers up to 999 and four allow up to 9999, which the bound of
    // weights.front() × 10 below reflects.
    QCOMPARE(QList<qint64>(w.begin(), w.end()), weights);
    for (const FigureTopic& topic : config.topics) {
        QVERIFY(!topic.problems.empty());
        for (const FigureProblem& p : topic.problems)
            QVERIFY2(p.answer > 0 && p.answer < weights.front() * 10, qPrintable(p.picture));
    }
}

QTEST_APPLESS_MAIN(FigureProblemsTest)
#include "test_figure_problems.moc"
