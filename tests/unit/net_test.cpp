// The nets as data: each polyhedron's flat net lies in one plane without two faces overlapping,
// every face keeps its shape while it turns, the fold back is the solid; the cylinder's
// rectangle and the cone's sector have the true lengths; the sphere has none; the unfolding
// takes a second of frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "state/app_state.h"
#include "viewer/net.h"
#include "viewer/viewer_solid.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Minus(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

struct NamedSolid {
    std::string name;
    Solid solid;
    std::size_t faces;
};

std::vector<NamedSolid> Polyhedra() {
    std::vector<NamedSolid> all{{"cube", ViewerSolid(3, 1), 6}, {"tetrahedron", ViewerSolid(4, 1), 4}};
    const std::size_t faces[] = {4, 6, 8, 12, 20};
    for (int p = 1; p <= 5; ++p)
        all.push_back({"regular " + std::to_string(p), ViewerSolid(5, p), faces[p - 1]});
    return all;
}

// The plane of the first three corners of the net: a point and its unit normal.
std::pair<Vec3, Vec3> PlaneOf(const std::vector<NetPiece>& pieces) {
    const std::vector<Vec3>& c = pieces.front().outline;
    Vec3 n = Cross(Minus(c[1], c[0]), Minus(c[2], c[0]));
    const double length = std::sqrt(Dot(n, n));
    return {c[0], {n.x / length, n.y / length, n.z / length}};
}

// Whether an in-plane point lies strictly inside a convex polygon (corners in order, either way).
bool StrictlyInside(const std::vector<Vec3>& polygon, Vec3 p, Vec3 normal) {
    int sign = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double side = Dot(Cross(Minus(b, a), Minus(p, a)), normal);
        if (std::abs(side) < 1e-9) return false;
        const int s = side > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// The flat net lies in one plane, and a fine grid of points over it meets no point inside two
// faces at once: the faces touch along their shared edges and nowhere overlap.
TEST(Net, EachPolyhedronsFlatNetLiesInOnePlaneWithoutOverlaps) {
    for (const NamedSolid& named : Polyhedra()) {
        SCOPED_TRACE(named.name);
        const std::vector<NetPiece> net = UnfoldedNet(named.solid, 1.0);
        ASSERT_EQ(net.size(), named.faces);
        const auto [origin, normal] = PlaneOf(net);
        for (const NetPiece& piece : net)
            for (const Vec3& p : piece.outline) ASSERT_NEAR(Dot(Minus(p, origin), normal), 0.0, 1e-9);
        // Two directions in the plane, and the net's extent along them.
        const Vec3 u0 = Minus(net.front().outline[1], net.front().outline[0]);
        const double lu = std::sqrt(Dot(u0, u0));
        const Vec3 u{u0.x / lu, u0.y / lu, u0.z / lu}, v = Cross(normal, u);
        double uMin = 1e9, uMax = -1e9, vMin = 1e9, vMax = -1e9;
        for (const NetPiece& piece : net)
            for (const Vec3& p : piece.outline) {
                const Vec3 d = Minus(p, origin);
                uMin = std::min(uMin, Dot(d, u)), uMax = std::max(uMax, Dot(d, u));
                vMin = std::min(vMin, Dot(d, v)), vMax = std::max(vMax, Dot(d, v));
            }
        int covered = 0, twice = 0;
        constexpr int kGrid = 240;
        for (int i = 0; i <= kGrid; ++i)
            for (int k = 0; k <= kGrid; ++k) {
                const double a = uMin + (uMax - uMin) * (i + 0.37) / kGrid, b = vMin + (vMax - vMin) * (k + 0.61) / kGrid;
                const Vec3 p{origin.x + u.x * a + v.x * b, origin.y + u.y * a + v.y * b, origin.z + u.z * a + v.z * b};
                int inside = 0;
                for (const NetPiece& piece : net) inside += StrictlyInside(piece.outline, p, normal);
                covered += inside > 0;
                twice += inside > 1;
            }
        EXPECT_GT(covered, 1000);
        EXPECT_EQ(twice, 0);
    }
}

// The cube's net is the cross: four faces in a row, one on each side of the second.
TEST(Net, TheCubesNetIsTheCross) {
    const std::vector<NetPiece> net = UnfoldedNet(ViewerSolid(3, 1), 1.0);
    std::vector<double> xs, zs;
    for (const NetPiece& piece : net) {
        for (const Vec3& p : piece.outline) {
            EXPECT_NEAR(p.y, -0.5, 1e-9) << "in the plane of the bottom face";
            xs.push_back(p.x), zs.push_back(p.z);
        }
    }
    const double width = *std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end());
    const double depth = *std::max_element(zs.begin(), zs.end()) - *std::min_element(zs.begin(), zs.end());
    EXPECT_NEAR(std::min(width, depth), 3.0, 1e-9);
    EXPECT_NEAR(std::max(width, depth), 4.0, 1e-9);
}

