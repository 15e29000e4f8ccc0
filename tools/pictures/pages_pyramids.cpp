// Page pictures of the pyramid lesson and of the regular polyhedra: the pyramid's elements,
// the regular pyramid, the pyramids of three tasks, the tetrahedron, the truncated pyramid,
// the five regular solids, the dodecahedron alone and the regular tetrahedron in a cube.
#include <array>
#include <cmath>

#include "page_pictures.h"
#include "page_shapes.h"

namespace {

// Where the lines pq and rs of the horizontal plane z = p.z cross.
Vec3 Crossing(Vec3 p, Vec3 q, Vec3 r, Vec3 s) {
    const double d = (q.x - p.x) * (s.y - r.y) - (q.y - p.y) * (s.x - r.x);
    const double t = ((r.x - p.x) * (s.y - r.y) - (r.y - p.y) * (s.x - r.x)) / d;
    return Lerp(p, q, t);
}

}  // namespace

void DrawPiramElements(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({196, 124}));
    const std::vector<Vec3> base{{-70, -16, 0}, {30, -32, 0}, {64, 76, 0}, {-44, 72, 0}};
    const Vec3 o = Crossing(base[0], base[2], base[1], base[3]);
    const Vec3 apex = o + Vec3{0, 0, 90};
    std::vector<Vec3> v = base;
    v.push_back(apex);
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, base[0], base[2], kAuxPen);
    DrawSegment(s, base[1], base[3], kAuxPen);
    DrawSegment(s, o, apex, kAccentPen);
    RightAngleMark(s, o, base[2] - o, apex - o);
    Dot(s, o);
    LabelAll(s, v, {"A", "B", "C", "D", "S"}, Centroid(base));
    LabelPoint(s, o, "O", -20);
}

void DrawPiramRegular(cairo_t* cr) {
    // The apothem SM lies on the right-hand face SCD, seen at an angle, so that the right
    // triangle SOM opens out on the drawing instead of standing edge-on.
    // Side 6 and height 4, as in the lesson's tasks.
    Sketch s = StartSketch(cr, Cabinet({176, 116}));
    const double half = 48;
    const std::vector<Vec3> base{{-half, half, 0}, {-half, -half, 0}, {half, -half, 0},
                                 {half, half, 0}};
    const Vec3 o{0, 0, 0}, apex{0, 0, 64};
    const Vec3 m = Lerp(base[2], base[3], 0.5);
    std::vector<Vec3> v = base;
    v.push_back(apex);
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, o, m, kAuxPen);
    DrawSegment(s, o, apex, kAccentPen);
    DrawSegment(s, m, apex, kAccentPen);
    RightAngleMark(s, m, base[2] - m, apex - m);
    RightAngleMark(s, o, m - o, apex - o, 5);
    Dot(s, o);
    Dot(s, m);
    LabelAll(s, v, {"", "B", "C", "D", "S"}, o);
    LabelPoint(s, base[0], "A", -45);  // inside the base: the edge SB passes left of its corner
    LabelPoint(s, o, "O", 200);
    LabelPoint(s, m, "M", -20);
    LabelLength(s, o, apex, "h", 180, kAccent);
    LabelLength(s, m, apex, "l", 20, kAccent);
    LabelLength(s, o, m, "r", 90);
}

// The regular quadrilateral pyramid of the task on the angle between a face and the base:
// side 6, height SO = 3√3; the linear angle is the pupil's to build.
void DrawAnglPyramid(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({176, 114}));
    const double unit = 14, half = 3 * unit;
    const std::vector<Vec3> base{{-half, half, 0}, {-half, -half, 0}, {half, -half, 0},
                                 {half, half, 0}};
    const Vec3 o{0, 0, 0}, apex{0, 0, 3 * std::sqrt(3.0) * unit};
    std::vector<Vec3> v = base;
    v.push_back(apex);
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, base[0], base[2], kAuxPen);
    DrawSegment(s, base[1], base[3], kAuxPen);
    DrawSegment(s, o, apex, kAccentPen);
    RightAngleMark(s, o, base[2] - o, apex - o, 5);
    Dot(s, o);
    LabelAll(s, v, {"", "B", "C", "D", "S"}, o);
    LabelPoint(s, base[0], "A", -45);
    LabelPoint(s, o, "O", 200);
}

