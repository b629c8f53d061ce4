// TForm10, TForm11, TForm12 problem half: the tables of the figure screens and
// the drawings their pictures are made from.
#include "screens/figures/figure_problems.h"

#include <QLineF>
#include <QtMath>

#include <cmath>

namespace {

// Two ideographic blanks, the indent of the memo lines.
QString Indent(int n)
{
    // Returns n copies of U+3000, so Indent(2) gives two blanks and Indent(5) five.
    return QString(n, QChar(0x3000));
}

// Shared question lines: examples say what is being found, problems ask for it.
const QString kAngleExampleQuestion = QStringLiteral("次の図形の ？°を求める。");
const QString kAngleProblemQuestion = QStringLiteral("次の図形の ？°は 何度？");
const QString kAreaExampleQuestion = QStringLiteral("次の図形の面積を求める。");
const QString kAreaProblemQuestion = QStringLiteral("次の白い図形の面積は？");

// The four helpers fill the aggregates in field order. second is an extra picture file where one
// is given, e.g. sankaku6A.bmp, and empty otherwise.
FigureExample AngleExample(const QString& picture, const QString& explanation, const QString& second = {})
{
    return {picture, kAngleExampleQuestion, explanation, second};
}

// The answer is a whole number and matches the result in the explanation, e.g. 70 for "180 - (60 +
// 50) = 70".
FigureProblem AngleProblem(const QString& picture, qint64 answer, const QString& explanation,
                           const QString& second = {})
{
    return {picture, kAngleProblemQuestion, answer, explanation, second};
}

FigureExample AreaExample(const QString& picture, const QString& explanation, const QString& second = {})
{
    return {picture, kAreaExampleQuestion, explanation, second};
}

FigureProblem AreaProblem(const QString& picture, qint64 answer, const QString& explanation,
                          const QString& second = {})
{
    return {picture, kAreaProblemQuestion, answer, explanation, second};
}

} // namespace

// Three topics, each one example and its problems. Every picture named here has a drawing of the
// same file name in MakeDrawings.
FigureConfig PolygonAngleFigures()
{
    FigureConfig config;
    config.subtitle = QStringLiteral("三角形などの角度");
    config.menuHeading = QStringLiteral("メニュー");
    // Three headings give FigurePlaceWeights {100, 10, 1}, enough for the largest answer of 150.
    config.placeHeadings = {QStringLiteral("百"), QStringLiteral("十"), QStringLiteral("一")};
    config.topics = {
        {QStringLiteral("三角形"),
         AngleExample(QStringLiteral("sankaku1.bmp"),
                      QStringLiteral("三角形の３つの角の和は 180°なので、\n\n180 - (85 + 45) = 50     答えは 50°")),
         {AngleProblem(QStringLiteral("sankaku2.bmp"), 70, QStringLiteral("180 - (60 + 50) = 70   　答え　70°")),
          AngleProblem(QStringLiteral("sankaku3.bmp"), 40, QStringLiteral("180 - (90 + 50) = 40   　答え　40°")),
          AngleProblem(QStringLiteral("sankaku4.bmp"), 70,
                       QStringLiteral("二等辺三角形では、底辺の２つの角は等しいので、\n\n(180 - 40) ÷ 2 = 70   　答え　70°")),
          AngleProblem(QStringLiteral("sankaku5.bmp"), 60,
                       QStringLiteral("正三角形では、３つの角は等しいので、\n\n180 ÷ 3 = 60   　答え　60°")),
          AngleProblem(QStringLiteral("sankaku6.bmp"), 150,
                       QStringLiteral("先に　あ°を求めると、\n\n180 - (80 + 70) = 30\n\nあ°+ ?°= 180°なので、\n\n"
                                      "180 - 30 = 150   　答え　150°"),
                       QStringLiteral("sankaku6A.bmp"))}},
        {QStringLiteral("四角形"),
         AngleExample(QStringLiteral("sikaku1.bmp"),
                      QStringLiteral("四角形は 図のように ２つの三角形に分けられるね。\n４つの角の和は、三角形２つぶんの角の和になるので、\n\n"
                                     "180 x 2 = 360\n\nそこで  ?°は、\n\n360 - (110 + 120 + 80) = 50\n\n答えは 50°"),
                      QStringLiteral("sikaku1A.bmp")),
         {AngleProblem(QStringLiteral("sikaku2.bmp"), 80, QStringLiteral("360 - (75 + 135 + 70) = 80   　答え　80°")),
          AngleProblem(QStringLiteral("sikaku3.bmp"), 60, QStringLiteral("360 - (130 + 80 + 90) = 60   　答え　60°")),
          AngleProblem(QStringLiteral("sikaku4.bmp"), 90,
                       QStringLiteral("正方形では、４つの角は等しいので、\n\n360 ÷ 4 = 90   　答え　90°"))}},
        {QStringLiteral("五角形"),
         AngleExample(QStringLiteral("gokaku1.bmp"),
                      QStringLiteral("五角形は 図のように ３つの三角形に分けられるね。\n５つの角の和は、三角形３つぶんの角の和になるので、\n\n"
                                     "180 x 3 = 540\n\nそこで  ?°は、\n\n540 - (130 + 100 + 100 + 110) = 100\n\n答えは 100°"),
                      QStringLiteral("gokaku1A.bmp")),
         {AngleProblem(QStringLiteral("gokaku2.bmp"), 115,
                       QStringLiteral("540 - (100 + 115 + 110 + 100) = 115\n\n答え　115°")),
          AngleProblem(QStringLiteral("gokaku3.bmp"), 108,
                       QStringLiteral("正五角形では、５つの角は等しいので、\n\n540 ÷ 5 = 108   　答え　108°"))}},
    };
    // Memo lines shown as given, one entry per line; empty entries are blank lines.
    config.memoLines = {
        QString(),
        QStringLiteral("【多角形の角の和】"),
        QString(),
        Indent(2) + QStringLiteral("三角形の３つの角の和が １８０°であることはおぼえて"),
        Indent(2) + QStringLiteral("おいてね。"),
        QString(),
        Indent(2) + QStringLiteral("多角形の中に線をひいて、いくつの三角形に分けられる"),
        Indent(2) + QStringLiteral("かをしらべ、 三角形の３つの角の和の１８０°に三角形"),
        Indent(2) + QStringLiteral("の数をかければいいよ。"),
        QString(),
        Indent(5) + QStringLiteral("四角形：　２つ　　180 x 2 = 360"),
        Indent(5) + QStringLiteral("五角形：　３つ　　180 x 3 = 540"),
        Indent(5) + QStringLiteral("六角形：　４つ　　180 x 4 = 720"),
    };
    return config;
}

