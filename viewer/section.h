// The cutting plane's section as data: the solids as the viewer draws them, the outline a
// horizontal plane of the view cuts from a turned solid, and the name of what it cuts. No GL
// here, so every section is tested as a table.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

struct Vec3 {
    double x, y, z;
};

// The solid's turn while the cutting plane is on: about the solid's own vertical axis first,
// then a tilt about the view's horizontal axis, both in degrees; a point p of the solid is
// seen at Rx Ry p. Tilting about the view's axis after the turn lets the fixed horizontal
// plane meet the solid in every direction; the drag's usual order, the tilt first and the
// turn about the view's vertical axis after it, never changes what a horizontal plane cuts.
struct Turn {
    double turnDegrees;
    double tiltDegrees;
};

Vec3 Turned(Vec3 p, Turn turn);

enum class SolidKind { None, Polyhedron, Cylinder, Cone, Sphere };

// A solid in its own frame, the vertical (y) axis its axis of revolution. The polyhedra keep
// their corners and edges; the solids of revolution their measures.
struct Solid {
    SolidKind kind = SolidKind::None;
    std::vector<Vec3> vertices;              // polyhedra
    std::vector<std::pair<int, int>> edges;  // polyhedra: indices into vertices
    double radius = 0;                       // of the base (cylinder, cone) or the sphere
    double bottom = 0, top = 0;              // y of the base and of the top or apex
    double reach = 0;                        // distance of the farthest point from the centre
};

// The measures of the viewer's solids, which it draws them by, in units of the figure's frame.
inline constexpr double kCubeEdge = 1.0;          // the cube of figure 3, about the centre
inline constexpr double kRevolutionRadius = 0.5;  // the cylinder's and the cone's base
inline constexpr double kCylinderHeight = 1.0;    // from y -0.5 to 0.5
inline constexpr double kConeBase = -0.5;         // y of the cone's base
inline constexpr double kConeHeight = 1.2;        // its apex at y 0.7
inline constexpr double kSphereRadius = 0.7;

// The viewer's solids, measured so.
Solid CubeSolid(double edge);
Solid CylinderSolid();
Solid ConeSolid();
Solid SphereSolid();
// The five regular polyhedra, 1 tetrahedron .. 5 icosahedron, as GLUT's shapes place their
// corners, scaled by the factor given; their edges join the nearest corners.
Solid RegularSolid(int number, double scale);
// The radius of the sphere through GLUT's own corners of regular polyhedron 1..5.
double RegularGlutRadius(int number);

// The lowest and highest height of the view's horizontal plane that still meets the turned
// solid: the solid's extent along the plane's normal.
struct Extent {
    double low, high;  // units
};
Extent SolidExtent(const Solid& solid, Turn turn);

// The length one pixel covers at the solid's depth on a screen 1080 pixels high, the largest
// a classroom shows: shorter sides of a section are not seen as sides and are not counted.
inline constexpr double kPixelUnits = 0.0039;  // units

// What the pupil is shown the section is.
enum class SectionName {
    None,
    Triangle,
    RegularTriangle,
    Square,
    Rectangle,
    Rhombus,
    Parallelogram,
    Trapezoid,
    Quadrilateral,
    Pentagon,
    RegularPentagon,
    Hexagon,
    RegularHexagon,
    Heptagon,
    Octagon,
    RegularOctagon,
    Nonagon,
    Decagon,
    RegularDecagon,
    Polygon,  // more sides than the names above
    Circle,
    Ellipse,
    EllipsePart,        // an ellipse cut off by a base or both
    ParabolaSegment,    // the cone's parabola cut off by the base
    HyperbolaSegment,   // the cone's hyperbola cut off by the base
};

struct Section {
    std::vector<Vec3> outline;  // in the view frame, all at the plane's height, round in order
    int sides = 0;              // of a polygon; 0 for a curve or no section
    SectionName name = SectionName::None;
};

// The section of the solid, turned, by the plane y = height of the view. A plane that only
// touches the solid (at a corner, along an edge, a tangent plane of a curved solid) cuts
// nothing; sides shorter than kPixelUnits are merged into a corner before they are counted.
Section CutSolid(const Solid& solid, Turn turn, double height);

// The name of a convex polygon from its corners in order (x and z of each; y is ignored):
// sides and angles compared with tolerances fit for what a pupil can reach by turning.
SectionName PolygonName(const std::vector<Vec3>& corners);

// The name in words, Windows-1251: "Сечение: квадрат"; empty for no section.
std::string_view SectionLabel(SectionName name);

// The number of polygon sides that has a name of its own, SectionName::Polygon past them.
SectionName SidesName(int sides);
