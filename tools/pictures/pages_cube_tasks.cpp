// Page pictures of the cube's lessons: the method of traces step by step, and each task on a
// cube drawn with its own points and nothing a task leaves to the pupil.
#include "page_pictures.h"
#include "page_shapes.h"

namespace {

const std::vector<const char*> kCubeNames{"A", "B", "C", "D", "A1", "B1", "C1", "D1"};

// The cube of the tasks, A at the model's origin: depth at 30 degrees so that the diagonal
// AC1 does not run through B1 on the drawing.
View CubeView(P2 origin) { return ObliqueView(origin, 1, 30, 0.55); }
std::vector<Vec3> Cube(double edge) {
    return Parallelepiped({0, 0, 0}, {edge, 0, 0}, {0, edge, 0}, {0, 0, edge});
}

const Pen kTracePen{kSketchInk, 0.8, Stroke::Solid};        // traces and the edges' extensions
const Pen kSectionPen{kAccent, 1.3, Stroke::ByDepth};       // sides of a section

}  // namespace

// The method of traces on the section through K on AB, L on BC and M on DD1: step 1, the trace
// KL in the base meets the lines DA and DC in X and Y; step 2, the trace XM in the face AA1D1D
// gives P on AA1; step 3, the trace YM in the face DCC1D1 gives Q on CC1. The section is the
// pentagon KLQMP.
void DrawTeloSection(cairo_t* cr) {
    Sketch s = StartSketch(cr, CubeView({176, 112}));
    const double e = 72;
    const std::vector<Vec3> v = Cube(e);
    const Vec3 k = Lerp(v[0], v[1], 0.6), l = Lerp(v[1], v[2], 0.5), m = Lerp(v[3], v[7], 0.7);
    // KL: (0.6 + 0.4t, 0.5t) in edges; it meets DA (x = 0) at t = -1.5 and DC (y = 1) at t = 2.
    const Vec3 x{0, -0.75 * e, 0}, y{1.4 * e, e, 0};
    // XM meets AA1 at 0.3 of the edge, YM meets CC1 at 0.2.
    const Vec3 p{0, 0, 0.3 * e}, q{e, e, 0.2 * e};
    Tint(s, {k, l, q, m, p}, kTintBlue, 0.3);
    DrawPolyhedron(s, ConvexHull(v));
    // The traces outside the cube; inside it they are the section's sides.
    DrawSegment(s, v[0], x, kTracePen);
    DrawSegment(s, v[2], y, kTracePen);
    DrawSegment(s, x, k, kTracePen);
    DrawSegment(s, l, y, kTracePen);
    DrawSegment(s, x, p, kTracePen);
    DrawSegment(s, y, q, kTracePen);
    DrawCurve(s, {k, l, q, m, p}, true, kSectionPen);
    for (Vec3 point : {k, l, m, x, y, p, q}) Dot(s, point);
    // A by hand, just left of its corner: the traces XP and XK run round it.
    LabelAll(s, v, {"", "B", "C", "D", "A1", "B1", "C1", "D1"}, Centroid(v));
    LabelAt(s, Project(s.view, v[0]) + P2{-7, 0}, "A");
    LabelPoint(s, k, "K", -90);
    LabelPoint(s, l, "L", 0);
    LabelPoint(s, m, "M", 20);
    LabelPoint(s, x, "X", 200);
    LabelPoint(s, y, "Y", 0);
    LabelPoint(s, p, "P", 180);
    LabelPoint(s, q, "Q", 0);
    Caption(s, 8, 22, "1: след KL в основании,", Align::Left, 9.5);
    Caption(s, 8, 34, "    точки X и Y", Align::Left, 9.5);
    Caption(s, 8, 48, "2: след XM, точка P", Align::Left, 9.5);
    Caption(s, 8, 62, "3: след YM, точка Q", Align::Left, 9.5);
}

// The five points of the task on boundary points: the centre O, the middle K of AB, the
// centre L of the face ABCD, the vertex C1 and P on the diagonal AC1 with AP : PC1 = 1 : 3.
void DrawTeloCubePoints(cairo_t* cr) {
    Sketch s = StartSketch(cr, CubeView({160, 124}));
    const double e = 84;
    const std::vector<Vec3> v = Cube(e);
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[6], kAuxPen);
    DrawSegment(s, v[0], v[2], kAuxPen);
    DrawSegment(s, v[1], v[3], kAuxPen);
    const Vec3 o = Centroid(v), k = Lerp(v[0], v[1], 0.5), l = Lerp(v[0], v[2], 0.5), p = Lerp(v[0], v[6], 0.25);
    for (Vec3 point : {o, k, l, p, v[6]}) Dot(s, point);
    LabelAll(s, v, kCubeNames, o);
    LabelPoint(s, o, "O", 120);
    LabelPoint(s, k, "K", -90);
    LabelAt(s, Project(s.view, l) + P2{9, -4}, "L");  // in the base, clear of B's name
    LabelPoint(s, p, "P", 130);
}

