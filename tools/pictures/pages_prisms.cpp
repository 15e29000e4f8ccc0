// Page pictures of the prism lesson: the prism's elements, the right prism, the
// parallelepiped, the rectangular parallelepiped (of the theory and of two tasks), the cube
// with a section or two skew diagonals, and the regular quadrilateral prisms of two tasks.
#include "page_pictures.h"
#include "page_shapes.h"

namespace {

// Draws each solid by the same path: a view, a vertex list, its convex hull, then the inner lines
// and the labels. Vertices are picked by index, with the base first and the top after it in the
// same order, so the names must keep that order too. In a box, vertex i + 4 is the top end of the
// edge from vertex i.
const std::vector<const char*> kBoxNames{"A", "B", "C", "D", "A1", "B1", "C1", "D1"};

// A rectangular box of a task, its edges AB, AD, AA1 in units of `unit`, with its diagonal
// AC1 and the lengths the task gives (an empty label for one the pupil finds).
void DrawTaskBox(cairo_t* cr, double ab, double ad, double aa1, double unit, const char* abLabel,
                 const char* adLabel, const char* aa1Label, const char* diagonalLabel) {
    Sketch s = StartSketch(cr, Cabinet({150, 134}));
    const std::vector<Vec3> v =
        Parallelepiped({0, 0, 0}, {ab * unit, 0, 0}, {0, ad * unit, 0}, {0, 0, aa1 * unit});
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[6], kAccentPen);
    LabelAll(s, v, kBoxNames, Centroid(v));
    if (*abLabel) LabelLength(s, v[0], v[1], abLabel, -90);
    // AD's length on BC, its equal on the seen right face: the hidden AD runs in the corner.
    if (*adLabel) LabelLength(s, v[1], v[2], adLabel, -45);
    if (*aa1Label) LabelLength(s, v[0], v[4], aa1Label, 180);
    if (*diagonalLabel) LabelLength(s, v[0], v[6], diagonalLabel, 120, kAccent, 0.42);
}

}  // namespace

void DrawPrizmElements(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({190, 126}));
    const std::vector<Vec3> base{{-70, -5, 0}, {30, -25, 0}, {-30, 85, 0}};
    // The sideways part (40, 10) makes the prism lean, so that the height lands away from A: A1 is
    // (-30, 5, 80) and H is (-30, 5, 0).
    const Vec3 shift{40, 10, 80};
    const std::vector<Vec3> v = Prism(base, shift);
    const Polyhedron prism = ConvexHull(v);
    DrawPolyhedron(s, prism);
    // The foot of the height: A1 dropped straight down onto the plane of ABC.
    const Vec3 a = v[0], a1 = v[3];
    // Zero is the level of the base above; if the base moves up or down, this has to follow.
    const Vec3 h{a1.x, a1.y, 0};
    DrawSegment(s, a, h, kAuxPen);
    DrawSegment(s, a1, h, kAccentPen);
    // Both directions start at H. With an upright shift H would coincide with A, and the first
    // would have no length.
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
    // Six base vertices put A1 at index 6. The shift is vertical, so this lateral edge is also the
    // height.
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
    // Joins each base vertex to the top vertex diagonally opposite: 0 to 6, 1 to 7, 2 to 4 and 3
    // to 5, that is AC1, BD1, CA1 and DB1.
    for (int i = 0; i < 4; ++i) DrawSegment(s, v[i], v[4 + (i + 2) % 4], diagonal);
    // The four diagonals halve one another at the centroid, here (62, 35, 41), so O sits exactly
    // on their crossing.
    const Vec3 o = Centroid(v);
    Dot(s, o);
    LabelAll(s, v, kBoxNames, o);
    LabelPoint(s, o, "O", 90);
}

// The diagonal d = AC1 with the base's diagonal AC: the right triangle ACC1 of the proof.
void DrawPrizmBox(cairo_t* cr) {
    Sketch s = StartSketch(cr, Cabinet({140, 128}));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {112, 0, 0}, {0, 96, 0}, {0, 0, 70});
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[2], kAuxPen);
    DrawSegment(s, v[0], v[6], kAccentPen);
    const Vec3 centre = Centroid(v);
    LabelAll(s, v, kBoxNames, centre);
    LabelLength(s, v[0], v[1], "a", -90);
    LabelLength(s, v[0], v[3], "b", 135);
    LabelLength(s, v[0], v[4], "c", 180);
    LabelLength(s, v[0], v[6], "d", 120, kAccent, 0.42);
}

// The cube of the volume's page, with its edge a.
void DrawPrizmCube(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({160, 124}, 1, 30, 0.55));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {84, 0, 0}, {0, 84, 0}, {0, 0, 84});
    DrawPolyhedron(s, ConvexHull(v));
    LabelAll(s, v, kBoxNames, Centroid(v));
    LabelLength(s, v[0], v[1], "a", -90);
}

// AB = 3, AD = 4, AA1 = 5: the angle of the diagonal AC1 with the base.
void DrawPrizmBox345(cairo_t* cr) { DrawTaskBox(cr, 3, 4, 5, 18, "3", "4", "5", ""); }

// AB = 2, AD = 3 and the diagonal AC1 = 7; the edge AA1 (6) is the pupil's to find.
void DrawPrizmBox236(cairo_t* cr) { DrawTaskBox(cr, 2, 3, 6, 17, "2", "3", "", "7"); }

// A regular quadrilateral prism with its diagonal section AA1C1C: base 4, height 6.
void DrawPrizmSquare(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({166, 130}, 1, 30, 0.55));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {64, 0, 0}, {0, 64, 0}, {0, 0, 96});
    Tint(s, {v[0], v[2], v[6], v[4]}, kTintBlue, 0.28);
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[2], kAuxPen);
    DrawSegment(s, v[4], v[6], kAuxPen);
    LabelAll(s, v, kBoxNames, Centroid(v));
}

// A regular quadrilateral prism of base 8 and lateral edge 7, with the line B1D1 whose
// distance from A the task asks; the perpendicular is the pupil's.
void DrawPrizmDistance(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({150, 128}, 1, 30, 0.55));
    const double unit = 11;
    const std::vector<Vec3> v =
        Parallelepiped({0, 0, 0}, {8 * unit, 0, 0}, {0, 8 * unit, 0}, {0, 0, 7 * unit});
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[5], v[7], kAccentPen);
    Dot(s, v[0]);
    LabelAll(s, v, kBoxNames, Centroid(v));
    LabelLength(s, v[0], v[1], "8", -90);
    LabelLength(s, v[0], v[4], "7", 180);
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

// The skew diagonals AB1 and BC1 of two neighbouring faces; the parallel through A is the
// pupil's to draw.
void DrawPrizmCubeSkew(cairo_t* cr) {
    Sketch s = StartSketch(cr, ObliqueView({160, 124}, 1, 30, 0.55));
    const std::vector<Vec3> v = Parallelepiped({0, 0, 0}, {84, 0, 0}, {0, 84, 0}, {0, 0, 84});
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[5], kAccentPen);
    DrawSegment(s, v[1], v[6], kAccentPen);
    LabelAll(s, v, kBoxNames, Centroid(v));
}
