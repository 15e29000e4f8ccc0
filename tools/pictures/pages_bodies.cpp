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

// The point of the plane z = 0 that the cabinet view draws `shift` overlay units (y down) from
// the image of `from`: depth runs up and to the right at half length.
Vec3 InPlane(P2 shift, Vec3 from) {
    const double depthStep = 0.5 * std::sqrt(0.5);  // screen units a unit of depth moves each way
    const double deep = -shift.y / depthStep;
    return from + Vec3{shift.x - depthStep * deep, deep, 0};
}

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
    // Small balls about A, B and C: inside the body, half out of it, and clear of it.
    const P2 a{166, 84}, b = Potato(-0.55), c{352, 40};
    const Pen neighbourhood{kSketchInk, 0.7, Stroke::Dashed};
    DrawCurve(s, CirclePoints(OnScreen(a), {1, 0, 0}, {0, 0, 1}, 15), true, neighbourhood);
    DrawCurve(s, CirclePoints(OnScreen(b), {1, 0, 0}, {0, 0, 1}, 12), true, neighbourhood);
    DrawCurve(s, CirclePoints(OnScreen(c), {1, 0, 0}, {0, 0, 1}, 13), true, neighbourhood);
    for (P2 p : {a, b, c}) Dot(s, OnScreen(p));
    // Set by hand just outside the small balls, where nothing else is.
    LabelAt(s, a + P2{18, -13}, "A");
    LabelAt(s, b + P2{15, -12}, "B");
    LabelAt(s, c + P2{16, -12}, "C");
}

// The test for a line square to a plane: the line a through P square to the lines b and c of
// the plane, PA = PA1 on it, and a line of the plane crossing b, c and a third line m through P
// at B, C and M; the triangles on A and A1 are equal, so MA = MA1. What lies under the plane
// is dashed.
void DrawAnglNormal(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({200, 80}));
    // Everything of the plane is set on the screen, from P's image at the view's origin.
    const Vec3 p{0, 0, 0};
    const std::vector<Vec3> plane{InPlane({-170, 55}, p), InPlane({70, 55}, p),
                                  InPlane({155, -30}, p), InPlane({-85, -30}, p)};
    Tint(s, plane, kTintBlue, 0.16);
    DrawCurve(s, plane, true, {kSketchInk, 1.0, Stroke::Solid});
    // PA = PA1: equal segments of one line stay equal in a parallel projection.
    const double half = 44;  // view units from P to A and to A1
    const Vec3 a = p + Vec3{0, 0, half}, a1 = p - Vec3{0, 0, half};
    // b to the right and back, c to the left and front, m between them, and the line BC in
    // front of P, so that the segments from A and A1 fan out apart from the line a.
    const Vec3 b = InPlane({110, -5}, p), c = InPlane({-60, 40}, p);
    const Vec3 mDir = Normalized(InPlane({0.866, 0.5}, p));
    // M: where the line BC crosses m, found in the plane z = 0.
    const Vec3 bc = c - b;
    const double t = (bc.x * b.y - bc.y * b.x) / (bc.x * mDir.y - bc.y * mDir.x);
    const Vec3 m = mDir * t;
    const Pen inPlane{kSketchInk, 0.9, Stroke::Solid};
    DrawSegment(s, Lerp(p, b, -0.3), Lerp(p, b, 1.15), inPlane);
    DrawSegment(s, Lerp(p, c, -0.45), Lerp(p, c, 1.25), inPlane);
    DrawSegment(s, Lerp(p, m, -0.6), Lerp(p, m, 1.6), inPlane);
    // The line BC stops just past C, so that the name c at the end of line c names only it.
    DrawSegment(s, Lerp(c, b, -0.04), Lerp(c, b, 1.08), inPlane);
    DrawSegment(s, p, a + Vec3{0, 0, 12}, {kSketchInk, 1.3, Stroke::Solid});
    DrawSegment(s, p, a1 - Vec3{0, 0, 8}, {kSketchInk, 1.3, Stroke::Dashed});
    const Pen seen{kAccent, 1.1, Stroke::Solid}, under{kAccent, 1.0, Stroke::Dashed};
    for (Vec3 q : {b, c, m}) {
        DrawSegment(s, a, q, seen);
        DrawSegment(s, a1, q, under);
    }
    RightAngleMark(s, p, a - p, b - p, 6);
    RightAngleMark(s, p, a - p, c - p, 6);
    for (Vec3 q : {p, a, a1, b, c, m}) Dot(s, q);
    LabelPoint(s, a, "A", 0);
    LabelPoint(s, a1, "A1", -40);
    LabelPoint(s, p, "P", 150);
    LabelPoint(s, b, "B", 60);
    LabelPoint(s, c, "C", 250);
    LabelPoint(s, m, "M", -20);
    LabelPoint(s, a + Vec3{0, 0, 12}, "a", 180);
    LabelPoint(s, Lerp(p, b, 1.15), "b", 0);
    LabelPoint(s, Lerp(p, c, 1.25), "c", 225);
    LabelPoint(s, Lerp(p, m, 1.6), "m", -30);
    LabelAt(s, Project(s.view, plane[0]) + P2{30, -8}, "α");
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
