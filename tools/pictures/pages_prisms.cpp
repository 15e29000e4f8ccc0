// Page pictures of the prism lesson: the prism's elements, the right prism, the
// parallelepiped, the rectangular parallelepiped, the cube with a section or two skew
// diagonals, and the regular quadrilateral prism with its diagonal section or a distance.
#include "page_pictures.h"
#include "page_shapes.h"

namespace {

const std::vector<const char*> kBoxNames{"A", "B", "C", "D", "A1", "B1", "C1", "D1"};

}  // namespace

void DrawPrizmElements(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({190, 126}));
    const std::vector<Vec3> base{{-70, -5, 0}, {30, -25, 0}, {-30, 85, 0}};
    const Vec3 shift{40, 10, 80};
    const std::vector<Vec3> v = Prism(base, shift);
    const Polyhedron prism = ConvexHull(v);
    DrawPolyhedron(s, prism);
    // The foot of the height: A1 dropped straight down onto the plane of ABC.
    const Vec3 a = v[0], a1 = v[3];
    const Vec3 h{a1.x, a1.y, 0};
    DrawSegment(s, a, h, kAuxPen);
    DrawSegment(s, a1, h, kAccentPen);
    RightAngleMark(s, h, a - h, a1 - h, 5);
    Dot(s, h);
    const Vec3 centre = Centroid(v);
    LabelAll(s, v, {"A", "B", "C", "A1", "B1", "C1"}, centre);
    LabelPoint(s, h, "H", -30);
}

void DrawPrizmRight(cairo_t* cr) {
    Sketch s = StartSketch(cr, OrthoView({200, 118}, 1, 12, 25));
    const std::vector<Vec3> base = RegularPolygon({0, 0, 0}, 52, 6, 240);
    const std::vector<Vec3> v = Prism(base, {0, 0, 88});
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[6], kAccentPen);
    const Vec3 centre = Centroid(v);
    LabelAll(s, v, {"A", "B", "C", "D", "E", "F", "A1", "B1", "C1", "D1", "E1", "F1"}, centre);
    LabelLength(s, v[0], v[6], "h", 0, kAccent);
}

void DrawPrizmParallelepiped(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({150, 128}));
    const std::vector<Vec3> v =
        Parallelepiped({-15, 0, 0}, {100, 0, 0}, {24, 62, 0}, {30, 8, 82});
    DrawPolyhedron(s, ConvexHull(v));
    const Pen diagonal{kAccent, 1.0, Stroke::ByDepth};
    for (int i = 0; i < 4; ++i) DrawSegment(s, v[i], v[4 + (i + 2) % 4], diagonal);
    const Vec3 o = Centroid(v);
    Dot(s, o);
    LabelAll(s, v, kBoxNames, o);
    LabelPoint(s, o, "O", 90);
}

void DrawPrizmBox(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({140, 128}));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {112, 0, 0}, {0, 96, 0}, {0, 0, 70});
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[6], kAccentPen);
    const Vec3 centre = Centroid(v);
    LabelAll(s, v, kBoxNames, centre);
    LabelLength(s, v[0], v[1], "a", -90);
    LabelLength(s, v[0], v[3], "b", 135);
    LabelLength(s, v[0], v[4], "c", 180);
    LabelLength(s, v[0], v[6], "d", 120, kAccent, 0.42);
}

void DrawPrizmCube(cairo_t* cr) {
    // Depth at 30 degrees: at 45 the diagonal AC1 would run through B1 on the drawing.
    Sketch s = StartSketch(cr, ObliqueView({160, 124}, 1, 30, 0.55));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {84, 0, 0}, {0, 84, 0}, {0, 0, 84});
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[2], kAuxPen);
    DrawSegment(s, v[0], v[6], kAccentPen);
    const Vec3 centre = Centroid(v);
    LabelAll(s, v, kBoxNames, centre);
    LabelLength(s, v[0], v[1], "a", -90);
    LabelLength(s, v[0], v[6], "d", 120, kAccent, 0.42);
}

// A regular quadrilateral prism, taller than wide, with its diagonal section AA1C1C.
void DrawPrizmSquare(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({166, 130}, 1, 30, 0.55));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {66, 0, 0}, {0, 66, 0}, {0, 0, 96});
    Tint(s, {v[0], v[2], v[6], v[4]}, kTintBlue, 0.28);
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[2], kAuxPen);
    DrawSegment(s, v[4], v[6], kAuxPen);
    LabelAll(s, v, kBoxNames, Centroid(v));
}

// The same prism with the centre K of its top: A1K is square to B1D1, so AK is square to it
// too, by the theorem of three perpendiculars.
void DrawPrizmDistance(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({166, 130}, 1, 30, 0.55));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {66, 0, 0}, {0, 66, 0}, {0, 0, 96});
    DrawPolyhedron(s, ConvexHull(v));
    const Vec3 k = Lerp(v[5], v[7], 0.5);
    DrawSegment(s, v[5], v[7], kAuxPen);
    DrawSegment(s, v[4], k, kAuxPen);
    DrawSegment(s, v[0], k, kAccentPen);
    RightAngleMark(s, k, v[4] - k, v[5] - k, 5);
    Dot(s, k);
    LabelAll(s, v, kBoxNames, Centroid(v));
    LabelPoint(s, k, "K", 60);
}

// The cube cut by the plane ACD1: the section is the triangle of three faces' diagonals.
void DrawPrizmCubeSection(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({160, 124}, 1, 30, 0.55));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {84, 0, 0}, {0, 84, 0}, {0, 0, 84});
    Tint(s, {v[0], v[2], v[7]}, kTintBlue, 0.3);
    DrawPolyhedron(s, ConvexHull(v));
    const Pen side{kAccent, 1.2, Stroke::ByDepth};
    DrawCurve(s, {v[0], v[2], v[7]}, true, side);
    LabelAll(s, v, kBoxNames, Centroid(v));
}

// The skew diagonals AB1 and BC1 of two neighbouring faces, and AD1, parallel to BC1 through A.
void DrawPrizmCubeSkew(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({160, 124}, 1, 30, 0.55));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {84, 0, 0}, {0, 84, 0}, {0, 0, 84});
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[5], kAccentPen);
    DrawSegment(s, v[1], v[6], kAccentPen);
    DrawSegment(s, v[0], v[7], {kAccent, 1.0, Stroke::Dashed});
    DrawSegment(s, v[5], v[7], kAuxPen);
    LabelAll(s, v, kBoxNames, Centroid(v));
}
