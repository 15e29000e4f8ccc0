// Page pictures of the cylinder lesson: its elements, its sections, its net, and the
// cylinders of three tasks. Heights are the tasks' own: the view from 17 degrees above draws
// them 0.956 of their length, the radii across at full length.
#include <array>
#include <cmath>

#include "page_pictures.h"
#include "page_shapes.h"

void DrawCylinElements(cairo_t* cr) {
    // R = 2, h = 3: the volume's example.
    Sketch s = StartSketch(cr, Upright({190, 119}));
    const double radius = 54, height = 81;
    const Vec3 o{0, 0, 0}, o1{0, 0, height};
    const Vec3 a = OnLevelCircle(o, radius, -44), a1 = a + o1;
    DrawFrustum(s, o, radius, radius, height);
    DrawSegment(s, o - Vec3{0, 0, 12}, o1 + Vec3{0, 0, 12}, kAxisPen);
    DrawSegment(s, a, a1);
    DrawSegment(s, o, a, kAccentPen);
    DrawSegment(s, o1, a1, kAccentPen);
    Dot(s, o);
    Dot(s, o1);
    Dot(s, a);
    Dot(s, a1);
    LabelPoint(s, o, "O", 160);
    LabelPoint(s, o1, "O1", 160);
    LabelPoint(s, a, "A", -60);
    LabelPoint(s, a1, "A1", 60);
    LabelLength(s, o, a, "R", 80, kAccent);
    LabelLength(s, o, o1, "h", 180);
}

// The axial section ABCD; R = 4, h = 5 as in the task on it.
void DrawCylinSection(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({190, 122}));
    const double radius = 60, height = 75;
    const Vec3 o{0, 0, 0}, up{0, 0, height};
    const Vec3 a = OnLevelCircle(o, radius, 236), b = OnLevelCircle(o, radius, 56);
    Tint(s, {a, b, b + up, a + up});
    DrawFrustum(s, o, radius, radius, height);
    DrawSegment(s, o - Vec3{0, 0, 12}, up + Vec3{0, 0, 12}, kAxisPen);
    DrawSegment(s, a, b);
    DrawSegment(s, a, a + up);
    DrawSegment(s, b, b + up);
    DrawSegment(s, a + up, b + up);
    LabelPoint(s, a, "A", 210);
    LabelPoint(s, b, "B", 20);
    LabelPoint(s, b + up, "C", 20);
    LabelPoint(s, a + up, "D", 200);
}

// The two sections of the theory: the axial section ABCD, and the section parallel to the
// axis at the distance d = OH from it, over the chord l whose middle is H.
void DrawCylinSections(cairo_t* cr) {
    // Wide and low, so that the base, where d and l lie, opens out.
    Sketch s = StartSketch(cr, Upright({196, 114}));
    const double radius = 86, height = 64, distance = 0.6 * radius, acrossDeg = 28;
    const Vec3 o{0, 0, 0}, up{0, 0, height};
    const Vec3 a = OnLevelCircle(o, radius, acrossDeg + 180), b = OnLevelCircle(o, radius, acrossDeg);
    // The chord parallel to AB, toward the viewer.
    const auto [k, l, h] = LevelChord(o, radius, distance, acrossDeg - 90);
    Tint(s, {a, b, b + up, a + up}, kTintBlue, 0.16);
    Tint(s, {k, l, l + up, k + up}, kTintBlue, 0.3);
    DrawFrustum(s, o, radius, radius, height);
    // The axis starts at O: below it, d's name takes the narrow corner between OH and the chord.
    DrawSegment(s, o, up + Vec3{0, 0, 12}, kAxisPen);
    for (const auto& [p, q] : {std::array{a, b}, std::array{k, l}}) {
        DrawSegment(s, p, q);
        DrawSegment(s, p, p + up);
        DrawSegment(s, q, q + up);
        DrawSegment(s, p + up, q + up);
    }
    DrawSegment(s, o, h, kAccentPen);
    RightAngleMark(s, h, o - h, l - h, 9);
    for (Vec3 p : {o, h}) Dot(s, p);
    LabelPoint(s, a, "A", 200);
    LabelPoint(s, b, "B", -10);
    LabelPoint(s, b + up, "C", 20);
    LabelPoint(s, a + up, "D", 160);
    LabelPoint(s, o, "O", 150);
    LabelPoint(s, h, "H", -60);
    // Under OH, on the side away from AB, so that d cannot be read as a piece of the radius OB;
    // set by hand, since the strip between OH and the chord is narrower than the search allows.
    LabelAt(s, Project(s.view, o) + P2{5.5, 9.5}, "d", kAccent);
    LabelLength(s, k, l, "l", -90, kSketchInk, 0.7);
}

// A section parallel to the axis: the rectangle over the chord AB at the distance d = OH
// from the axis; R = 5, h = 10, d = 3. The radius OB of the right triangle OHB is the
// pupil's to draw.
void DrawCylinChord(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({190, 128}));
    const double radius = 52, height = 104, distance = 31.2, middleDeg = -62;
    const Vec3 o{0, 0, 0}, up{0, 0, height};
    const auto [a, b, h] = LevelChord(o, radius, distance, middleDeg);
    Tint(s, {a, b, b + up, a + up});
    DrawFrustum(s, o, radius, radius, height);
    DrawSegment(s, o - Vec3{0, 0, 12}, up + Vec3{0, 0, 12}, kAxisPen);
    DrawSegment(s, a, b);
    DrawSegment(s, a, a + up);
    DrawSegment(s, b, b + up);
    DrawSegment(s, a + up, b + up);
    DrawSegment(s, o, h, kAccentPen);
    RightAngleMark(s, h, o - h, b - h, 11);
    for (Vec3 p : {o, h, a, b}) Dot(s, p);
    LabelPoint(s, o, "O", 160);
    LabelPoint(s, h, "H", 80);
    LabelPoint(s, a, "A", 210);
    LabelPoint(s, b, "B", -20);
    LabelPoint(s, b + up, "C", 20);
    LabelPoint(s, a + up, "D", 160);
    LabelLength(s, o, h, "d", 200, kAccent);
}