// A pyramid cut by the plane through K on its height, SK : KO = 1 : 2, parallel to the base:
// the pyramid cut off is the one with its apex S.
void DrawPiramSection(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({196, 126}));
    const std::vector<Vec3> base{{-70, -16, 0}, {30, -32, 0}, {64, 76, 0}, {-44, 72, 0}};
    const Vec3 o = Crossing(base[0], base[2], base[1], base[3]);
    const Vec3 apex = o + Vec3{0, 0, 96};
    const Vec3 k = Lerp(apex, o, 1.0 / 3);
    std::vector<Vec3> section;
    for (Vec3 corner : base) section.push_back(Lerp(apex, corner, 1.0 / 3));
    std::vector<Vec3> v = base;
    v.push_back(apex);
    Tint(s, section, kTintBlue, 0.3);
    DrawPolyhedron(s, ConvexHull(v));
    DrawCurve(s, section, true, kAuxPen);
    DrawSegment(s, o, apex, kAccentPen);
    RightAngleMark(s, o, base[2] - o, apex - o);
    Dot(s, o);
    Dot(s, k);
    LabelAll(s, v, {"A", "B", "C", "D", "S"}, Centroid(base));
    LabelPoint(s, o, "O", -20);
    LabelPoint(s, k, "K", 0);
}

// The projection O of the apex when the lateral faces are equally inclined: the centre of the
// circle inscribed in the base, OK square to the side AB, SK square to it too by the theorem
// of three perpendiculars, and the face's slope as the linear angle SKO.
void DrawPiramApex(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({200, 128}));
    const Vec3 a{-96, -20, 0}, b{70, -30, 0}, c{10, 120, 0};
    // The incentre: the vertices weighed by the opposite sides.
    const double la = Length(c - b), lb = Length(a - c), lc = Length(b - a);
    const Vec3 o = (a * la + b * lb + c * lc) * (1 / (la + lb + lc));
    const double area = Length(Cross(b - a, c - a)) / 2, inradius = 2 * area / (la + lb + lc);
    const Vec3 apex = o + Vec3{0, 0, 92};
    const Vec3 k = a + Normalized(b - a) * Dot(o - a, Normalized(b - a));
    const std::vector<Vec3> v{a, b, c, apex};
    DrawPolyhedron(s, ConvexHull(v));
    DrawCurve(s, CirclePoints(o, {1, 0, 0}, {0, 1, 0}, inradius), true, kAuxPen);
    DrawSegment(s, o, apex, kAccentPen);
    DrawSegment(s, o, k, kAuxPen);
    DrawSegment(s, apex, k, kAccentPen);
    RightAngleMark(s, o, k - o, apex - o, 6);
    RightAngleMark(s, k, b - k, o - k, 6);
    AngleArc(s, k, o, apex, 13);
    for (Vec3 p : {o, k}) Dot(s, p);
    LabelAll(s, v, {"A", "B", "C", "S"}, Centroid(v));
    LabelPoint(s, o, "O", 20);
    LabelPoint(s, k, "K", -90);
    LabelAt(s, Project(s.view, k) + P2{10, -16}, "φ");
}