// Five topics of area problems; every answer fits the three places, the largest being 112.
FigureConfig AreaFigures()
{
    FigureConfig config;
    config.subtitle = QStringLiteral("三角形などの面積");
    // This heading, unlike the others, has a leading blank.
    config.menuHeading = QStringLiteral(" メニュー");
    config.placeHeadings = {QStringLiteral("百"), QStringLiteral("十"), QStringLiteral("一")};
    config.topics = {
        {QStringLiteral("平行四辺形"),
         AreaExample(QStringLiteral("mshs.bmp"),
                     QStringLiteral("平行四辺形の面積は、「底辺 x 高さ」なので、\n\n12 x 7 = 84　　　答え　84c㎡")),
         {AreaProblem(QStringLiteral("mshs1.bmp"), 112, QStringLiteral("14 x 8 = 112　　　答え　112c㎡")),
          AreaProblem(QStringLiteral("mshs2.bmp"), 24, QStringLiteral("6 x 4 = 24　　　答え　24c㎡"))}},
        {QStringLiteral("三角形"),
         AreaExample(QStringLiteral("mssan.bmp"),
                     QStringLiteral("三角形の面積は、「底辺 x 高さ ÷ 2」なので、\n\n13 x 12 ÷ 2 = 78　　　答え　78c㎡")),
         {AreaProblem(QStringLiteral("mssan1.bmp"), 48, QStringLiteral("12 x 8 ÷ 2 = 48　　　答え　48c㎡")),
          AreaProblem(QStringLiteral("mssan2.bmp"), 54, QStringLiteral("9 x 12 ÷ 2 = 54　　　答え　54c㎡"))}},
        {QStringLiteral("台形"),
         AreaExample(QStringLiteral("msdai.bmp"),
                     QStringLiteral("台形の面積は、「(上底 + 下底) x 高さ ÷ 2」なので、\n\n(5 + 9) x 6 ÷ 2 = 42　　　答え　42c㎡")),
         {AreaProblem(QStringLiteral("msdai1.bmp"), 57, QStringLiteral("(12 + 7) x 6 ÷ 2 = 57　　　答え　57c㎡"))}},
        {QStringLiteral("ひし形"),
         AreaExample(QStringLiteral("mshi.bmp"),
                     QStringLiteral("ひし形の面積は、「たての対角線 x よこの対角線 ÷ 2」 なので、\n\n12 x 16 ÷ 2 = 96　　　答え　96c㎡")),
         {AreaProblem(QStringLiteral("mshi1.bmp"), 39, QStringLiteral("13 x 6 ÷ 2 = 39　　　答え　39c㎡"))}},
        {QStringLiteral("その他"),
         AreaExample(QStringLiteral("msso.bmp"),
                     QStringLiteral("図のように、全体が長方形になるように線を加えると、\n三角形もできるので、全体の長方形からこの三角形を\nひけばいいよ。\n\n"
                                    "(12 x 7) - ((12 - 6) x (7 - 4) ÷ 2) = 75\n\n答え　75c㎡"),
                     QStringLiteral("mssoA.bmp")),
         {AreaProblem(QStringLiteral("msso1.bmp"), 35,
                      QStringLiteral("図のように よこ線を入れて四角形と三角形に分け、\n２つの面積を たせばいいよ。\n\n"
                                     "7 x 4 + 7 x (6 - 4) ÷ 2 = 35　　　答え　35c㎡"),
                      QStringLiteral("msso1A.bmp")),
          AreaProblem(QStringLiteral("msso2.bmp"), 16,
                      QStringLiteral("全体の三角形から下の三角形を ひけばいいよ。\n\n8 x 6 ÷ 2 - 8 x 2 ÷ 2 = 16　　　答え　16c㎡"))}},
    };
    // The lines are wrapped where a word ends, so that none breaks in the middle.
    config.memoLines = {
        QString(),
        Indent(1) + QStringLiteral("【いろいろな形の面積】"),
        QString(),
        Indent(2) + QStringLiteral("すぐには計算できない形の時は、次のように考えれば"),
        QStringLiteral("いいよ。"),
        QString(),
        Indent(3) + QStringLiteral("１．問題の図形の中の計算できる図形を使って、"),
        Indent(5) + QStringLiteral("それらのたし算やひき算で求められないかを"),
        Indent(5) + QStringLiteral("考える。"),
        QString(),
        Indent(3) + QStringLiteral("２．それがダメなら、問題の図形の中や外に線を"),
        Indent(5) + QStringLiteral("加えて、計算できる図形のあつまりを作り、"),
        Indent(5) + QStringLiteral("それらの図形のたし算やひき算で求めることを"),
        Indent(5) + QStringLiteral("考える。"),
        QString(),
        Indent(2),
        Indent(2),
    };
    return config;
}

