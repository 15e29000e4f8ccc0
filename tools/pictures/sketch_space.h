// The space of the textbook line drawings: 3D points, the parallel projections a school
// textbook uses, convex polyhedra, and the convex bodies that hide what lies behind them.
// Model coordinates: x to the right, y away from the viewer, z up; one model unit is one
// overlay unit at the view's scale 1.
#pragma once

#include <array>
#include <vector>

struct Vec3 {
    double x, y, z;
};

struct P2 {
    double x, y;  // overlay units, y down
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline Vec3 operator*(double k, Vec3 a) { return a * k; }
inline P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
inline P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
inline P2 operator*(P2 a, double k) { return {a.x * k, a.y * k}; }
double Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
double Length(Vec3 a);
Vec3 Normalized(Vec3 a);
Vec3 Lerp(Vec3 a, Vec3 b, double t);
double Length(P2 a);

inline constexpr double kPi = 3.14159265358979323846;
inline double Radians(double degrees) { return degrees * kPi / 180; }

// A parallel projection: a model point p lands on origin + p.x ex + p.y ey + p.z ez.
// Points along toViewer land on the same spot; the one further along it is in front.
struct View {
    P2 origin;
    P2 ex, ey, ez;  // screen images of the model's unit axes
    Vec3 toViewer;  // unit
};

// The cabinet-style oblique projection: x and z true size, depth receding at depthAngleDeg
// above the horizontal, shortened to depthShare.
View ObliqueView(P2 origin, double scale, double depthAngleDeg, double depthShare);
// An orthographic view from azimuthDeg to the right of the front and elevationDeg above the
// horizon: circles in horizontal planes become ellipses with level axes.
View OrthoView(P2 origin, double scale, double azimuthDeg, double elevationDeg);
P2 Project(const View& view, Vec3 p);

// A convex polyhedron: faces list vertex indices counter-clockwise seen from outside.
struct Polyhedron {
    std::vector<Vec3> vertices;
    std::vector<std::vector<int>> faces;
};
// The convex hull of the points, keeping their indices; coplanar points share one face.
Polyhedron ConvexHull(const std::vector<Vec3>& points);
std::vector<std::array<int, 2>> Edges(const Polyhedron& polyhedron);
Vec3 FaceNormal(const Polyhedron& polyhedron, int face);  // outward, unit
Vec3 Centroid(const std::vector<Vec3>& points);

// A convex solid that hides what lies behind it.
struct Body {
    enum class Kind { Planes, Ball, Frustum } kind;
    std::vector<std::array<double, 4>> planes;  // Planes: n.p <= d inside, n unit: nx ny nz d
    Vec3 centre;                                // Ball: centre; Frustum: centre of the lower base
    double radius;                              // Ball: radius; Frustum: lower base radius
    double topRadius, height;                   // Frustum about a vertical axis (cone: top 0)
};
Body PolyhedronBody(const Polyhedron& polyhedron);
Body BallBody(Vec3 centre, double radius);
Body FrustumBody(Vec3 baseCentre, double baseRadius, double topRadius, double height);

// True when one of the bodies lies between the point and the viewer, or holds the point
// inside it; a point on a body's surface is hidden only if the body is in front of it.
bool Hidden(const std::vector<Body>& bodies, Vec3 p, Vec3 toViewer);
