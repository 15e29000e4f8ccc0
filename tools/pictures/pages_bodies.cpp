// Page pictures of the lessons on bodies and on polyhedral angles: the points of a body,
// examples of bodies, a section of a cube, a ball inside a ball, the dihedral and trihedral
// angles, and the elements of a polyhedron.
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

void DrawTeloExamples(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({20, 106}));
    const Pen edge{kSketchInk, 1.1, Stroke::ByDepth};
    DrawPolyhedron(s, ConvexHull(Parallelepiped({0, 0, 0}, {62, 0, 0}, {0, 62, 0}, {0, 0, 62})),
                   edge);
    s.view = Cabinet({112, 106});
    s.bodies.clear();
    std::vector<Vec3> pyramid{{0, 0, 0}, {68, 0, 0}, {68, 62, 0}, {0, 62, 0}, {34, 31, 82}};
    DrawPolyhedron(s, ConvexHull(pyramid), edge);
    s.view = Upright({262, 106});
    s.bodies.clear();
    DrawFrustum(s, {0, 0, 0}, 30, 30, 76, edge);
    s.view = Upright({348, 106});
    s.bodies.clear();
    DrawFrustum(s, {0, 0, 0}, 34, 0, 84, edge);
    DrawFlat(s, {{211, 22}, {211, 130}}, false, {Bytes(150, 155, 190), 0.7, Stroke::Solid});
}

void DrawTeloSection(cairo_t* cr) {
    // Seen from the left, so that B1 stands on the outline with room for its name, and the
    // side LM of the section lies on the hidden right face.
    Sketch s = StartSketch(cr, ObliqueView({186, 128}, 1, 135, 0.55));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {78, 0, 0}, {0, 78, 0}, {0, 0, 78});
    const Vec3 b1 = v[5];
    const Vec3 k = Lerp(b1, v[4], 0.56), l = Lerp(b1, v[6], 0.6), m = Lerp(b1, v[1], 0.45);
    Tint(s, {k, l, m}, kTintBlue, 0.3);
    DrawPolyhedron(s, ConvexHull(v));
    DrawCurve(s, {k, l, m}, true, {kSketchInk, 1.0, Stroke::ByDepth});
    for (Vec3 p : {k, l, m}) Dot(s, p);
    LabelPoint(s, k, "K", 90);
    LabelPoint(s, l, "L", 0);
    LabelPoint(s, m, "M", 0);
    LabelAll(s, v, {"A", "B", "C", "D", "A1", "B1", "C1", "D1"}, Centroid(v));
}

// The largest ball about an interior point A inside the ball about O: it touches the sphere
// from inside where the ray OA leaves it, so that r = R - OA.
void DrawTeloBall(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({200, 75}));
    const double radius = 62, reach = 0.6 * radius;  // R and OA
    const Vec3 o{0, 0, 0};
    // The ray OA and the radius R lie across the line of sight, where the sphere's outline
    // is: the small ball's outline then touches the large one on the drawing too.
    const Vec3 v = s.view.toViewer;
    const Vec3 right = Normalized(Cross({0, 0, 1}, v)), up = Cross(v, right);
    const auto across = [&](double deg) {
        return right * std::cos(Radians(deg)) + up * std::sin(Radians(deg));
    };
    const Vec3 a = across(-40) * reach, touch = across(-40) * radius;
    const Vec3 rim = across(104) * radius;
    Tint(s, CirclePoints(o, right, up, radius), kTintBlue, 0.12);
    DrawBall(s, o, radius);
    DrawCurve(s, CirclePoints(o, {1, 0, 0}, {0, 1, 0}, radius), true,
              {kSketchInk, 0.8, Stroke::ByDepth});
    DrawCurve(s, CirclePoints(a, right, up, radius - reach), true,
              {kSketchInk, 0.9, Stroke::Dashed});
    DrawSegment(s, o, a, kThinPen);
    DrawSegment(s, a, touch, kAccentPen);
    DrawSegment(s, o, rim, kAccentPen);
    Dot(s, o);
    Dot(s, a);
    LabelPoint(s, o, "O", 200);
    LabelPoint(s, a, "A", -120);
    LabelLength(s, o, rim, "R", 60, kAccent);
    LabelLength(s, a, touch, "r", 62, kAccent);
}

void DrawAnglDihedral(cairo_t* cr) {
    // The edge level across the picture, one half-plane lying toward the viewer, the other
    // rising behind; the linear angle in the plane across the edge through O.
    Sketch s = StartSketch(cr, OrthoView({200, 92}, 1, 40, 24));
    const Vec3 along{1, 0, 0};
    const Vec3 front{0, -1, 0};
    const Vec3 rising{0, std::cos(Radians(62)), std::sin(Radians(62))};
    const double half = 92, reach = 64;
    const Pen sides{kSketchInk, 1.0, Stroke::Solid};
    for (Vec3 u : {front, rising}) {
        const std::vector<Vec3> page{along * -half, along * -half + u * reach,
                                     along * half + u * reach, along * half};
        Tint(s, page, kTintBlue, 0.16);
        DrawCurve(s, page, false, sides);
    }
    DrawSegment(s, along * -(half + 16), along * (half + 18), {kSketchInk, 1.4, Stroke::Solid});
    const Vec3 o = along * -14;
    const Vec3 a = o + front * 60, b = o + rising * 60;
    DrawSegment(s, o, a, kAccentPen);
    DrawSegment(s, o, b, kAccentPen);
    RightAngleMark(s, o, along, front, 10);
    RightAngleMark(s, o, along, rising, 10);
    AngleArc(s, o, a, b, 16);
    for (Vec3 p : {o, a, b}) Dot(s, p);
    LabelPoint(s, o, "O", 200);
    LabelPoint(s, a, "A", 180);
    LabelPoint(s, b, "B", 90);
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

void DrawAnglPolyhedron(cairo_t* cr) {
    Sketch s = StartSketch(cr, OrthoView({204, 114}, 1, 20, 24));
    const std::vector<Vec3> v = Prism(RegularPolygon({0, 0, 0}, 56, 5, 230), {0, 0, 72});
    const Polyhedron prism = ConvexHull(v);
    // The front face between the first two base vertices, tinted to show which one is meant.
    const std::vector<Vec3> face{v[0], v[1], v[6], v[5]};
    Tint(s, face, kTintBlue, 0.25);
    DrawPolyhedron(s, prism);
    // Each arrow points at an element whose edges are all seen.
    const P2 vertex = Project(s.view, v[7]);
    const P2 edge = Project(s.view, Lerp(v[1], v[2], 0.5));
    const P2 faceSpot = Project(s.view, Lerp(Lerp(v[0], v[1], 0.5), Lerp(v[5], v[6], 0.5), 0.62));
    Arrow(s, {298, 24}, vertex + P2{3, -2});
    Arrow(s, {300, 132}, edge + P2{2, 2});
    Arrow(s, {96, 84}, faceSpot + P2{-2, 0});
    Caption(s, 302, 27, "вершина", Align::Left, 12);
    Caption(s, 304, 136, "ребро", Align::Left, 12);
    Caption(s, 92, 88, "грань", Align::Right, 12);
}