// Answers are stored in hundredths, because decimalPlaces is 2: 21.98 cm is 2198.
FigureConfig CircleFigures()
{
    const QString lengthExample = QStringLiteral("次の円の円周を求める。");
    const QString areaExample = QStringLiteral("次の円の面積を求める。");
    const QString lengthProblem = QStringLiteral("次の図形のまわりの長さは？");
    const QString areaProblem = QStringLiteral("次の図形の面積は？");
    FigureConfig config;
    config.subtitle = QStringLiteral("円の長さと面積");
    config.menuHeading = QStringLiteral("メニュー");
    // Four headings give weights {1000, 100, 10, 1}, e.g. 2198 = 2·1000 + 1·100 + 9·10 + 8·1, the
    // last two places being the decimals.
    config.placeHeadings = {QStringLiteral("十"), QStringLiteral("一"), QStringLiteral("一"), QStringLiteral("二")};
    config.decimalPlaces = 2;
    config.topics = {
        {QStringLiteral("   長さ"),
         {QStringLiteral("en.bmp"), lengthExample,
          QStringLiteral("円周は「直径 x 3.14」なので、\n\n6 x 3.14 = 18.84　　　答え　18.84cm"), {}},
         {// The circle of this problem is 7 cm across: it has a picture of its
          // own, as the 6 cm circle of the example would contradict it.
          {QStringLiteral("en7.bmp"), lengthProblem, 2198, QStringLiteral("7 x 3.14 = 21.98　　　答え　21.98cm"), {}},
          {QStringLiteral("en1.bmp"), lengthProblem, 2512,
           QStringLiteral("(4 x 2) x 3.14 = 25.12　　　答え　25.12cm"), {}},
          {QStringLiteral("hanen.bmp"), lengthProblem, 3598,
           QStringLiteral("円周の二分の一に 直径を たせばいいよ。\n\n(7 x 2) x 3.14 ÷ 2 + 7 x 2 = 35.98\n\n答え　35.98cm"), {}},
          {QStringLiteral("sihanen.bmp"), lengthProblem, 2142,
           QStringLiteral("円周の四分の一に 半径を２つ たせばいいよ。\n\n(6 x 2) x 3.14 ÷ 4 + 6 x 2 = 21.42\n\n答え　21.42cm"), {}}}},
        {QStringLiteral("   面積"),
         {QStringLiteral("en2.bmp"), areaExample,
          QStringLiteral("円の面積は、「半径 x 半径 x 3.14」なので、\n\n4 x 4 x 3.14 = 50.24　　　答え　50.24c㎡"), {}},
         {{QStringLiteral("en2.bmp"), areaProblem, 5024, QStringLiteral("4 x 4 x 3.14 = 50.24　　　答え　50.24c㎡"), {}},
          {QStringLiteral("en.bmp"), areaProblem, 2826,
           QStringLiteral("(6 ÷ 2) x (6 ÷ 2) x 3.14 = 28.26\n\n答え　28.26c㎡"), {}},
          {QStringLiteral("hanen.bmp"), areaProblem, 7693,
           QStringLiteral("円の面積の二分の一なので、\n\n7 x 7 x 3.14 ÷ 2 = 76.93　　　答え　76.93c㎡"), {}},
          {QStringLiteral("sihanen.bmp"), areaProblem, 2826,
           QStringLiteral("円の面積の四分の一なので、\n\n6 x 6 x 3.14 ÷ 4 = 28.26　　　答え　28.26c㎡"), {}}}},
    };
    config.memoLines = {
        QString(),
        QStringLiteral("・円周を求める時に使う 3.14 のことを 「円周率」 と"),
        QStringLiteral("いうよ。"),
        Indent(2),
        Indent(2),
    };
    return config;
}

