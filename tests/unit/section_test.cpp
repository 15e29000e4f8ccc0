// The cutting plane's sections as data: which polygon a turned polyhedron shows at a height,
// the regular hexagon of the cube, each regular polyhedron cut at its centre, the name given
// to each polygon, and the cone's conic from the plane's angle against the generator's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/cp1251.h"
#include "viewer/section.h"
#include "viewer/viewer_solid.h"

namespace {

// Turned 45 degrees about its axis and tilted by this, the unit cube stands on a corner: its
// long diagonal is vertical, from -sqrt(3)/2 to sqrt(3)/2.
constexpr double kDiagonalTilt = -54.73561032;  // degrees: -atan(sqrt 2)

struct Cut {
    const char* what;
    Turn turn;
    double height;
    int sides;
    SectionName name;
};

TEST(Section, CubeAtKnownPlanesGivesThreeToSixSides) {
    const double top = std::sqrt(3.0) / 2;
    const Cut cuts[] = {
        {"square to a face, through the middle", {0, 0}, 0.0, 4, SectionName::Square},
        {"square to a face, near the top", {30, 0}, 0.45, 4, SectionName::Square},
        {"tilted about one edge's direction", {0, 30}, 0.0, 4, SectionName::Rectangle},
        {"tilted, near the top edge", {0, 40}, 0.6, 4, SectionName::Rectangle},
        {"on a corner, near it", {45, kDiagonalTilt}, top - 0.2, 3, SectionName::RegularTriangle},
        {"on a corner, through the centre", {45, kDiagonalTilt}, 0.0, 6, SectionName::RegularHexagon},
        {"on a corner, just above the centre", {45, kDiagonalTilt}, 0.1, 6, SectionName::Hexagon},
        {"turned off the diagonal, through the centre", {30, -50}, 0.0, 6, SectionName::Hexagon},
        {"turned off the diagonal, higher", {30, -50}, 0.2, 5, SectionName::Pentagon},
        {"turned off the diagonal, higher still", {30, -50}, 0.35, 4, SectionName::Trapezoid},
        {"turned off the diagonal, near the top", {30, -50}, 0.6, 3, SectionName::Triangle},
        {"above the cube", {45, kDiagonalTilt}, top + 0.01, 0, SectionName::None},
        {"touching the top corner only", {45, kDiagonalTilt}, top, 0, SectionName::None},
        {"along the top face", {0, 0}, 0.5, 4, SectionName::Square},
        {"below the cube", {10, 10}, -1.0, 0, SectionName::None},
    };
    const Solid cube = CubeSolid(1.0);
    for (const Cut& cut : cuts) {
        const Section section = CutSolid(cube, cut.turn, cut.height);
        EXPECT_EQ(section.sides, cut.sides) << cut.what;
        EXPECT_EQ(section.name, cut.name) << cut.what;
        for (const Vec3& p : section.outline) EXPECT_NEAR(p.y, cut.height, 1e-12) << cut.what;
    }
}

// The plane through the centre perpendicular to a diagonal cuts a regular hexagon whose side
// is half a face's diagonal.
TEST(Section, CubeRegularHexagonHasTheHalfFaceDiagonalForSide) {
    const Section hexagon = CutSolid(CubeSolid(1.0), {45, kDiagonalTilt}, 0.0);
    ASSERT_EQ(hexagon.outline.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const Vec3 a = hexagon.outline[i], b = hexagon.outline[(i + 1) % 6];
        EXPECT_NEAR(std::hypot(b.x - a.x, b.z - a.z), std::sqrt(2.0) / 2, 1e-9) << "side " << i;
        EXPECT_NEAR(std::hypot(a.x, a.z), std::sqrt(2.0) / 2, 1e-9) << "corner " << i;
    }
}

Vec3 Minus(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// GLUT's tetrahedron has corner 1 up and the face of the other three below it: planes near
// that corner cut triangles. Turned so that two opposite edges are level, the plane half way
// between them cuts a square, and off the middle a rectangle.
TEST(Section, TetrahedronGivesTrianglesAndQuadrilaterals) {
    const Solid tetrahedron = RegularSolid(1, 1.0);
    ASSERT_EQ(tetrahedron.edges.size(), 6u);
    EXPECT_EQ(CutSolid(tetrahedron, {0, 0}, 0.8).sides, 3);
    EXPECT_EQ(CutSolid(tetrahedron, {0, 0}, 0.1).sides, 3);
    EXPECT_EQ(CutSolid(tetrahedron, {0, 0}, -0.2).sides, 4) << "below corner 0, above the other two";

    const auto& v = tetrahedron.vertices;
    // Edge 2-3 runs along z; turning by 90 lays it along x, where a tilt keeps it level, and
    // the tilt then levels edge 0-1.
    const Vec3 d = Turned(Minus(v[1], v[0]), {90, 0});
    const Turn turn{90, std::atan2(d.y, d.z) * 180 / M_PI};
    const double upper = Turned(v[0], turn).y, lower = Turned(v[2], turn).y;
    ASSERT_NEAR(upper, Turned(v[1], turn).y, 1e-9) << "edge 0-1 is level";
    ASSERT_NEAR(lower, Turned(v[3], turn).y, 1e-9) << "edge 2-3 is level";
    const Section middle = CutSolid(tetrahedron, turn, (upper + lower) / 2);
    EXPECT_EQ(middle.sides, 4);
    EXPECT_EQ(middle.name, SectionName::Square);
    EXPECT_EQ(CutSolid(tetrahedron, turn, (upper + 3 * lower) / 4).name, SectionName::Rectangle);
}

// Each regular polyhedron as GLUT places it, cut through its centre untouched and on a turn.
TEST(Section, RegularPolyhedraAtTheirCentre) {
    struct Row {
        int number;
        std::size_t corners, edges;
        Turn turn;
        int sides;
        SectionName name;
    };
    const Row rows[] = {
        {1, 4, 6, {0, 0}, 3, SectionName::Triangle},
        {2, 8, 12, {0, 0}, 4, SectionName::Square},
        {2, 8, 12, {45, kDiagonalTilt}, 6, SectionName::RegularHexagon},
        {3, 6, 12, {0, 0}, 4, SectionName::Square},
        {3, 6, 12, {0, 45}, 4, SectionName::Rhombus},
        {3, 6, 12, {45, kDiagonalTilt}, 6, SectionName::RegularHexagon},
        {4, 20, 30, {0, 0}, 6, SectionName::Hexagon},
        {4, 20, 30, {90, -31.7174744}, 10, SectionName::RegularDecagon},
        {5, 12, 30, {0, 0}, 8, SectionName::Octagon},
        {5, 12, 30, {90, -90}, 10, SectionName::RegularDecagon},
    };
    for (const Row& row : rows) {
        const Solid solid = RegularSolid(row.number, 0.5);
        EXPECT_EQ(solid.vertices.size(), row.corners) << row.number;
        EXPECT_EQ(solid.edges.size(), row.edges) << row.number;
        for (const Vec3& v : solid.vertices)
            EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), solid.reach, 1e-9) << row.number;
        const Section section = CutSolid(solid, row.turn, 0.0);
        EXPECT_EQ(section.sides, row.sides) << row.number;
        EXPECT_EQ(section.name, row.name) << row.number;
    }
}