// The section parallel to the base at the distance x from the apex, with x and the height h
// as dimension lines beside the pyramid. A lies level with O across the drawing, so that the
// lines from S, from the section's corner on SA and from A to them run level.
void DrawPiramVolume(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({210, 128}));
    const std::vector<Vec3> base{{-80, 30, 0}, {60, -35, 0}, {105, 45, 0}, {-55, 105, 0}};
    const Vec3 o{0, 30, 0}, apex{0, 30, 100};
    const double share = 0.42;  // x / h
    const Vec3 k = Lerp(apex, o, share);
    std::vector<Vec3> section;
    for (Vec3 corner : base) section.push_back(Lerp(apex, corner, share));
    std::vector<Vec3> v = base;
    v.push_back(apex);
    Tint(s, section, kTintBlue, 0.3);
    DrawPolyhedron(s, ConvexHull(v));
    DrawCurve(s, section, true, kAuxPen);
    DrawSegment(s, o, apex, kAccentPen);
    RightAngleMark(s, o, base[2] - o, apex - o);
    Dot(s, o);
    Dot(s, k);
    // The dimension lines left of A: h from S's level to the base's, x from S's to the section's.
    const double hAt = base[0].x - 30, xAt = base[0].x - 14;
    const Pen leader{kSketchInk, 0.5, Stroke::Dashed};
    DrawSegment(s, apex, {hAt - 4, o.y, apex.z}, leader);
    DrawSegment(s, section[0], {xAt - 4, o.y, section[0].z}, leader);
    DrawSegment(s, base[0], {hAt - 4, o.y, 0}, leader);
    for (auto [at, low] : {std::array{hAt, 0.0}, std::array{xAt, section[0].z}}) {
        const P2 top = Project(s.view, {at, o.y, apex.z}), bottom = Project(s.view, {at, o.y, low});
        const P2 middle = (top + bottom) * 0.5;
        Arrow(s, middle, top);
        Arrow(s, middle, bottom);
    }
    LabelAt(s, Project(s.view, {hAt, o.y, apex.z / 2}) + P2{-7, 0}, "h");
    LabelAt(s, Project(s.view, {xAt, o.y, (apex.z + section[0].z) / 2}) + P2{-6, 0}, "x");
    LabelAll(s, v, {"A", "B", "C", "D", "S"}, Centroid(base));
    LabelPoint(s, o, "O", -20);
    LabelPoint(s, k, "K", 0);
}

// The pyramid DABC of the task on equal lateral edges: the right angle at C, AC = 6, BC = 8,
// the apex above the middle O of the hypotenuse at the height 12.
void DrawPiramRightBase(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({150, 134}));
    const double unit = 8.5;
    const Vec3 c{0, 0, 0}, b{8 * unit, 0, 0}, a{0, 6 * unit, 0};
    const Vec3 o = Lerp(a, b, 0.5), apex = o + Vec3{0, 0, 12 * unit};
    const std::vector<Vec3> v{a, b, c, apex};
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, o, apex, kAccentPen);
    RightAngleMark(s, c, a - c, b - c, 5);
    RightAngleMark(s, o, b - o, apex - o, 5);
    Dot(s, o);
    LabelAll(s, v, {"", "B", "C", "D"}, Centroid(v));
    LabelAt(s, Project(s.view, a) + P2{-4, -6}, "A");  // above its corner: inside the base O's name stands
    LabelPoint(s, o, "O", -30);
}

void DrawPiramTetra(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({196, 128}));
    const std::vector<Vec3> v{{-70, -10, 0}, {30, -25, 0}, {40, 62, 0}, {-12, 14, 96}};
    const Polyhedron tetra = ConvexHull(v);
    const Rgb tints[] = {Bytes(70, 130, 230), Bytes(60, 170, 110), Bytes(230, 170, 40),
                         Bytes(210, 90, 120)};
    for (size_t f = 0; f < tetra.faces.size(); ++f) {
        std::vector<Vec3> face;
        for (int i : tetra.faces[f]) face.push_back(v[i]);
        Tint(s, face, tints[f % 4], 0.14);
    }
    DrawPolyhedron(s, tetra);
    LabelAll(s, v, {"A", "B", "C", "D"}, Centroid(v));
}

void DrawPiramFrustum(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({182, 120}));
    const double lower = 60, upper = 36, height = 72;
    const std::vector<Vec3> bottom{{-lower, -lower, 0}, {lower, -lower, 0}, {lower, lower, 0},
                                   {-lower, lower, 0}};
    std::vector<Vec3> v = bottom;
    for (Vec3 p : bottom) v.push_back(Vec3{p.x * upper / lower, p.y * upper / lower, height});
    DrawPolyhedron(s, ConvexHull(v));
    const Vec3 o{0, 0, 0}, o1{0, 0, height};
    DrawSegment(s, o, o1, kAccentPen);
    RightAngleMark(s, o, v[1] - o, o1 - o, 7);
    Dot(s, o);
    Dot(s, o1);
    LabelPoint(s, o, "O", -90);
    LabelPoint(s, o1, "O1", 180);
    LabelPoint(s, v[5], "B1", -10);  // in the notch beside its corner, clear of O1
    LabelAll(s, v, {"A", "B", "C", "D", "A1", "", "C1", "D1"}, Vec3{0, 0, height / 2});
}