// One weight per place heading, 1 for the last and ten times more for each place to its left; no
// headings give an empty vector.
std::vector<qint64> FigurePlaceWeights(const FigureConfig& config)
{
    std::vector<qint64> weights(config.placeHeadings.size());
    qint64 weight = 1;
    for (auto it = weights.rbegin(); it != weights.rend(); ++it) {
        *it = weight;
        weight *= 10;
    }
    return weights;
}

// --- drawings -----------------------------------------------------------------

std::vector<QPointF> PolygonFromAngles(const std::vector<int>& angles, const std::vector<double>& firstSides)
{
    // Builds corners from inner angles in degrees, walking with side 0 along +x and turning left
    // by 180 - angles[i] at corner i. firstSides gives the first n - 2 side lengths; the next
    // side's length is solved so the walk closes. angles[0] enters nowhere: closing the walk
    // leaves corner 0 whatever the others allow. n must be at least 3.
    const size_t n = angles.size();
    // Walking round counter-clockwise, the direction turns left by the
    // outer angle (180 minus the inner one) at each corner.
    std::vector<QPointF> unit(n);
    double direction = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0)
            direction += 180 - angles[i];
        unit[i] = QPointF(std::cos(qDegreesToRadians(direction)), std::sin(qDegreesToRadians(direction)));
    }
    QPointF walked(0, 0);
    // Sum of the sides with given lengths, the part of the walk the last two sides must undo.
    for (size_t i = 0; i + 2 < n; ++i)
        walked += firstSides.at(i) * unit[i];
    // The last two sides a·u + b·v close the walk: a·u + b·v = -walked.
    const QPointF u = unit[n - 2];
    const QPointF v = unit[n - 1];
    // Cramer's rule for a·u + b·v = -walked. Only a is needed: the last side runs from the last
    // corner back to the origin. E.g. angles {85, 45, 50} with side 10: u at 135°, v at 265°, det
    // ≈ 0.766, a ≈ 9.962 / 0.766 ≈ 13.0, the side 10·sin 85° / sin 50° opposite the 85° corner.
    const double det = u.x() * v.y() - u.y() * v.x();
    const double a = (-walked.x() * v.y() + walked.y() * v.x()) / det;
    // n corners: the origin plus n - 1 steps, the (n - 1)-th using the solved length a.
    std::vector<QPointF> corners{QPointF(0, 0)};
    for (size_t i = 0; i + 1 < n; ++i)
        corners.push_back(corners.back() + (i + 2 < n ? firstSides.at(i) : a) * unit[i]);
    return corners;
}