Vec3 P(double x, double z) {
    return {x, 0, z};
}

TEST(Section, PolygonNamesFollowSidesAndAngles) {
    struct Row {
        const char* what;
        std::vector<Vec3> corners;
        SectionName name;
    };
    const double s = std::sqrt(3.0) / 2;
    const Row rows[] = {
        {"equilateral triangle", {P(0, 0), P(1, 0), P(0.5, s)}, SectionName::RegularTriangle},
        {"right triangle", {P(0, 0), P(1, 0), P(0, 1)}, SectionName::Triangle},
        {"square", {P(0, 0), P(1, 0), P(1, 1), P(0, 1)}, SectionName::Square},
        {"almost a square, 2% longer", {P(0, 0), P(1.02, 0), P(1.02, 1), P(0, 1)}, SectionName::Square},
        {"rectangle 5% longer", {P(0, 0), P(1.05, 0), P(1.05, 1), P(0, 1)}, SectionName::Rectangle},
        {"rhombus", {P(0, 0), P(1, 0), P(1.5, s), P(0.5, s)}, SectionName::Rhombus},
        {"parallelogram", {P(0, 0), P(2, 0), P(2.5, 1), P(0.5, 1)}, SectionName::Parallelogram},
        {"trapezoid", {P(0, 0), P(3, 0), P(2, 1), P(1, 1)}, SectionName::Trapezoid},
        {"kite", {P(0, 0), P(1, -0.5), P(3, 0), P(1, 0.5)}, SectionName::Quadrilateral},
        {"pentagon", {P(0, 0), P(2, 0), P(2, 1), P(1, 2), P(0, 1)}, SectionName::Pentagon},
    };
    for (const Row& row : rows) EXPECT_EQ(PolygonName(row.corners), row.name) << row.what;

    // Regular n-gons have a name of their own for 3, 5, 6, 8 and 10 sides.
    const SectionName regular[] = {SectionName::None, SectionName::None, SectionName::None,
                                   SectionName::RegularTriangle, SectionName::Square,
                                   SectionName::RegularPentagon, SectionName::RegularHexagon,
                                   SectionName::Heptagon, SectionName::RegularOctagon,
                                   SectionName::Nonagon, SectionName::RegularDecagon, SectionName::Polygon};
    for (int n = 3; n <= 11; ++n) {
        std::vector<Vec3> corners;
        for (int k = 0; k < n; ++k) corners.push_back(P(std::cos(2 * M_PI * k / n), std::sin(2 * M_PI * k / n)));
        EXPECT_EQ(PolygonName(corners), regular[n]) << n << " sides";
    }
}

