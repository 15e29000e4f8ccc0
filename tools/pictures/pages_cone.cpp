// Page pictures of the cone lesson: its elements, a section through the apex, the truncated
// cone of the theory and of two tasks, and the nets. Heights and radii are the pages' own
// numbers; the view from 17 degrees above draws heights 0.956 of their length.
#include <cmath>

#include "page_pictures.h"
#include "page_shapes.h"

namespace {

// The axial section AA1B1B of a truncated cone with the height A1H: the right triangle AA1H
// has the legs h and R - r and the hypotenuse l, which the lesson's problems solve. A1's name
// goes toward a1Deg and r's toward rDeg; O1's stands at o1Shift from its point, set by hand for
// each top, since the top's ellipse leaves no free place that the search would take close to
// the centre.
void DrawFrustumAxialSection(cairo_t* cr, double lower, double upper, double height, double a1Deg,
                             double rDeg, P2 o1Shift) {
    Sketch s = StartSketch(cr, Upright({196, 124}));
    const double turnDeg = -38;
    const Vec3 o{0, 0, 0}, o1{0, 0, height};
    const Vec3 a = OnLevelCircle(o, lower, turnDeg), b = OnLevelCircle(o, lower, turnDeg + 180);
    const Vec3 a1 = OnLevelCircle(o1, upper, turnDeg);
    const Vec3 b1 = OnLevelCircle(o1, upper, turnDeg + 180);
    const Vec3 foot = OnLevelCircle(o, upper, turnDeg);  // H: straight below A1, so OH = r
    Tint(s, {a, a1, b1, b});
    DrawFrustum(s, o, lower, upper, height);
    // The axis stops just above the top, so that a name above O1 can stand close to it.
    DrawSegment(s, o - Vec3{0, 0, 10}, o1 + Vec3{0, 0, 8}, kAxisPen);
    // The diameters' halves OA and O1A1 are the radii, drawn in red over them.
    DrawSegment(s, b, o);
    DrawSegment(s, b1, o1);
    DrawSegment(s, a, a1);
    DrawSegment(s, b, b1);
    DrawSegment(s, o, a, kAccentPen);
    DrawSegment(s, o1, a1, kAccentPen);
    DrawSegment(s, a1, foot, kAccentPen);
    RightAngleMark(s, foot, a - foot, a1 - foot, 5);
    for (Vec3 p : {o, o1, a, a1, b, b1, foot}) Dot(s, p);
    LabelPoint(s, o, "O", 200);
    LabelAt(s, Project(s.view, o1) + o1Shift, "O1");
    LabelPoint(s, a, "A", -30);
    LabelPoint(s, a1, "A1", a1Deg);
    LabelPoint(s, b, "B", 160);
    LabelPoint(s, b1, "B1", 160);
    LabelPoint(s, foot, "H", -45);  // in the triangle: under HA the base runs too close
    LabelLength(s, o, a, "R", -90, kAccent, 0.3);
    LabelLength(s, o1, a1, "r", rDeg, kAccent);
    LabelLength(s, a1, foot, "h", 180, kAccent);
    LabelLength(s, a, a1, "l", 0);
}

// The net of a cone of base radius R and slant l: the sector of angle 360°·R/l hanging from its
// apex like a fan, the base touching the middle of its arc.
void DrawConeNet(cairo_t* cr, double radius, double slant, double top) {
    const double sweep = 2 * kPi * radius / slant;
    Sketch s = StartSketch(cr, Flat({200, top}));
    const Vec3 apex{0, 0, 0}, across{1, 0, 0}, upward{0, 0, 1};
    std::vector<Vec3> sector{apex};
    for (Vec3 p : ArcPoints(apex, across, upward, slant, -kPi / 2 - sweep / 2,
                            -kPi / 2 + sweep / 2, 120)) {
        sector.push_back(p);
    }
    const Vec3 base{0, 0, -(slant + radius)};
    Tint(s, sector);
    Tint(s, CirclePoints(base, across, upward, radius));
    const Pen outline{kSketchInk, 1.15, Stroke::Solid};
    DrawCurve(s, sector, true, outline);
    DrawCurve(s, CirclePoints(base, across, upward, radius), true, outline);
    const Vec3 rim = base + Normalized(Vec3{1, 0, 1}) * radius;
    DrawSegment(s, base, rim, kAccentPen);
    Dot(s, base);
    LabelLength(s, apex, sector[1], "l", 135);
    LabelLength(s, base, rim, "R", 135, kAccent);
}

}  // namespace