namespace {

QString Degrees(int value)
{
    // E.g. 70 gives "70°".
    return QString::number(value) + QStringLiteral("°");
}

const QString kAskedAngle = QStringLiteral("？°");

// How each corner of an angle figure is marked.
enum Mark { Plain, Value, Asked };

// A polygon drawn from its angles, each corner marked as asked: its value,
// "？°", or nothing (an angle the explanation does not use).
FigureDrawing AngleFigure(const QString& file, const std::vector<int>& angles, const std::vector<double>& sides,
                          const std::vector<Mark>& marks)
{
    // One Shape region holds the corners. Each corner not marked Plain gets an angle entry: the
    // vertex, its next and previous corners, the value, and the label "？°" or the value in
    // degrees. marks needs one entry per corner.
    FigureDrawing drawing;
    drawing.file = file;
    const std::vector<QPointF> corners = PolygonFromAngles(angles, sides);
    drawing.regions.push_back({FigureRegion::Shape, corners, {}, 0, 0, 0});
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        if (marks[i] == Plain)
            continue;
        const bool asked = marks[i] == Asked;
        // (i + n - 1) % n wraps to the last corner at i = 0 without going below zero on the
        // unsigned index.
        drawing.angles.push_back({corners[i], corners[(i + 1) % n], corners[(i + n - 1) % n], angles[i],
                                  asked ? kAskedAngle : Degrees(angles[i]), asked});
    }
    return drawing;
}

// Marks every edge of the drawing's polygon as equal to the others.
void MarkEqualSides(FigureDrawing& drawing, const std::vector<int>& edges)
{
    // Edge i runs from corner i to corner i + 1, wrapping at the last, e.g. {1, 2} on a triangle
    // gives c1→c2 and c2→c0, the two sides beside corner 2.
    const std::vector<QPointF>& c = drawing.regions.front().corners;
    for (int i : edges)
        drawing.equalSides.push_back({c[i], c[(i + 1) % c.size()]});
}

// Adds dashed lines from corner `from` to the corners listed.
FigureDrawing WithDiagonals(FigureDrawing drawing, const QString& file, int from, const std::vector<int>& to)
{
    // Works on a copy and renames it, so the picture without the lines stays as it was.
    drawing.file = file;
    const std::vector<QPointF>& c = drawing.regions.front().corners;
    for (int i : to)
        drawing.lines.push_back({c[from], c[i], false});
    return drawing;
}

// Corners only; centre, radius, start and span stay zero.
FigureRegion Polygon(FigureRegion::Role role, std::vector<QPointF> corners)
{
    return {role, std::move(corners), {}, 0, 0, 0};
}

// No corners; start and span are in degrees, as the full circle's 0 and 360 show.
FigureRegion Sector(FigureRegion::Role role, QPointF centre, double radius, int start, int span)
{
    return {role, {}, centre, radius, start, span};
}

FigureLength Edge(QPointF from, QPointF to, int side = -1)
{
    // The length is always the distance between the two points, so a label can never disagree with
    // the drawn line.
    return {from, to, QLineF(from, to).length(), FigureLength::Edge, side, false};
}

// A height or a diagonal, drawn dashed from `from` to `to`.
FigureLength Height(QPointF from, QPointF to, int side, bool square = true)
{
    return {from, to, QLineF(from, to).length(), FigureLength::Line, side, square};
}

FigureLength Dimension(QPointF from, QPointF to, int side)
{
    return {from, to, QLineF(from, to).length(), FigureLength::Dimension, side, false};
}

// A shape whose area is asked (white in a test picture, coloured in an example).
FigureDrawing AreaShape(const QString& file, bool asked, std::vector<QPointF> corners)
{
    // Asked shapes get the Asked role, examples the Shape role.
    FigureDrawing drawing;
    drawing.file = file;
    drawing.regions.push_back(Polygon(asked ? FigureRegion::Asked : FigureRegion::Shape, std::move(corners)));
    return drawing;
}

FigureDrawing Parallelogram(const QString& file, bool asked, double base, double height, double shift)
{
    // E.g. 12, 7, 3 gives (0,0), (12,0), (15,7), (3,7); the height drops from (3,7) to (3,0) and
    // is 7 long.
    FigureDrawing d = AreaShape(file, asked, {{0, 0}, {base, 0}, {base + shift, height}, {shift, height}});
    d.lengths.push_back(Edge({0, 0}, {base, 0}));
    d.lengths.push_back(Height({shift, height}, {shift, 0}, 1));
    return d;
}

FigureDrawing Triangle(const QString& file, bool asked, double base, double height, double apex)
{
    // The apex stands at (apex, height); the height drops from it to the base line.
    FigureDrawing d = AreaShape(file, asked, {{0, 0}, {base, 0}, {apex, height}});
    d.lengths.push_back(Edge({0, 0}, {base, 0}));
    // The label stands below the middle of the height, where the triangle is wider.
    d.lengths.push_back(Height({apex, height}, {apex, 0}, apex < base / 2 ? 1 : -1));
    // The height's label position along its line, per the comment above.
    d.lengths.back().at = 0.6;
    return d;
}

