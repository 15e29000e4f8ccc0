// A kit for textbook line drawings on the page pictures: edges solid where seen and dashed
// where a body hides them, dash-dot axes, circles seen at an angle, tints, marks, labels.
// Lines are drawn first, labels last: each label is placed clear of the lines and labels
// already on the card.
#pragma once

#include <cairo.h>

#include <array>
#include <vector>

#include "canvas.h"
#include "sketch_space.h"

// The card of a page picture, in the colours of a school textbook.
inline constexpr Rgb kCard = Bytes(252, 250, 240);
inline constexpr Rgb kCardFrame = Bytes(40, 50, 130);
inline constexpr Rgb kSketchInk = Bytes(20, 20, 60);
inline constexpr Rgb kAccent = Bytes(200, 30, 30);
inline constexpr Rgb kTintBlue = Bytes(70, 130, 230);
inline constexpr double kCardW = 400, kCardH = 150;  // overlay units

enum class Stroke {
    ByDepth,  // solid where seen, dashed where a body of the sketch hides it
    Solid,
    Dashed,
    DashDot,  // axes
};

struct Pen {
    Rgb colour;
    double width;  // overlay units
    Stroke stroke;
};

inline constexpr Pen kEdgePen{kSketchInk, 1.15, Stroke::ByDepth};  // edges and outlines
inline constexpr Pen kThinPen{kSketchInk, 0.8, Stroke::Solid};     // marks, arrows
inline constexpr Pen kAuxPen{kSketchInk, 0.8, Stroke::ByDepth};     // lines drawn on faces
inline constexpr Pen kAxisPen{kSketchInk, 0.75, Stroke::DashDot};
inline constexpr Pen kAccentPen{kAccent, 1.5, Stroke::ByDepth};    // heights, radii, apothems: dashed where hidden

struct Box {
    double x0, y0, x1, y1;
};

struct Sketch {
    cairo_t* cr;
    View view;
    std::vector<Body> bodies;                 // what hides the lines drawn with ByDepth
    std::vector<std::array<P2, 2>> ink;       // every stroked piece, for placing labels
    std::vector<Box> taken;                   // labels and captions already placed
};

// Paints the card with its frame over the whole picture and returns a sketch on it.
Sketch StartSketch(cairo_t* cr, const View& view);

// --- Lines ----------------------------------------------------------------------------------
void DrawSegment(Sketch& sketch, Vec3 a, Vec3 b, const Pen& pen = kEdgePen);
void DrawCurve(Sketch& sketch, const std::vector<Vec3>& points, bool closed,
               const Pen& pen = kEdgePen);
// Points of the circle about centre in the plane of the unit vectors u and w, running from u
// toward w; the first point is not repeated at the end, so draw it with closed = true.
std::vector<Vec3> CirclePoints(Vec3 centre, Vec3 u, Vec3 w, double radius, int count = 240);
// count + 1 points of the arc from angle fromRad to toRad (radians from u toward w).
std::vector<Vec3> ArcPoints(Vec3 centre, Vec3 u, Vec3 w, double radius, double fromRad,
                            double toRad, int count = 90);
// A 2D stroke in overlay units, recorded like the others.
void DrawFlat(Sketch& sketch, const std::vector<P2>& points, bool closed, const Pen& pen);

// --- Solids: each adds its body, then draws its edges or outline ---------------------------
void AddPolyhedron(Sketch& sketch, const Polyhedron& polyhedron);
void DrawPolyhedron(Sketch& sketch, const Polyhedron& polyhedron, const Pen& pen = kEdgePen);
// A cylinder, cone (topRadius 0) or truncated cone about a vertical axis: base circles and
// the two outline generators.
void DrawFrustum(Sketch& sketch, Vec3 baseCentre, double baseRadius, double topRadius,
                 double height, const Pen& pen = kEdgePen);
// The outline of a ball: the great circle across the line of sight.
void DrawBall(Sketch& sketch, Vec3 centre, double radius, const Pen& pen = kEdgePen);

// --- Fills and marks ------------------------------------------------------------------------
void Tint(Sketch& sketch, const std::vector<Vec3>& polygon, Rgb colour = kTintBlue,
          double alpha = 0.22);
void Dot(Sketch& sketch, Vec3 p, Rgb colour = kSketchInk);
// The small square of a right angle at vertex between the directions along1 and along2.
void RightAngleMark(Sketch& sketch, Vec3 vertex, Vec3 along1, Vec3 along2, double size = 6,
                    const Pen& pen = kThinPen);
// An arc (or `strokes` close arcs) marking the angle at vertex from toward1 to toward2.
void AngleArc(Sketch& sketch, Vec3 vertex, Vec3 toward1, Vec3 toward2, double radius,
              int strokes = 1, const Pen& pen = kThinPen);
// An arrow in overlay units, its head at `to`.
void Arrow(Sketch& sketch, P2 from, P2 to, const Pen& pen = kThinPen);

// --- Labels ---------------------------------------------------------------------------------
// A point's name in italic serif, trailing digits as a lowered index ("A1"), set beside the
// point toward screen angle dirDeg (0 right, 90 up) or the nearest free angle to it.
void LabelPoint(Sketch& sketch, Vec3 p, const char* name, double dirDeg);
// As LabelPoint, pointing away from the screen image of `from` (a solid's centre).
void LabelAway(Sketch& sketch, Vec3 p, const char* name, Vec3 from);
// A length ("a", "h", "2πR") beside the middle of segment ab, on the side of screen angle
// dirDeg, in the segment's colour.
void LabelLength(Sketch& sketch, Vec3 a, Vec3 b, const char* name, double dirDeg,
                 Rgb colour = kSketchInk, double along = 0.5);
// A label at an exact spot, its box centred on `centre` in overlay units.
void LabelAt(Sketch& sketch, P2 centre, const char* name, Rgb colour = kSketchInk);
// A short caption in upright serif, baseline at y; recorded so that labels keep clear of it.
void Caption(Sketch& sketch, double x, double y, const char* utf8, Align align = Align::Centre,
             double size = 10.5);