// R = 2, h = 3, as in the lesson's example: the side 2πR by h and the two bases.
void DrawCylinNet(cairo_t* cr) {
    Sketch s = StartSketch(cr, Flat({200, 90}));
    const double radius = 20, height = 30, width = 2 * kPi * radius;
    const std::vector<Vec3> side{{-width / 2, 0, 0}, {width / 2, 0, 0},
                                 {width / 2, 0, height}, {-width / 2, 0, height}};
    // The bases touch the long sides, one above and one below, as the net is cut out.
    const Vec3 top{-width / 4, 0, height + radius}, bottom{width / 4, 0, -radius};
    const Vec3 across{1, 0, 0}, upward{0, 0, 1};
    Tint(s, side);
    Tint(s, CirclePoints(top, across, upward, radius));
    Tint(s, CirclePoints(bottom, across, upward, radius));
    DrawCurve(s, side, true, {kSketchInk, 1.15, Stroke::Solid});
    for (Vec3 c : {top, bottom}) {
        DrawCurve(s, CirclePoints(c, across, upward, radius), true,
                  {kSketchInk, 1.15, Stroke::Solid});
    }
    const Vec3 topEnd = top + Normalized(Vec3{-1, 0, 1}) * radius;
    const Vec3 bottomEnd = bottom + Normalized(Vec3{1, 0, -1}) * radius;
    DrawSegment(s, top, topEnd, kAccentPen);
    DrawSegment(s, bottom, bottomEnd, kAccentPen);
    Dot(s, top);
    Dot(s, bottom);
    LabelLength(s, top, topEnd, "R", 45, kAccent);
    LabelLength(s, bottom, bottomEnd, "R", 45, kAccent);
    LabelLength(s, side[0], side[1], "2πR", -90, kSketchInk, 0.25);
    LabelLength(s, side[0], side[3], "h", 180);
}

// The task on the angle between BA1 and the base: R = 3, h = 6√3, B diametrically opposite A.
void DrawCylinDiameter(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({200, 132}));
    const double radius = 32, height = 6 * std::sqrt(3.0) / 3 * radius;
    const Vec3 o{0, 0, 0}, o1{0, 0, height};
    const Vec3 a = OnLevelCircle(o, radius, -30), a1 = a + o1, b = OnLevelCircle(o, radius, 150);
    DrawFrustum(s, o, radius, radius, height);
    DrawSegment(s, o - Vec3{0, 0, 10}, o1 + Vec3{0, 0, 10}, kAxisPen);
    DrawSegment(s, a, a1);
    DrawSegment(s, a, b, kAuxPen);
    DrawSegment(s, b, a1, kAccentPen);
    // The centre's dot shows AB a diameter; the task names no centre, and in the narrow base
    // its name could only stand far from it.
    for (Vec3 p : {o, a, a1, b}) Dot(s, p);
    LabelPoint(s, a, "A", -30);
    LabelPoint(s, a1, "A1", 0);
    LabelPoint(s, b, "B", 180);
}

// The regular quadrilateral prism inscribed in the cylinder: R = 3, h = 5, its bases squares
// inscribed in the cylinder's bases.
void DrawCylinPrism(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({190, 124}));
    const double radius = 54, height = 90;
    const Vec3 o{0, 0, 0}, up{0, 0, height};
    DrawFrustum(s, o, radius, radius, height);
    s.bodies.clear();
    std::vector<Vec3> square;
    for (double deg : {-70.0, 20.0, 110.0, 200.0}) square.push_back(OnLevelCircle(o, radius, deg));
    const Polyhedron prism = ConvexHull(Prism(square, up));
    DrawPolyhedron(s, prism, {kSketchInk, 1.0, Stroke::ByDepth});
    DrawSegment(s, o - Vec3{0, 0, 10}, up + Vec3{0, 0, 10}, kAxisPen);
}

// The cylinder whose axial section is a square: h = 2R.
void DrawCylinSquare(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({190, 124}));
    const double radius = 46, height = 2 * radius;
    const Vec3 o{0, 0, 0}, up{0, 0, height};
    const Vec3 a = OnLevelCircle(o, radius, 205), b = OnLevelCircle(o, radius, 25);
    Tint(s, {a, b, b + up, a + up});
    DrawFrustum(s, o, radius, radius, height);
    DrawSegment(s, o - Vec3{0, 0, 10}, up + Vec3{0, 0, 10}, kAxisPen);
    DrawSegment(s, a, b);
    DrawSegment(s, a + up, b + up);
    DrawSegment(s, a, a + up);
    DrawSegment(s, b, b + up);
    Dot(s, o);
    LabelPoint(s, a, "A", 200);
    LabelPoint(s, b, "B", -20);
    LabelPoint(s, b + up, "C", 20);
    LabelPoint(s, a + up, "D", 160);
    LabelPoint(s, o, "O", -90);
}
