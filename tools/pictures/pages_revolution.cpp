// Page pictures of the cylinder and cone lessons: their elements, axial sections, the
// truncated cone with its axial section, and the nets.
#include <cmath>

#include "page_pictures.h"
#include "page_shapes.h"

void DrawCylinElements(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({190, 119}));
    const double radius = 54, height = 88;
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

void DrawCylinSection(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({190, 122}));
    const double radius = 58, height = 88;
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

// A section parallel to the axis: the rectangle over the chord AB at the distance d = OH
// from the axis, with the radius OB of the right triangle OHB.
void DrawCylinChord(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({190, 122}));
    const double radius = 58, height = 88, distance = 32, middleDeg = -62;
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
    DrawSegment(s, o, b, kAuxPen);
    RightAngleMark(s, h, o - h, b - h, 5);
    for (Vec3 p : {o, h, a, b}) Dot(s, p);
    LabelPoint(s, o, "O", 160);
    LabelPoint(s, h, "H", -80);
    LabelPoint(s, a, "A", 210);
    LabelPoint(s, b, "B", -20);
    LabelPoint(s, b + up, "C", 20);
    LabelPoint(s, a + up, "D", 160);
    LabelLength(s, o, h, "d", 200, kAccent);
}

void DrawCylinNet(cairo_t* cr) {
    Sketch s = StartSketch(cr, Flat({200, 101}));
    const double radius = 19, height = 52, width = 2 * kPi * radius;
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

void DrawConElements(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({196, 122}));
    const double radius = 62, height = 98;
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
// and the distance OH from the centre, with the cone's height SO.
void DrawConApex(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({196, 122}));
    const double radius = 64, height = 98, distance = 36, middleDeg = -30;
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

void DrawConFrustum(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({196, 119}));
    const double lower = 66, upper = 40, height = 80;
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
    LabelPoint(s, a1, "A1", -30);
    LabelLength(s, o, o1, "h", 180, kAccent);
    LabelLength(s, o, a, "R", -100, kAccent);
    LabelLength(s, o1, a1, "r", 90, kAccent);
    LabelLength(s, a, a1, "l", 0);
}

// The axial section AA1B1B with the height A1H: the right triangle AA1H has the legs h and
// R - r and the hypotenuse l, which the lesson's problems solve.
void DrawConFrustumSection(cairo_t* cr) {
    Sketch s = StartSketch(cr, Upright({196, 117}));
    const double lower = 70, upper = 38, height = 82, turnDeg = -38;
    const Vec3 o{0, 0, 0}, o1{0, 0, height};
    const Vec3 a = OnLevelCircle(o, lower, turnDeg), b = OnLevelCircle(o, lower, turnDeg + 180);
    const Vec3 a1 = OnLevelCircle(o1, upper, turnDeg);
    const Vec3 b1 = OnLevelCircle(o1, upper, turnDeg + 180);
    const Vec3 foot = OnLevelCircle(o, upper, turnDeg);  // H: straight below A1, so OH = r
    Tint(s, {a, a1, b1, b});
    DrawFrustum(s, o, lower, upper, height);
    DrawSegment(s, o - Vec3{0, 0, 10}, o1 + Vec3{0, 0, 12}, kAxisPen);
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
    LabelPoint(s, o1, "O1", 140);
    LabelPoint(s, a, "A", -30);
    LabelPoint(s, a1, "A1", 215);
    LabelPoint(s, b, "B", 160);
    LabelPoint(s, b1, "B1", 160);
    LabelPoint(s, foot, "H", -45);  // in the triangle: under HA the base runs too close
    LabelLength(s, o, a, "R", -90, kAccent, 0.3);
    LabelLength(s, o1, a1, "r", 90, kAccent);
    LabelLength(s, a1, foot, "h", 180, kAccent);
    LabelLength(s, a, a1, "l", 0);
}

void DrawConNet(cairo_t* cr) {
    // l = 2R: the sector's arc 2 pi R is half the circle of radius l, a semicircle. The
    // sector hangs from its apex like a fan, the base touching the middle of its arc.
    const double radius = 31, slant = 2 * radius;
    const double sweep = 2 * kPi * radius / slant;
    Sketch s = StartSketch(cr, Flat({200, 8}));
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
