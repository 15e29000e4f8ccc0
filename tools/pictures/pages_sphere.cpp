// Page pictures of the sphere lesson: the sphere's elements, a section of the ball by a
// plane, and the tangent plane.
#include <cmath>

#include "page_pictures.h"
#include "page_shapes.h"

namespace {

const Vec3 kAcross{1, 0, 0}, kDeep{0, 1, 0};

// A plane drawn as a parallelogram about centre, level, its sides slanting like a
// textbook's: halfW across, halfD deep.
std::vector<Vec3> LevelPlane(Vec3 centre, double halfW, double halfD, double slant) {
    return {centre + Vec3{-halfW - slant, -halfD, 0}, centre + Vec3{halfW - slant, -halfD, 0},
            centre + Vec3{halfW + slant, halfD, 0}, centre + Vec3{-halfW + slant, halfD, 0}};
}

}  // namespace

void DrawSphElements(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({200, 75}));
    const double radius = 64;
    const Vec3 o{0, 0, 0};
    DrawBall(s, o, radius);
    DrawCurve(s, CirclePoints(o, kAcross, kDeep, radius), true, {kSketchInk, 0.9, Stroke::ByDepth});
    const Vec3 a = OnLevelCircle(o, radius, -55);
    const Vec3 d0 = OnLevelCircle(o, radius, 168), d1 = OnLevelCircle(o, radius, -12);
    DrawSegment(s, d0, d1, kThinPen);
    DrawSegment(s, o, a, kAccentPen);
    for (Vec3 p : {o, a, d0, d1}) Dot(s, p);
    LabelPoint(s, o, "O", 110);
    LabelPoint(s, a, "A", -60);
    LabelLength(s, o, a, "R", 200, kAccent);
}

// The section disc alone, tinted: an outline of the cutting plane would have to pass in
// front of the triangle OO1A and crowd its labels.
void DrawSphSection(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({200, 76}));
    const double radius = 65, lift = 32;
    const double cut = std::sqrt(radius * radius - lift * lift);
    const Vec3 o{0, 0, 0}, o1{0, 0, lift};
    const std::vector<Vec3> circle = CirclePoints(o1, kAcross, kDeep, cut);
    Tint(s, circle);
    DrawBall(s, o, radius);
    DrawCurve(s, circle, true);
    const Vec3 a = OnLevelCircle(o1, cut, -28);
    DrawSegment(s, o, o1, kAccentPen);
    DrawSegment(s, o1, a, kAccentPen);
    DrawSegment(s, o, a, kAccentPen);
    RightAngleMark(s, o1, o - o1, a - o1, 5);
    for (Vec3 p : {o, o1, a}) Dot(s, p);
    LabelPoint(s, o, "O", 200);
    LabelPoint(s, o1, "O1", 150);
    LabelPoint(s, a, "A", -20);
    LabelLength(s, o1, a, "r", 90, kAccent);
    LabelLength(s, o, o1, "d", 180, kAccent);
    LabelLength(s, o, a, "R", -60, kAccent);
}

void DrawSphTangent(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({200, 64}));
    const double radius = 54;
    const Vec3 o{0, 0, 0}, a{0, 0, -radius};
    const std::vector<Vec3> plane = LevelPlane(a, 110, 52, 34);
    Tint(s, plane, kTintBlue, 0.16);
    DrawBall(s, o, radius);
    DrawCurve(s, CirclePoints(o, kAcross, kDeep, radius), true, {kSketchInk, 0.7, Stroke::ByDepth});
    DrawCurve(s, plane, true, {kSketchInk, 1.0, Stroke::ByDepth});
    // B lies in the plane, so OB is longer than OA: the right triangle OAB shows that the
    // plane meets the sphere at A alone.
    const Vec3 b = a + Vec3{84, -14, 0};
    DrawSegment(s, a, b);
    DrawSegment(s, o, b);
    DrawSegment(s, o, a, kAccentPen);
    RightAngleMark(s, a, o - a, b - a, 6);
    for (Vec3 p : {o, a, b}) Dot(s, p);
    LabelPoint(s, o, "O", 160);
    LabelPoint(s, a, "A", -120);
    LabelPoint(s, b, "B", -30);
}

// A ball cut by a plane at the distance d = OO1 from the centre: the smaller part above the
// plane is a ball segment of height h = O1K.
void DrawSphSegment(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({200, 76}));
    const double radius = 65, lift = 30;
    const double cut = std::sqrt(radius * radius - lift * lift);
    const Vec3 o{0, 0, 0}, o1{0, 0, lift}, top{0, 0, radius};
    const std::vector<Vec3> circle = CirclePoints(o1, kAcross, kDeep, cut);
    Tint(s, circle);
    DrawBall(s, o, radius);
    DrawCurve(s, circle, true);
    const Vec3 a = OnLevelCircle(o1, cut, -28);
    DrawSegment(s, o, o1, kAccentPen);
    DrawSegment(s, o1, top, kAccentPen);
    DrawSegment(s, o, a, kAuxPen);
    for (Vec3 p : {o, o1, a, top}) Dot(s, p);
    LabelPoint(s, o, "O", 200);
    LabelPoint(s, o1, "O1", 200);
    LabelPoint(s, top, "K", 90);
    LabelPoint(s, a, "A", -20);
    LabelLength(s, o, o1, "d", 0, kAccent);
    LabelLength(s, o1, top, "h", 0, kAccent);
}

// A cube with the inscribed ball, touching the centres of the faces: its radius is half the
// edge; the ball about the cube passes through the vertices, its radius half the diagonal.
void DrawSphCube(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({150, 128}, 1, 30, 0.55));
    const double edge = 100;
    const Vec3 o{edge / 2, edge / 2, edge / 2};
    const std::vector<Vec3> v = {{0, 0, 0}, {edge, 0, 0}, {edge, edge, 0}, {0, edge, 0},
                                 {0, 0, edge}, {edge, 0, edge}, {edge, edge, edge}, {0, edge, edge}};
    const Polyhedron cube = ConvexHull(v);
    AddPolyhedron(s, cube);
    DrawBall(s, o, edge / 2, {kSketchInk, 1.0, Stroke::Dashed});
    DrawPolyhedron(s, cube);
    DrawSegment(s, o, v[6], kAccentPen);
    DrawSegment(s, o, o + Vec3{edge / 2, 0, 0}, kAccentPen);
    for (Vec3 p : {o, v[6]}) Dot(s, p);
    LabelAll(s, v, {"A", "B", "C", "D", "A1", "B1", "C1", "D1"}, o);
    LabelPoint(s, o, "O", 180);
}