// Turning about its edge, every face keeps its sides and diagonals and stays flat; at phase 0
// each face lies on the solid, its corners the solid's own.
TEST(Net, FacesKeepTheirShapeWhileTheyTurnAndTheFoldBackIsTheSolid) {
    for (const NamedSolid& named : Polyhedra()) {
        SCOPED_TRACE(named.name);
        const std::vector<NetPiece> rest = UnfoldedNet(named.solid, 0.0);
        std::size_t cornersMet = 0;
        for (const NetPiece& piece : rest)
            for (const Vec3& p : piece.outline) {
                double nearest = 1e9;
                for (const Vec3& v : named.solid.vertices) nearest = std::min(nearest, Distance(p, v));
                EXPECT_LT(nearest, 1e-12);
                ++cornersMet;
            }
        EXPECT_EQ(cornersMet, named.solid.edges.size() * 2) << "each edge bounds two faces";
        for (const double phase : {0.2, 0.5, 0.77, 1.0}) {
            SCOPED_TRACE(testing::Message() << "phase " << phase);
            const std::vector<NetPiece> moved = UnfoldedNet(named.solid, phase);
            ASSERT_EQ(moved.size(), rest.size());
            for (std::size_t f = 0; f < rest.size(); ++f) {
                const std::vector<Vec3>& a = rest[f].outline;
                const std::vector<Vec3>& b = moved[f].outline;
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t i = 0; i < a.size(); ++i)
                    for (std::size_t k = i + 1; k < a.size(); ++k)
                        ASSERT_NEAR(Distance(b[i], b[k]), Distance(a[i], a[k]), 1e-9);
                const Vec3 n = Cross(Minus(b[1], b[0]), Minus(b[2], b[0]));
                for (const Vec3& p : b) ASSERT_NEAR(Dot(Minus(p, b[0]), n), 0.0, 1e-9);
            }
        }
    }
}

double SpanAlong(const std::vector<Vec3>& points, double Vec3::*axis) {
    double low = 1e9, high = -1e9;
    for (const Vec3& p : points) low = std::min(low, p.*axis), high = std::max(high, p.*axis);
    return high - low;
}

// The rim points' distance from their middle, least and greatest.
std::pair<double, double> RimRadius(const std::vector<Vec3>& rim) {
    Vec3 mid{0, 0, 0};
    for (const Vec3& p : rim) mid = {mid.x + p.x, mid.y + p.y, mid.z + p.z};
    const double n = static_cast<double>(rim.size());
    mid = {mid.x / n, mid.y / n, mid.z / n};
    double low = 1e9, high = 0;
    for (const Vec3& p : rim) low = std::min(low, Distance(p, mid)), high = std::max(high, Distance(p, mid));
    return {low, high};
}

// The cylinder of radius 0.5 and height 1: flat, its side is the rectangle 2πR x h in the plane
// z = R that touches it in front, its caps two discs of radius R touching the rectangle's long
// sides; folded back, the side lies on the cylinder and the caps on its ends.
TEST(Net, TheCylindersNetIsARectangleOfTheRimsLengthAndTwoDiscs) {
    const Solid cylinder = ViewerSolid(6, 1);
    const double R = 0.5, h = 1.0;
    const std::vector<NetPiece> flat = UnfoldedNet(cylinder, 1.0);
    ASSERT_EQ(flat.size(), 3u);
    for (const NetPiece& piece : flat)
        for (const Vec3& p : piece.outline) EXPECT_NEAR(p.z, R, 1e-9);
    EXPECT_NEAR(SpanAlong(flat[0].outline, &Vec3::x), 2 * kPi * R, 1e-9);
    EXPECT_NEAR(SpanAlong(flat[0].outline, &Vec3::y), h, 1e-9);
    for (std::size_t d = 1; d <= 2; ++d) {
        const auto [low, high] = RimRadius(flat[d].outline);
        EXPECT_NEAR(low, R, 1e-9);
        EXPECT_NEAR(high, R, 1e-9);
    }
    std::vector<Vec3> all;
    for (const NetPiece& piece : flat) all.insert(all.end(), piece.outline.begin(), piece.outline.end());
    EXPECT_NEAR(SpanAlong(all, &Vec3::y), h + 4 * R, 1e-9) << "the discs stand on the rectangle's top and bottom";
    EXPECT_NEAR(SpanAlong(all, &Vec3::x), 2 * kPi * R, 1e-9) << "within its width";

    for (const NetPiece& piece : UnfoldedNet(cylinder, 0.0))
        for (const Vec3& p : piece.outline) {
            const bool onCap = std::abs(std::abs(p.y) - h / 2) < 1e-9;
            EXPECT_TRUE(onCap) << p.y;
            EXPECT_NEAR(std::hypot(p.x, p.z), R, 1e-9);
        }
}