FigureDrawing Trapezoid(const QString& file, bool asked, double top, double bottom, double height, double shift)
{
    // The top edge runs right to left from (shift + top, height), e.g. 5, 9, 6, 2 gives (7,6) to
    // (2,6), length 5.
    FigureDrawing d = AreaShape(file, asked, {{0, 0}, {bottom, 0}, {shift + top, height}, {shift, height}});
    d.lengths.push_back(Edge({0, 0}, {bottom, 0}));
    d.lengths.push_back(Edge({shift + top, height}, {shift, height}));
    d.lengths.push_back(Height({shift, height}, {shift, 0}, 1));
    return d;
}

FigureDrawing Rhombus(const QString& file, bool asked, double tall, double wide)
{
    // Corners at the middles of a tall by wide box: left, bottom, right, top, so the diagonals
    // cross at (cx, cy).
    const double cx = wide / 2;
    const double cy = tall / 2;
    FigureDrawing d = AreaShape(file, asked, {{0, cy}, {cx, 0}, {wide, cy}, {cx, tall}});
    // E.g. 13 tall and 6 wide takes this branch; extension lines run out 1.4 to the right and
    // below, and the measures stand at x wide + 1 and y -1.
    if (wide < tall) {
        // Too narrow for labels inside: the diagonals are measured beside it.
        d.lines = {{{cx, 0}, {cx, tall}, true}, {{0, cy}, {wide, cy}, true},
                   {{cx, tall}, {wide + 1.4, tall}, true}, {{cx, 0}, {wide + 1.4, 0}, true},
                   {{0, cy}, {0, -1.4}, true}, {{wide, cy}, {wide, -1.4}, true}};
        d.lengths = {Dimension({wide + 1, 0}, {wide + 1, tall}, -1), Dimension({0, -1}, {wide, -1}, -1)};
        return d;
    }
    // The labels stand off the crossing of the diagonals.
    d.lengths.push_back(Height({cx, 0}, {cx, tall}, -1, false));
    // Labels at 0.75 and 0.25 of the two diagonals, on opposite sides, keep both off the crossing
    // at 0.5.
    d.lengths.back().at = 0.75;
    d.lengths.push_back(Height({0, cy}, {wide, cy}, 1, false));
    d.lengths.back().at = 0.25;
    return d;
}

// A full circle with a dot at its centre. The measured line runs to the rim at radiusDegrees:
// through the centre across the circle when diameter is set, else from the centre as a radius.
FigureDrawing Circle(const QString& file, bool asked, double radius, bool diameter, int radiusDegrees = 0)
{
    FigureDrawing d;
    d.file = file;
    d.regions.push_back(Sector(asked ? FigureRegion::Asked : FigureRegion::Shape, {0, 0}, radius, 0, 360));
    d.dots.push_back({0, 0});
    const QPointF rim(radius * std::cos(qDegreesToRadians(double(radiusDegrees))),
                      radius * std::sin(qDegreesToRadians(double(radiusDegrees))));
    if (diameter)
        d.lengths.push_back(Height(-rim, rim, 1, false));
    else
        d.lengths.push_back(Height({0, 0}, rim, 1, false));
    return d;
}

