// Page pictures of the sphere lesson: the sphere's elements, sections of the ball by a plane
// (of the theory and of a task), the tangent plane, a segment, and balls inscribed in or
// described about a cube, a cone, a pyramid and a cylinder.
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

// The foot of the perpendicular from p to the line through a and b: where an inscribed ball
// touches a generator or an apothem.
Vec3 FootOnLine(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 along = Normalized(b - a);
    return a + along * Dot(p - a, along);
}

// The section disc alone, tinted: an outline of the cutting plane would have to pass in
// front of the triangle OO1A and crowd its labels. The plane at the distance lift from the
// centre of a ball of the radius given.
void DrawBallSection(cairo_t* cr, double radius, double lift) {
    Sketch s = StartSketch(cr, Upright({200, 76}));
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

}  // namespace

void DrawSphElements(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({200, 75}));
    const double radius = 64;
    const Vec3 o{0, 0, 0};
    DrawBall(s, o, radius);
    DrawCurve(s, CirclePoints(o, kAcross, kDeep, radius), true, {kSketchInk, 0.9, Stroke::ByDepth});
    const Vec3 a = OnLevelCircle(o, radius, -55);
    const Vec3 d0 = OnLevelCircle(o, radius, 168), d1 = OnLevelCircle(o, radius, -12);
    // Inside the ball both are hidden, so both are dashed, like the radius of the lesson.
    DrawSegment(s, d0, d1, kAuxPen);
    DrawSegment(s, o, a, kAccentPen);
    for (Vec3 p : {o, a, d0, d1}) Dot(s, p);
    LabelPoint(s, o, "O", 110);
    LabelPoint(s, a, "A", -60);
    LabelLength(s, o, a, "R", 200, kAccent);
    LabelLength(s, d0, o, "d", 90, kSketchInk, 0.45);
}

// R = 5, d = 3, as in the lesson's example.
void DrawSphSection(cairo_t* cr) { DrawBallSection(cr, 65, 39); }

// R = 13, d = 5, as in the task on the section's area.
void DrawSphSection13(cairo_t* cr) { DrawBallSection(cr, 65, 25); }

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
// plane is a ball segment of height h = O1K; d = R/2, as in the task on the segment.
void DrawSphSegment(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({200, 76}));
    const double radius = 65, lift = radius / 2;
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

// A cube with the inscribed ball, touching the centres of the faces: its radius r is half the
// edge; the ball about the cube passes through the vertices, its radius R half the diagonal.
void DrawSphCube(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({156, 124}, 1, 30, 0.55));
    const double edge = 84;
    const Vec3 o{edge / 2, edge / 2, edge / 2};
    const std::vector<Vec3> v = {{0, 0, 0}, {edge, 0, 0}, {edge, edge, 0}, {0, edge, 0},
                                 {0, 0, edge}, {edge, 0, edge}, {edge, edge, edge}, {0, edge, edge}};
    const Polyhedron cube = ConvexHull(v);
    AddPolyhedron(s, cube);
    DrawBall(s, o, edge / 2, {kSketchInk, 1.0, Stroke::Dashed});
    DrawPolyhedron(s, cube);
    // r to K, the centre of the right face where the inscribed ball touches it; R to the
    // vertex C1.
    const Vec3 touch = o + Vec3{edge / 2, 0, 0};
    DrawSegment(s, o, v[6], kAccentPen);
    DrawSegment(s, o, touch, kAccentPen);
    for (Vec3 p : {o, v[6], touch}) Dot(s, p);
    // B1 by hand, up and to the left of its corner inside the top face: away from the centre
    // its name would fall beside K.
    LabelAll(s, v, {"A", "B", "C", "D", "A1", "", "C1", "D1"}, o);
    LabelAt(s, Project(s.view, v[5]) + P2{-7, -6}, "B1");
    LabelPoint(s, touch, "K", 0);
    LabelPoint(s, o, "O", 200);
    LabelLength(s, o, touch, "r", -90, kAccent);
    LabelLength(s, o, v[6], "R", 150, kAccent, 0.6);
}