// The cone of base radius 0.5 and height 1.2 has the slant 1.3: flat, its side is a sector of
// radius 1.3 and angle 360 * 0.5 / 1.3 degrees about the apex, in one plane with the base disc
// of radius 0.5; folded back, the side lies on the cone.
TEST(Net, TheConesNetIsASectorOfTheTrueAngleAndADisc) {
    const Solid cone = ViewerSolid(7, 1);
    const double R = 0.5, l = 1.3;
    const Vec3 apex{0, 0.7, 0};
    const std::vector<NetPiece> flat = UnfoldedNet(cone, 1.0);
    ASSERT_EQ(flat.size(), 2u);
    const std::vector<Vec3>& sector = flat[0].outline;
    EXPECT_LT(Distance(sector.front(), apex), 1e-12) << "the outline starts at the apex";
    for (std::size_t i = 1; i < sector.size(); ++i) EXPECT_NEAR(Distance(sector[i], apex), l, 1e-9);
    const Vec3 first = Minus(sector[1], apex), last = Minus(sector.back(), apex);
    const double angle = std::acos(Dot(first, last) / (l * l)) * 180 / kPi;
    EXPECT_NEAR(angle, 360 * R / l, 1e-6);
    const auto [origin, normal] = PlaneOf(flat);
    for (const NetPiece& piece : flat)
        for (const Vec3& p : piece.outline) EXPECT_NEAR(Dot(Minus(p, origin), normal), 0.0, 1e-9);
    const auto [low, high] = RimRadius(flat[1].outline);
    EXPECT_NEAR(low, R, 1e-9);
    EXPECT_NEAR(high, R, 1e-9);

    const std::vector<NetPiece> rest = UnfoldedNet(cone, 0.0);
    for (const Vec3& p : rest[0].outline)
        EXPECT_NEAR(std::hypot(p.x, p.z), R * (0.7 - p.y) / 1.2, 1e-9);
}

TEST(Net, TheSphereHasNone) {
    EXPECT_FALSE(HasNet(ViewerSolid(8, 1)));
    EXPECT_TRUE(UnfoldedNet(ViewerSolid(8, 1), 1.0).empty());
    for (const int figure : {3, 4, 5, 6, 7}) EXPECT_TRUE(HasNet(ViewerSolid(figure, 2))) << figure;
}

// Switched on, the net unfolds in 60 frames, a second; switched off midway it folds back from
// where it is.
TEST(Net, TheUnfoldingTakesASecondOfFrames) {
    app = AppState{};
    app.viewerNetOn = true;
    int frames = 0;
    while (NetMoving() && frames < 1000) StepNet(), ++frames;
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(app.viewerNetPhase, 1.0f);
    EXPECT_EQ(NetShownPhase(), 1.0);
    app.viewerNetOn = false;
    for (int i = 0; i < 30; ++i) StepNet();
    EXPECT_NEAR(app.viewerNetPhase, 0.5f, 1e-5);
    EXPECT_NEAR(NetShownPhase(), 0.5, 1e-5);
    app.viewerNetOn = true;
    StepNet();
    EXPECT_GT(app.viewerNetPhase, 0.5f) << "on again, it unfolds from there";
    app.viewerNetOn = false;
    frames = 0;
    while (NetMoving() && frames < 1000) StepNet(), ++frames;
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(app.viewerNetPhase, 0.0f);
}

}  // namespace