namespace {

enum class Regular { Tetrahedron, Cube, Octahedron, Dodecahedron, Icosahedron };

std::vector<Vec3> CubeCorners() {
    std::vector<Vec3> v;
    for (int i = 0; i < 8; ++i) {
        v.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
    }
    return v;
}

// Vertices on the unit sphere about the origin.
std::vector<Vec3> RegularVertices(Regular kind) {
    const double phi = (1 + std::sqrt(5.0)) / 2;
    std::vector<Vec3> v;
    switch (kind) {
    case Regular::Tetrahedron:
        v.push_back({0, 0, 1});
        for (Vec3 p : RegularPolygon({0, 0, -1.0 / 3}, std::sqrt(8.0) / 3, 3, 32)) v.push_back(p);
        return v;
    case Regular::Cube:
        v = CubeCorners();
        break;
    case Regular::Octahedron:
        v = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        break;
    case Regular::Dodecahedron:
        v = CubeCorners();
        for (double a : {-1.0, 1.0}) {
            for (double b : {-1.0, 1.0}) {
                v.push_back({0, a / phi, b * phi});
                v.push_back({a / phi, b * phi, 0});
                v.push_back({b * phi, 0, a / phi});
            }
        }
        break;
    case Regular::Icosahedron:
        for (double a : {-1.0, 1.0}) {
            for (double b : {-1.0, 1.0}) {
                v.push_back({0, a, b * phi});
                v.push_back({a, b * phi, 0});
                v.push_back({b * phi, 0, a});
            }
        }
        break;
    }
    for (Vec3& p : v) p = Normalized(p);
    return v;
}

}  // namespace

void DrawTryFive(cairo_t* cr) {
    struct Slot {
        Regular kind;
        const char* name;
        double radius, azimuthDeg, elevationDeg;
    };
    constexpr Slot kSlots[] = {
        {Regular::Tetrahedron, "тетраэдр", 40, 20, 16},
        {Regular::Cube, "куб", 37, 28, 22},
        {Regular::Octahedron, "октаэдр", 38, 18, 18},
        {Regular::Dodecahedron, "додекаэдр", 36, 12, 18},
        {Regular::Icosahedron, "икосаэдр", 37, 14, 14},
    };
    Sketch s = StartSketch(cr, OrthoView({0, 0}, 1, 0, 0));
    for (int i = 0; i < 5; ++i) {
        const Slot& slot = kSlots[i];
        const double cx = 42 + 79 * i;
        // The hiding test works to hundredths of a unit: scale the solid, not the view.
        s.view = OrthoView({cx, 64}, 1, slot.azimuthDeg, slot.elevationDeg);
        s.bodies.clear();
        std::vector<Vec3> vertices = RegularVertices(slot.kind);
        for (Vec3& p : vertices) p = p * slot.radius;
        const Polyhedron solid = ConvexHull(vertices);
        DrawPolyhedron(s, solid, {kSketchInk, 1.0, Stroke::ByDepth});
        Caption(s, cx, 122, slot.name);
    }
}

// The regular polyhedron whose faces are regular pentagons, without its name: the task asks it.
void DrawTryDodecahedron(cairo_t* cr) {
    Sketch s = StartSketch(cr, OrthoView({200, 75}, 1, 12, 18));
    std::vector<Vec3> vertices = RegularVertices(Regular::Dodecahedron);
    for (Vec3& p : vertices) p = p * 62;
    DrawPolyhedron(s, ConvexHull(vertices));
}

// The regular tetrahedron ACB1D1 in the cube: its edges are diagonals of the cube's faces, and
// the four corners cut off at B, D, A1 and C1 are equal pyramids.
void DrawTryTetraCube(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({160, 124}, 1, 30, 0.55));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {84, 0, 0}, {0, 84, 0}, {0, 0, 84});
    const std::vector<Vec3> tetra{v[0], v[2], v[5], v[7]};
    DrawPolyhedron(s, ConvexHull(v));
    const Pen edge{kAccent, 1.3, Stroke::ByDepth};
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) DrawSegment(s, tetra[i], tetra[j], edge);
    }
    LabelAll(s, v, {"A", "B", "C", "D", "A1", "B1", "C1", "D1"}, Centroid(v));
}