// A cone with its inscribed ball, the axis SO and the ball's radii to the base and to the
// generator on the outline: their plane is the axial section, the ball's section there the
// circle inscribed in the triangle.
void DrawSphCone(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({200, 124}));
    const double radius = 72, height = 96, ball = radius * height / (radius + std::hypot(radius, height));
    const Vec3 o{0, 0, 0}, apex{0, 0, height}, q{0, 0, ball};
    DrawFrustum(s, o, radius, 0, height);
    DrawBall(s, q, ball, {kSketchInk, 0.9, Stroke::Dashed});
    // The generator on the right of the outline runs from (R, 0, 0) to the apex; the foot of
    // the ball's radius on it.
    const Vec3 rim{radius, 0, 0};
    const Vec3 touch = FootOnLine(q, rim, apex);
    DrawSegment(s, o, apex, kAxisPen);
    DrawSegment(s, o, rim, kAuxPen);
    DrawSegment(s, q, touch, kAccentPen);
    DrawSegment(s, q, o, kAccentPen);
    RightAngleMark(s, touch, q - touch, apex - touch, 5);
    for (Vec3 p : {o, apex, q, rim}) Dot(s, p);
    LabelPoint(s, apex, "S", 90);
    LabelPoint(s, o, "O", -90);
    LabelPoint(s, q, "Q", 180);
    LabelPoint(s, rim, "A", -20);
    LabelLength(s, q, touch, "r", 90, kAccent);
}

// A ball in a regular quadrilateral pyramid, side 18 and height 12 at 5.5 units a unit: its
// centre Q on the height SO; the plane through S and the midpoints N, M of AB and CD cuts the
// ball in the circle inscribed in the triangle SMN, which touches the apothem SM.
void DrawSphPyramid(cairo_t* cr) {
    // Depth at 22 degrees, not the cabinet's 45: at 45 the face SAB stands edge-on, and SA and
    // SN run into SB.
    Sketch s = StartSketch(cr, ObliqueView({190, 118}, 1, 22, 0.6));
    const double half = 49.5, height = 66;
    const double ball = half * height / (half + std::hypot(half, height));  // the inradius of SMN
    const std::vector<Vec3> base{{-half, half, 0}, {-half, -half, 0}, {half, -half, 0}, {half, half, 0}};
    const Vec3 o{0, 0, 0}, apex{0, 0, height}, q{0, 0, ball};
    const Vec3 n = Lerp(base[0], base[1], 0.5), m = Lerp(base[2], base[3], 0.5);
    std::vector<Vec3> v = base;
    v.push_back(apex);
    DrawPolyhedron(s, ConvexHull(v));
    DrawBall(s, q, ball, {kSketchInk, 0.9, Stroke::Dashed});
    const Vec3 touch = FootOnLine(q, m, apex);
    DrawSegment(s, n, m, kAuxPen);
    DrawSegment(s, n, apex, kAuxPen);
    DrawSegment(s, m, apex, kAccentPen);
    DrawSegment(s, o, apex, kAxisPen);
    DrawSegment(s, q, touch, kAccentPen);
    RightAngleMark(s, touch, m - touch, q - touch, 4);
    for (Vec3 p : {o, q, n, m, touch}) Dot(s, p);
    LabelAll(s, v, {"", "B", "C", "D", "S"}, o);
    LabelPoint(s, base[0], "A", -45);
    // O and N by hand in the strip between NM and the front edge BC:
    // the search would set them outside the base, far from their points.
    LabelAt(s, Project(s.view, o) + P2{-8, 7}, "O");
    LabelAt(s, Project(s.view, n) + P2{4, 6.5}, "N");
    LabelPoint(s, q, "Q", 180);
    LabelPoint(s, m, "M", -20);
    LabelLength(s, q, touch, "r", 90, kAccent);
}

// A ball about a cylinder: the circles of the bases lie on the sphere, and the diagonal of
// the axial section is a diameter of the ball.
void DrawSphCylinder(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({200, 76}));
    const double radius = 66, cylinder = 0.6 * radius, half = 0.8 * radius;
    const Vec3 o{0, 0, 0}, low{0, 0, -half}, high{0, 0, half};
    const Vec3 a = OnLevelCircle(low, cylinder, 180), c = OnLevelCircle(high, cylinder, 0);
    DrawFrustum(s, low, cylinder, cylinder, 2 * half);
    s.bodies.clear();
    DrawBall(s, o, radius);
    // The diagonal AC of the axial section is a diameter: its half OC is the radius R.
    DrawSegment(s, low, high, kAxisPen);
    DrawSegment(s, a, o, kAuxPen);
    DrawSegment(s, o, c, kAccentPen);
    DrawSegment(s, low, a, kAuxPen);
    for (Vec3 p : {o, a, c, low, high}) Dot(s, p);
    LabelPoint(s, o, "O", 0);
    LabelPoint(s, a, "A", 200);
    LabelPoint(s, c, "C", 20);
    LabelPoint(s, low, "O1", -60);
    LabelPoint(s, high, "O2", 60);
    LabelLength(s, o, c, "R", 120, kAccent);
}