std::vector<FigureDrawing> MakeDrawings()
{
    // Every drawing in one list; each file name is a picture named in the three configs, and
    // FindFigureDrawing matches on it.
    std::vector<FigureDrawing> all;

    // Angles of triangles, quadrilaterals and pentagons.
    all.push_back(AngleFigure(QStringLiteral("sankaku1.bmp"), {85, 45, 50}, {10}, {Value, Value, Asked}));
    all.push_back(AngleFigure(QStringLiteral("sankaku2.bmp"), {60, 50, 70}, {10}, {Value, Value, Asked}));
    all.push_back(AngleFigure(QStringLiteral("sankaku3.bmp"), {90, 50, 40}, {10}, {Value, Value, Asked}));
    {
        // Angles {70, 70, 40} put the 40° apex at corner 2, and sides 1 and 2 are the two beside
        // it.
        FigureDrawing d = AngleFigure(QStringLiteral("sankaku4.bmp"), {70, 70, 40}, {10}, {Asked, Plain, Value});
        MarkEqualSides(d, {1, 2});
        all.push_back(d);
    }
    {
        FigureDrawing d = AngleFigure(QStringLiteral("sankaku5.bmp"), {60, 60, 60}, {10}, {Plain, Plain, Asked});
        MarkEqualSides(d, {0, 1, 2});
        all.push_back(d);
    }
    {
        // The asked angle lies outside the triangle, between the base drawn
        // on beyond the corner and the next side; あ is the inner angle there.
        FigureDrawing d = AngleFigure(QStringLiteral("sankaku6.bmp"), {70, 30, 80}, {10}, {Value, Plain, Value});
        // Corners are copied, as d is changed below; the base is drawn on 3.5 past corner 1, and
        // the asked 150° is 180 - 30, opposite the inner 30° there.
        const std::vector<QPointF> c = d.regions.front().corners;
        const QPointF beyond(c[1].x() + 3.5, 0);
        d.lines.push_back({c[1], beyond, false});
        d.angles.push_back({c[1], beyond, c[2], 150, kAskedAngle, true});
        // push_back copies d, so the あ angle added below appears only in sankaku6A.bmp.
        all.push_back(d);
        d.file = QStringLiteral("sankaku6A.bmp");
        d.angles.push_back({c[1], c[2], c[0], 30, QStringLiteral("あ"), false});
        all.push_back(d);
    }
    {
        const FigureDrawing d = AngleFigure(QStringLiteral("sikaku1.bmp"), {50, 80, 110, 120}, {14, 7},
                                            {Asked, Value, Value, Value});
        all.push_back(d);
        // The diagonal from corner 0 to corner 2 splits the quadrilateral into the two triangles
        // of the explanation.
        all.push_back(WithDiagonals(d, QStringLiteral("sikaku1A.bmp"), 0, {2}));
    }
    all.push_back(AngleFigure(QStringLiteral("sikaku2.bmp"), {75, 135, 70, 80}, {10, 7}, {Value, Value, Value, Asked}));
    all.push_back(AngleFigure(QStringLiteral("sikaku3.bmp"), {90, 60, 130, 80}, {10, 6}, {Value, Asked, Value, Value}));
    {
        FigureDrawing d = AngleFigure(QStringLiteral("sikaku4.bmp"), {90, 90, 90, 90}, {8, 8}, {Plain, Plain, Asked, Plain});
        MarkEqualSides(d, {0, 1, 2, 3});
        all.push_back(d);
    }
    {
        const FigureDrawing d = AngleFigure(QStringLiteral("gokaku1.bmp"), {100, 100, 130, 100, 110}, {7, 6, 5},
                                            {Value, Value, Value, Asked, Value});
        all.push_back(d);
        // Diagonals from corner 4 to corners 1 and 2 make the three triangles of the pentagon
        // explanation.
        all.push_back(WithDiagonals(d, QStringLiteral("gokaku1A.bmp"), 4, {1, 2}));
    }
    all.push_back(AngleFigure(QStringLiteral("gokaku2.bmp"), {100, 110, 100, 115, 115}, {7, 6, 6},
                              {Value, Value, Value, Value, Asked}));
    {
        FigureDrawing d = AngleFigure(QStringLiteral("gokaku3.bmp"), {108, 108, 108, 108, 108}, {6, 6, 6},
                                      {Plain, Plain, Plain, Asked, Plain});
        MarkEqualSides(d, {0, 1, 2, 3, 4});
        all.push_back(d);
    }

    // Areas.
    all.push_back(Parallelogram(QStringLiteral("mshs.bmp"), false, 12, 7, 3));
    // Base 14 and height 8 give the answer 112.
    all.push_back(Parallelogram(QStringLiteral("mshs1.bmp"), true, 14, 8, 4));
    all.push_back(Parallelogram(QStringLiteral("mshs2.bmp"), true, 6, 4, 2));
    all.push_back(Triangle(QStringLiteral("mssan.bmp"), false, 13, 12, 5));
    all.push_back(Triangle(QStringLiteral("mssan1.bmp"), true, 12, 8, 8));
    all.push_back(Triangle(QStringLiteral("mssan2.bmp"), true, 9, 12, 3));
    all.push_back(Trapezoid(QStringLiteral("msdai.bmp"), false, 5, 9, 6, 2));
    all.push_back(Trapezoid(QStringLiteral("msdai1.bmp"), true, 7, 12, 6, 2));
    all.push_back(Rhombus(QStringLiteral("mshi.bmp"), false, 12, 16));
    // 13 tall and 6 wide is narrower than tall, so this one takes Rhombus's outside-measure
    // branch.
    all.push_back(Rhombus(QStringLiteral("mshi1.bmp"), true, 13, 6));
    {
        // A 12 x 7 rectangle with its top right corner cut off.
        FigureDrawing d = AreaShape(QStringLiteral("msso.bmp"), false, {{0, 0}, {12, 0}, {12, 4}, {6, 7}, {0, 7}});
        d.lengths = {Edge({0, 0}, {12, 0}), Edge({12, 0}, {12, 4}), Edge({6, 7}, {0, 7}), Edge({0, 7}, {0, 0})};
        all.push_back(d);
        d.file = QStringLiteral("mssoA.bmp");
        // The cut-off corner as an Added triangle: 12 · 7 - 6 · 3 / 2 = 84 - 9 = 75, the example's
        // answer.
        d.regions.push_back(Polygon(FigureRegion::Added, {{12, 4}, {12, 7}, {6, 7}}));
        d.lines = {{{6, 7}, {12, 7}, true}, {{12, 7}, {12, 4}, true}};
        all.push_back(d);
    }
    {
        // A rectangle 7 x 4 with a right triangle on top: 6 cm on the left.
        FigureDrawing d = AreaShape(QStringLiteral("msso1.bmp"), true, {{0, 0}, {7, 0}, {7, 4}, {0, 6}});
        d.lengths = {Edge({0, 0}, {7, 0}), Edge({7, 0}, {7, 4}), Edge({0, 6}, {0, 0})};
        all.push_back(d);
        d.file = QStringLiteral("msso1A.bmp");
        // The dashed line at y 4 splits the shape into the 7 x 4 rectangle and the triangle: 28 +
        // 7 = 35.
        d.lines = {{{0, 4}, {7, 4}, true}};
        all.push_back(d);
    }
    {
        // A triangle 8 wide and 6 high with a lower triangle 2 high, on the
        // same base, taken away: the white part is what is left.
        FigureDrawing d;
        d.file = QStringLiteral("msso2.bmp");
        // The Asked outline has a notch at (4, 2), so the white area is 8 · 6 / 2 - 8 · 2 / 2 = 24
        // - 8 = 16.
        d.regions = {Polygon(FigureRegion::Apart, {{0, 0}, {8, 0}, {4, 2}}),
                     Polygon(FigureRegion::Asked, {{0, 0}, {4, 2}, {8, 0}, {4, 6}})};
        d.lines = {{{4, 6}, {9.6, 6}, true}, {{8, 0}, {9.6, 0}, true}};
        d.lengths = {Edge({0, 0}, {8, 0}), Dimension({9.2, 0}, {9.2, 6}, -1), Height({4, 2}, {4, 0}, 1)};
        all.push_back(d);
    }

    // Circles. The 6 cm circle serves the length example and an area
    // problem; the 7 cm circle has its own picture.
    all.push_back(Circle(QStringLiteral("en.bmp"), true, 3, true));
    all.push_back(Circle(QStringLiteral("en7.bmp"), true, 3.5, true));
    // Radius 4 measured as a radius, giving (4 x 2) x 3.14 = 25.12 for its length.
    all.push_back(Circle(QStringLiteral("en1.bmp"), true, 4, false));
    // The same radius 4, with its measure turned to 30°.
    all.push_back(Circle(QStringLiteral("en2.bmp"), true, 4, false, 30));
    {
        FigureDrawing d;
        d.file = QStringLiteral("hanen.bmp");
        // A half circle of radius 7, measured below from 0 to 7 with extension lines down to -1.2.
        d.regions.push_back(Sector(FigureRegion::Asked, {0, 0}, 7, 0, 180));
        d.dots.push_back({0, 0});
        d.lengths.push_back(Dimension({0, -0.8}, {7, -0.8}, -1));
        d.lines = {{{7, 0}, {7, -1.2}, true}, {{0, 0}, {0, -1.2}, true}};
        all.push_back(d);
    }
    {
        FigureDrawing d;
        d.file = QStringLiteral("sihanen.bmp");
        // A quarter circle of radius 6; both straight radii are labelled as edges.
        d.regions.push_back(Sector(FigureRegion::Asked, {0, 0}, 6, 0, 90));
        d.lengths.push_back(Edge({0, 0}, {6, 0}));
        d.lengths.push_back(Edge({0, 6}, {0, 0}));
        all.push_back(d);
    }
    return all;
}

} // namespace

const std::vector<FigureDrawing>& FigureDrawings()
{
    // Built on the first call only, as a function-local static, and kept unchanged for the
    // program's run.
    static const std::vector<FigureDrawing> drawings = MakeDrawings();
    return drawings;
}

// A linear search returning the first drawing with exactly this file name, or nullptr. The pointer
// stays valid because the static vector never changes.
const FigureDrawing* FindFigureDrawing(const QString& file)
{
    for (const FigureDrawing& drawing : FigureDrawings())
        if (drawing.file == file)
            return &drawing;
    return nullptr;
}