TEST(Section, LabelsNameEachSectionAndNothingForNone) {
    EXPECT_EQ(SectionLabel(SectionName::None), "");
    EXPECT_EQ(SectionLabel(SectionName::Square), Cp1251("Сечение: квадрат").View());
    EXPECT_EQ(SectionLabel(SectionName::RegularHexagon), Cp1251("Сечение: правильный шестиугольник").View());
    EXPECT_EQ(SectionLabel(SectionName::Circle), Cp1251("Сечение: круг").View());
    EXPECT_EQ(SectionLabel(SectionName::HyperbolaSegment), Cp1251("Сечение: сегмент гиперболы").View());
    for (int n = 3; n <= 12; ++n) EXPECT_FALSE(SectionLabel(SidesName(n)).empty()) << n;
}

// The cone (generator at atan(0.5 / 1.2) = 22.6 degrees to the axis): an upright plane cuts
// circles, a plane tilted less than the generator ellipses, as much as it a parabola's
// segment, more a hyperbola's; through the apex and steep, a triangle.
TEST(Section, ConeConicFollowsThePlaneAgainstTheGenerator) {
    const double generator = std::atan(0.5 / 1.2) * 180 / M_PI;
    struct Row {
        const char* what;
        double tilt, height;
        SectionName name;
    };
    const Row rows[] = {
        {"upright, through the middle", 0, 0.0, SectionName::Circle},
        {"tilted 20 degrees, high", 20, 0.2, SectionName::Ellipse},
        {"tilted 60 degrees, low", 60, -0.25, SectionName::EllipsePart},
        {"tilted by the generator's complement", 90 - generator, 0.0, SectionName::ParabolaSegment},
        {"tilted 80 degrees", 80, 0.0, SectionName::HyperbolaSegment},
        {"on its side, off the axis", 90, 0.1, SectionName::HyperbolaSegment},
        {"on its side, through the apex", 90, 0.0, SectionName::Triangle},
        {"above the apex", 0, 0.75, SectionName::None},
    };
    const Solid cone = ConeSolid();
    for (const Row& row : rows) {
        const Section section = CutSolid(cone, {0, row.tilt}, row.height);
        EXPECT_EQ(section.name, row.name) << row.what;
        EXPECT_EQ(section.outline.empty(), row.name == SectionName::None) << row.what;
    }
}