// R = 3, h = 4 of the lesson's example (and 6, 8 of its first task).
void DrawConElements(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({196, 122}));
    const double radius = 66, height = 88;
    const Vec3 o{0, 0, 0}, apex{0, 0, height};
    const Vec3 a = OnLevelCircle(o, radius, -48);
    DrawFrustum(s, o, radius, 0, height);
    DrawSegment(s, apex, a);
    DrawSegment(s, o, apex, kAccentPen);
    DrawSegment(s, o, a, kAccentPen);
    RightAngleMark(s, o, a - o, apex - o);
    Dot(s, o);
    Dot(s, a);
    LabelPoint(s, apex, "S", 90);
    LabelPoint(s, o, "O", 200);
    LabelPoint(s, a, "A", -45);
    LabelLength(s, o, apex, "h", 180, kAccent);
    LabelLength(s, o, a, "R", -100, kAccent);
    LabelLength(s, apex, a, "l", 20);
}

// A section through the apex: the isosceles triangle SAB over the chord AB, its height SH
// and the distance OH from the centre, with the cone's height SO; R = 5, h = 4, OH = 3.
void DrawConApex(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({196, 116}));
    const double radius = 85, height = 68, distance = 51, middleDeg = -30;
    const Vec3 o{0, 0, 0}, apex{0, 0, height};
    const auto [a, b, h] = LevelChord(o, radius, distance, middleDeg);
    Tint(s, {a, b, apex});
    DrawFrustum(s, o, radius, 0, height);
    DrawSegment(s, a, b);
    DrawSegment(s, apex, a);
    DrawSegment(s, apex, b);
    DrawSegment(s, o, apex, kAccentPen);
    DrawSegment(s, o, h, kAccentPen);
    DrawSegment(s, apex, h, kAccentPen);
    RightAngleMark(s, h, o - h, b - h, 5);
    for (Vec3 p : {o, h, a, b}) Dot(s, p);
    LabelPoint(s, apex, "S", 90);
    LabelPoint(s, o, "O", 160);
    LabelPoint(s, h, "H", -80);
    LabelPoint(s, a, "A", 210);
    LabelPoint(s, b, "B", -20);
}

// R = 7, r = 4, h = 4, as in the task on the lateral surface.
void DrawConFrustum(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({196, 112}));
    const double lower = 77, upper = 44, height = 44;
    const Vec3 o{0, 0, 0}, o1{0, 0, height};
    const Vec3 a = OnLevelCircle(o, lower, -50), a1 = OnLevelCircle(o1, upper, -50);
    DrawFrustum(s, o, lower, upper, height);
    DrawSegment(s, a, a1);
    DrawSegment(s, o, o1, kAccentPen);
    DrawSegment(s, o, a, kAccentPen);
    DrawSegment(s, o1, a1, kAccentPen);
    RightAngleMark(s, o, a - o, o1 - o);
    for (Vec3 p : {o, o1, a, a1}) Dot(s, p);
    LabelPoint(s, o, "O", 200);
    LabelPoint(s, o1, "O1", 160);
    LabelPoint(s, a, "A", -45);
    LabelAt(s, Project(s.view, a1) + P2{10, 3}, "A1");  // beside its point: the rim above is taken
    LabelLength(s, o, o1, "h", 180, kAccent);
    LabelLength(s, o, a, "R", -100, kAccent);
    LabelLength(s, o1, a1, "r", 90, kAccent);
    LabelLength(s, a, a1, "l", 0);
}

// R = 4, r = 1, h = 4, as in the lesson's example. The top is small: O1's name stands straight
// above it on the axis, away from B1, and r's under its segment, between the axis and A1H.
void DrawConFrustumSection(cairo_t* cr) { DrawFrustumAxialSection(cr, 72, 18, 72, 30, -90, {0, -13}); }

// R = 6, r = 3, h = 4, as in the task on the volume.
void DrawConFrustumHeight(cairo_t* cr) { DrawFrustumAxialSection(cr, 72, 36, 48, 215, 90, {-9, 6}); }

// R = 3, l = 5, as in the lesson's example: the sector of 216°.
void DrawConNet(cairo_t* cr) { DrawConeNet(cr, 30, 50, 24); }

// l = 2R: the sector's arc 2πR is half the circle of radius l, a semicircle.
void DrawConNetHalf(cairo_t* cr) { DrawConeNet(cr, 31, 62, 8); }
