// TForm10, TForm11, TForm12 problem half: the three figure screens as data.
//
// A figure screen has no generator: each sub-topic has one worked example and
// a short fixed list of test problems, each a picture with a question, an
// answer and an explanation. This file holds those tables, and the figure
// drawings the pictures are made from (assets/pictures/make_figure_pictures),
// so that the measures written in a picture and the numbers of its
// explanation come from one place and are checked against each other.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// The study example of a sub-topic.
struct FigureExample {
    QString picture;        // file in the picture folder ("sankaku1.bmp")
    QString question;       // the question line
    QString explanation;    // shown by "答え"
    QString secondPicture;  // replaces the picture on "答え"; empty: none
};

// A test problem of a sub-topic.
struct FigureProblem {
    QString picture;
    QString question;
    qint64 answer = 0;      // a whole number in the unit of the smallest place
    QString explanation;    // shown once the answer is judged, right or wrong
    QString secondPicture;  // replaces the picture once judged; empty: none
};

struct FigureTopic {
    QString menuItem;
    FigureExample example;
    std::vector<FigureProblem> problems;
};

// The constant configuration of one figure screen.
struct FigureConfig {
    QString subtitle;
    QString menuHeading;        // the menu's text while nothing is picked
    std::vector<FigureTopic> topics;
    QStringList placeHeadings;  // the answer lists, highest place first
    int decimalPlaces = 0;      // places right of the decimal point
    QStringList memoLines;      // the key-point memo
};

// "三角形などの角度": triangles, quadrilaterals, pentagons.
FigureConfig PolygonAngleFigures();
// "三角形などの面積": parallelograms, triangles, trapezoids, rhombi and others.
FigureConfig AreaFigures();
// "円の長さと面積": circumference and area of circles and their parts.
FigureConfig CircleFigures();

// The weight of each answer list, highest place first (…, 100, 10, 1).
std::vector<qint64> FigurePlaceWeights(const FigureConfig& config);

// --- figure drawings ---------------------------------------------------------
//
// A drawing is given in centimetres (or, for the angle figures, in any unit)
// with y pointing up; the picture maker scales it to fit its 200 x 150 frame.

// An angle marked with an arc (or a square corner for a right angle), swept
// counter-clockwise from the ray towards `from` to the ray towards `to`.
struct FigureAngle {
    QPointF vertex;
    QPointF from;
    QPointF to;
    int degrees = 0;       // the angle as drawn
    QString text;          // "85°", "？°" or "あ"
    bool asked = false;    // the angle the question asks for
};

// A length written beside a segment.
struct FigureLength {
    enum Style {
        Edge,      // an edge of the figure: only the label is added
        Line,      // a dashed line of its own (a height, a diagonal)
        Dimension, // a thin measuring line with end marks, beside the figure
    };
    QPointF from;
    QPointF to;
    double cm = 0;          // the length written ("7cm")
    Style style = Edge;
    int side = 1;           // +1: label left of from → to, -1: right of it
    bool square = false;    // Line only: a right-angle mark where it meets `to`
    double at = 0.5;        // where along the segment the label stands
};

// A part of the figure, filled.
struct FigureRegion {
    enum Role {
        Shape,   // the figure (the angle figures, the examples)
        Asked,   // the part whose area is asked: white
        Apart,   // a part that is not asked: shaded
        Added,   // a part added by the explanation's lines
    };
    Role role = Shape;
    std::vector<QPointF> corners; // a polygon; empty for a circle part
    QPointF centre;               // a circle part: centre, radius and the arc
    double radius = 0;            // swept counter-clockwise from startDegrees
    int startDegrees = 0;
    int spanDegrees = 0;
};

// A line that is not an edge: a dividing line, an extension, a hidden edge.
struct FigureLine {
    QPointF from;
    QPointF to;
    bool dashed = true;
};

struct FigureDrawing {
    QString file;
    std::vector<FigureRegion> regions;
    std::vector<FigureLine> lines;
    std::vector<FigureAngle> angles;
    std::vector<FigureLength> lengths;
    std::vector<std::pair<QPointF, QPointF>> equalSides; // edges marked as equal
    std::vector<QPointF> dots;                           // centres of circles
};

// Every picture the three screens show, plus none else.
const std::vector<FigureDrawing>& FigureDrawings();

// The drawing of a picture file; nullptr when there is none.
const FigureDrawing* FindFigureDrawing(const QString& file);

// The corners of a polygon with the given interior angles (degrees, in
// counter-clockwise order), its first side along the x axis. The first n - 2
// side lengths are given; the last two follow from closing the polygon.
std::vector<QPointF> PolygonFromAngles(const std::vector<int>& angles,
                                       const std::vector<double>& firstSides);