TEST(Section, CylinderAndSphereSections) {
    struct Row {
        const char* what;
        Solid solid;
        double tilt, height;
        SectionName name;
        int sides;
    };
    const Row rows[] = {
        {"cylinder upright", CylinderSolid(), 0, 0.2, SectionName::Circle, 0},
        {"cylinder tilted a little", CylinderSolid(), 20, 0.0, SectionName::Ellipse, 0},
        {"cylinder tilted, the plane through both caps", CylinderSolid(), 60, 0.0, SectionName::EllipsePart, 0},
        {"cylinder tilted, the plane through the top cap only", CylinderSolid(), 60, 0.4, SectionName::EllipsePart, 0},
        {"cylinder tilted, the plane through the bottom cap only", CylinderSolid(), 60, -0.4, SectionName::EllipsePart,
         0},
        {"cylinder on its side", CylinderSolid(), 90, 0.3, SectionName::Rectangle, 4},
        {"cylinder below", CylinderSolid(), 0, -0.6, SectionName::None, 0},
        {"sphere", SphereSolid(), 37, 0.5, SectionName::Circle, 0},
        {"sphere, above", SphereSolid(), 0, 0.71, SectionName::None, 0},
    };
    for (const Row& row : rows) {
        const Section section = CutSolid(row.solid, {15, row.tilt}, row.height);
        EXPECT_EQ(section.name, row.name) << row.what;
        EXPECT_EQ(section.sides, row.sides) << row.what;
    }
    // The sphere's circle has the radius sqrt(0.7^2 - h^2) everywhere round.
    const Section circle = CutSolid(SphereSolid(), {15, 37}, 0.5);
    ASSERT_GT(circle.outline.size(), 200u);
    double cx = 0, cz = 0;
    for (const Vec3& p : circle.outline) cx += p.x, cz += p.z;
    cx /= static_cast<double>(circle.outline.size());
    cz /= static_cast<double>(circle.outline.size());
    for (const Vec3& p : circle.outline)
        EXPECT_NEAR(std::hypot(p.x - cx, p.z - cz), std::sqrt(0.49 - 0.25), 1e-6);
}

// The turn the viewer cuts at for a stored pointer position: a degree of turn a pixel right of
// 320, half a degree of tilt a pixel below 320, and the plane's lean of 30 degrees.
Turn AtPointer(double x, double y) {
    return {x - 320, (y - 320) * 0.5 - 30};
}

// The names follow the picture. The first two planes cut a polygon with a side far shorter than
// a pixel, which the screen shows as a corner; the sphere's tangent planes touch it at a point;
// the thin slices of the cylinder and the cone, and the cone just under its apex, are real
// sections small enough to slip between the points of a coarse search.
TEST(Section, NamesFollowWhatTheScreenShows) {
    const Solid octahedron = RegularSolid(3, RegularScale(3));
    const struct {
        const char* what;
        Solid solid;
        Turn turn;
        double height;
        SectionName name;
    } rows[] = {
        {"cube, a triangle with a corner cut by a hair", CubeSolid(1.0), AtPointer(195, 184), 0.62,
         SectionName::Triangle},
        {"octahedron, a pentagon with a hair of a sixth side", octahedron, AtPointer(495, 84), -0.04,
         SectionName::Pentagon},
        {"sphere, the tangent plane at its top", SphereSolid(), AtPointer(320, 240), 0.70, SectionName::None},
        {"sphere, the tangent plane at its bottom", SphereSolid(), AtPointer(320, 240), -0.70, SectionName::None},
        {"sphere, a hair under its top", SphereSolid(), AtPointer(320, 240), 0.6999, SectionName::Circle},
        {"cylinder on its side, a sliver along it", CylinderSolid(), {0, 90}, 0.4999, SectionName::Rectangle},
        {"cylinder on its side, touching it", CylinderSolid(), {0, 90}, 0.5, SectionName::None},
        {"cone upright, just under the apex", ConeSolid(), {0, 0}, 0.6995, SectionName::Circle},
        {"cone upright, at the apex", ConeSolid(), {0, 0}, 0.7, SectionName::None},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const Section section = CutSolid(row.solid, row.turn, row.height);
        EXPECT_EQ(section.name, row.name);
        EXPECT_EQ(section.outline.empty(), row.name == SectionName::None);
    }
}

