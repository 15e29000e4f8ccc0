// Page pictures of the lessons on bodies and on polyhedral angles: the points of a body, the
// perpendicular and the oblique to a plane, the dihedral and trihedral angles, and a vertex
// of a polyhedron with its four edges.
#include <cmath>

#include "page_pictures.h"
#include "page_shapes.h"

namespace {

// The rounded body's outline: an ellipse with a few gentle bulges, in flat view units.
P2 Potato(double t) {
    const double r = 1 + 0.10 * std::cos(2 * t - 0.6) + 0.06 * std::cos(3 * t + 1.2) +
                     0.035 * std::sin(5 * t);
    return {200 + 104 * r * std::cos(t), 76 + 54 * r * std::sin(t)};
}

Vec3 OnScreen(P2 p) { return {p.x - 200, 0, 75 - p.y}; }  // for the Flat view about (200, 75)

}  // namespace

void DrawTeloPoints(cairo_t* cr) {
    Sketch s = StartSketch(cr, Flat({200, 75}));
    std::vector<P2> outline;
    for (int i = 0; i < 360; ++i) outline.push_back(Potato(2 * kPi * i / 360));
    // Shaded toward the lower right, so that the body reads as round, not as a flat patch.
    cairo_move_to(cr, outline[0].x, outline[0].y);
    for (P2 p : outline) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    cairo_pattern_t* shade = cairo_pattern_create_radial(170, 52, 8, 200, 76, 130);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.93, 0.96, 1.0, 1);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.58, 0.72, 0.95, 1);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    DrawFlat(s, outline, true, {kSketchInk, 1.2, Stroke::Solid});
    // Small balls about A and B: inside the body, and half out of it.
    const P2 a{166, 84}, b = Potato(-0.55), c{352, 40};
    const Pen neighbourhood{kSketchInk, 0.7, Stroke::Dashed};
    DrawCurve(s, CirclePoints(OnScreen(a), {1, 0, 0}, {0, 0, 1}, 15), true, neighbourhood);
    DrawCurve(s, CirclePoints(OnScreen(b), {1, 0, 0}, {0, 0, 1}, 12), true, neighbourhood);
    for (P2 p : {a, b, c}) Dot(s, OnScreen(p));
    // Set by hand just outside the small balls, where nothing else is.
    LabelAt(s, a + P2{18, -13}, "A");
    LabelAt(s, b + P2{15, -12}, "B");
    LabelAt(s, c + P2{6, -6}, "C");
}

// The perpendicular BH to the plane, the oblique BO and its projection HO; the line c of the
// plane through O square to HO is square to BO too (the theorem of three perpendiculars).
void DrawAnglPerpendicular(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({196, 112}));
    const std::vector<Vec3> plane{{-160, -34, 0}, {84, -34, 0}, {150, 100, 0}, {-94, 100, 0}};
    Tint(s, plane, kTintBlue, 0.16);
    DrawCurve(s, plane, true, {kSketchInk, 1.0, Stroke::Solid});
    // HO runs mostly in depth, so that c, square to it, runs mostly across the picture.
    const Vec3 h{-64, 84, 0}, b{-64, 84, 62}, o{30, -12, 0};
    const Vec3 c = Normalized(Cross(o - h, {0, 0, 1}));
    DrawSegment(s, o - c * 70, o + c * 80, {kSketchInk, 1.3, Stroke::Solid});
    DrawSegment(s, h, o, kEdgePen);
    DrawSegment(s, b, o, kEdgePen);
    DrawSegment(s, b, h, kAccentPen);
    RightAngleMark(s, h, b - h, o - h, 7);
    RightAngleMark(s, o, h - o, c, 7);
    RightAngleMark(s, o, b - o, c, 7);
    for (Vec3 p : {b, h, o}) Dot(s, p);
    LabelPoint(s, b, "B", 90);
    LabelPoint(s, h, "H", 200);
    LabelPoint(s, o, "O", -20);
    LabelPoint(s, o + c * 80, "c", 0);
    LabelAt(s, Project(s.view, plane[0]) + P2{22, -8}, "α");
}