// The start of the construction in the task on the midpoints K, L, M of AB, BC and CC1: the
// trace KL meets the lines DA and DC in X and Y, the line LM meets BB1 in Z. The rest is the
// pupil's.
void DrawTeloTraces(cairo_t* cr) {
    // Low enough on the card for the names above the top face to stand outside it.
    Sketch s = StartSketch(cr, CubeView({150, 103}));
    const double e = 62;
    const std::vector<Vec3> v = Cube(e);
    const Vec3 k = Lerp(v[0], v[1], 0.5), l = Lerp(v[1], v[2], 0.5), m = Lerp(v[2], v[6], 0.5);
    const Vec3 x{0, -0.5 * e, 0}, y{1.5 * e, e, 0}, z{e, 0, -0.5 * e};
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], x, kTracePen);
    DrawSegment(s, v[2], y, kTracePen);
    DrawSegment(s, v[1], z, kTracePen);
    DrawSegment(s, x, k, kTracePen);
    DrawSegment(s, l, y, kTracePen);
    DrawSegment(s, z, l, kTracePen);
    DrawSegment(s, k, l, kSectionPen);
    DrawSegment(s, l, m, kSectionPen);
    for (Vec3 point : {k, l, m, x, y, z}) Dot(s, point);
    // B1 in the right face beside its corner: away from the centre it would stand in the top
    // face, beside D1.
    LabelAll(s, v, {"A", "B", "C", "D", "A1", "", "C1", "D1"}, Centroid(v));
    LabelPoint(s, v[5], "B1", -20);
    LabelPoint(s, k, "K", -90);
    LabelPoint(s, l, "L", -30);
    LabelPoint(s, m, "M", 0);
    LabelPoint(s, x, "X", 200);
    LabelPoint(s, y, "Y", 0);
    LabelPoint(s, z, "Z", 0);
}

// The task on the plane through A and the midpoints M, N of B1C1 and C1D1.
void DrawTeloVertexMidpoints(cairo_t* cr) {
    Sketch s = StartSketch(cr, CubeView({160, 124}));
    const double e = 84;
    const std::vector<Vec3> v = Cube(e);
    DrawPolyhedron(s, ConvexHull(v));
    const Vec3 m = Lerp(v[5], v[6], 0.5), n = Lerp(v[6], v[7], 0.5);
    for (Vec3 point : {v[0], m, n}) Dot(s, point);
    LabelAll(s, v, kCubeNames, Centroid(v));
    LabelPoint(s, m, "M", 0);
    LabelPoint(s, n, "N", 90);
}

// The task on the section ABM: the edge 4 and M on CC1 with CM = 3.
void DrawTeloEdgePoint(cairo_t* cr) {
    Sketch s = StartSketch(cr, CubeView({160, 124}));
    const double e = 84;
    const std::vector<Vec3> v = Cube(e);
    DrawPolyhedron(s, ConvexHull(v));
    const Vec3 m = Lerp(v[2], v[6], 0.75);
    Dot(s, m);
    LabelAll(s, v, kCubeNames, Centroid(v));
    LabelPoint(s, m, "M", 0);
}

// The plane ABC1 through the edge AB and the vertex C1: it cuts the cube in the rectangle
// ABC1D1.
void DrawAnglCubePlane(cairo_t* cr) {
    Sketch s = StartSketch(cr, CubeView({160, 124}));
    const double e = 84;
    const std::vector<Vec3> v = Cube(e);
    Tint(s, {v[0], v[1], v[6], v[7]}, kTintBlue, 0.28);
    DrawPolyhedron(s, ConvexHull(v));
    DrawSegment(s, v[0], v[7], kAuxPen);
    DrawSegment(s, v[1], v[6], kAuxPen);
    LabelAll(s, v, kCubeNames, Centroid(v));
}

// The centres of the cube's six faces, the vertices of the regular polyhedron the task names.
void DrawTryCubeCentres(cairo_t* cr) {
    Sketch s = StartSketch(cr, CubeView({160, 124}));
    const double e = 84;
    const std::vector<Vec3> v = Cube(e);
    DrawPolyhedron(s, ConvexHull(v));
    const Vec3 o = Centroid(v);
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        Dot(s, o + axis * (e / 2));
        Dot(s, o - axis * (e / 2));
    }
    LabelAll(s, v, kCubeNames, o);
}