// The number of sides a name says.
int SidesOfName(SectionName name) {
    switch (name) {
    case SectionName::Triangle:
    case SectionName::RegularTriangle: return 3;
    case SectionName::Square:
    case SectionName::Rectangle:
    case SectionName::Rhombus:
    case SectionName::Parallelogram:
    case SectionName::Trapezoid:
    case SectionName::Quadrilateral: return 4;
    case SectionName::Pentagon:
    case SectionName::RegularPentagon: return 5;
    case SectionName::Hexagon:
    case SectionName::RegularHexagon: return 6;
    case SectionName::Heptagon: return 7;
    case SectionName::Octagon:
    case SectionName::RegularOctagon: return 8;
    case SectionName::Nonagon: return 9;
    case SectionName::Decagon:
    case SectionName::RegularDecagon: return 10;
    default: return 0;
    }
}

// The section's true polygon, worked out here on its own: where the plane crosses the edges,
// in order round their centre, and how many of its sides are at least a pixel long.
int SidesLongerThanAPixel(const Solid& solid, Turn turn, double height) {
    std::vector<Vec3> points;
    for (const auto& [i, k] : solid.edges) {
        const Vec3 a = Turned(solid.vertices[static_cast<std::size_t>(i)], turn);
        const Vec3 b = Turned(solid.vertices[static_cast<std::size_t>(k)], turn);
        if ((a.y - height) * (b.y - height) >= 0) continue;
        const double t = (a.y - height) / (a.y - b.y);
        points.push_back({a.x + (b.x - a.x) * t, height, a.z + (b.z - a.z) * t});
    }
    if (points.size() < 3) return 0;
    double cx = 0, cz = 0;
    for (const Vec3& p : points) cx += p.x, cz += p.z;
    cx /= static_cast<double>(points.size()), cz /= static_cast<double>(points.size());
    std::sort(points.begin(), points.end(), [&](const Vec3& p, const Vec3& q) {
        return std::atan2(p.z - cz, p.x - cx) < std::atan2(q.z - cz, q.x - cx);
    });
    int sides = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& p = points[i];
        const Vec3& q = points[(i + 1) % points.size()];
        sides += std::hypot(q.x - p.x, q.z - p.z) >= kPixelUnits;
    }
    return sides >= 3 ? sides : 0;
}

// Over a sampled sweep of turns, tilts and heights of every polyhedron, the name's side count
// is the count of the sides at least a pixel long.
TEST(Section, TheNamesSideCountIsTheSidesAPixelLong) {
    std::vector<Solid> solids{CubeSolid(1.0), RegularSolid(1, 1.0)};
    for (int p = 1; p <= 5; ++p) solids.push_back(RegularSolid(p, RegularScale(p)));
    int sections = 0;
    for (std::size_t s = 0; s < solids.size(); ++s)
        for (double turn = -178.3; turn < 180; turn += 23.7)
            for (double tilt = -171.1; tilt < 180; tilt += 19.3)
                for (double height = -0.93; height < 1.0; height += 0.0617) {
                    const Turn at{turn, tilt};
                    const Section section = CutSolid(solids[s], at, height);
                    const int expected = SidesLongerThanAPixel(solids[s], at, height);
                    // Past ten sides the name is a plain «многоугольник».
                    const int named = section.name == SectionName::Polygon ? std::max(expected, 11)
                                                                           : SidesOfName(section.name);
                    ASSERT_EQ(named, expected)
                        << "solid " << s << ", turn " << turn << ", tilt " << tilt << ", height " << height;
                    sections += expected > 0;
                }
    EXPECT_GT(sections, 10000) << "the sweep met many sections";
}

}  // namespace