void DrawAnglDihedral(cairo_t* cr) {
    // An acute dihedral angle: the edge level across the picture, one half-plane lying back
    // from it, the other rising above it. B's foot H falls in the lower face, and OH, square
    // to the edge, carries the linear angle's side OA.
    Sketch s = StartSketch(cr, OrthoView({200, 112}, 1, 32, 22));
    const Vec3 along{1, 0, 0};
    const Vec3 back{0, 1, 0};
    const Vec3 rising{0, std::cos(Radians(52)), std::sin(Radians(52))};
    const double half = 96, reach = 92;
    const Pen sides{kSketchInk, 1.0, Stroke::Solid};
    for (Vec3 u : {back, rising}) {
        const std::vector<Vec3> page{along * -half, along * -half + u * reach,
                                     along * half + u * reach, along * half};
        Tint(s, page, kTintBlue, 0.16);
        DrawCurve(s, page, false, sides);
    }
    DrawSegment(s, along * -(half + 16), along * (half + 18), {kSketchInk, 1.4, Stroke::Solid});
    const Vec3 o = along * -10;
    const Vec3 b = o + rising * 74;
    const Vec3 h{b.x, b.y, 0};
    const Vec3 a = o + back * 84;
    DrawSegment(s, o, a, kAccentPen);
    DrawSegment(s, o, b, kAccentPen);
    DrawSegment(s, b, h, {kAccent, 1.0, Stroke::Dashed});
    RightAngleMark(s, o, along, back, 8);
    RightAngleMark(s, o, along, rising, 8);
    RightAngleMark(s, h, b - h, o - h, 6);
    AngleArc(s, o, a, b, 18);
    for (Vec3 p : {o, a, b, h}) Dot(s, p);
    LabelPoint(s, o, "O", -90);
    LabelPoint(s, a, "A", 0);
    LabelPoint(s, b, "B", 90);
    LabelPoint(s, h, "H", -20);
    LabelPoint(s, along * (half + 18), "a", -60);
}

void DrawAnglTrihedral(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({196, 116}));
    const Vec3 apex{-6, 14, 88};
    const std::vector<Vec3> foot{{-80, -14, 0}, {26, -34, 0}, {64, 58, 0}};
    std::vector<Vec3> v = foot;
    v.push_back(apex);
    // The faces of the angle cut off by the plane ABC hide what lies behind them.
    AddPolyhedron(s, ConvexHull(v));
    for (int i = 0; i < 3; ++i) {
        DrawSegment(s, foot[i], foot[(i + 1) % 3], kAuxPen);
        DrawSegment(s, apex, Lerp(apex, foot[i], 1.14));
    }
    // One, two and three strokes tell the three plane angles apart.
    AngleArc(s, apex, foot[0], foot[1], 20, 1, kAuxPen);
    AngleArc(s, apex, foot[1], foot[2], 27, 2, kAuxPen);
    AngleArc(s, apex, foot[2], foot[0], 36, 3, kAuxPen);
    LabelPoint(s, apex, "S", 90);
    LabelAll(s, foot, {"A", "B", "C"}, Centroid(v));
}

// One vertex S of a convex polyhedron where four edges meet, the faces between them tinted;
// nothing of the rest of the solid, whose faces the pupil finds by Euler's theorem.
void DrawAnglPolyhedron(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({196, 126}));
    const Vec3 apex{0, 20, 92};
    const std::vector<Vec3> foot{{-70, -10, 0}, {40, -30, 0}, {80, 60, 0}, {-40, 80, 0}};
    std::vector<Vec3> v = foot;
    v.push_back(apex);
    AddPolyhedron(s, ConvexHull(v));
    for (Vec3 p : foot) DrawSegment(s, apex, p);
    Dot(s, apex);
    LabelPoint(s, apex, "S", 90);
    Caption(s, 300, 40, "в вершине S", Align::Left, 12);
    Caption(s, 300, 56, "сходятся 4 ребра", Align::Left, 12);
}
