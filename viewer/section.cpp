// The section of a turned solid by the view's horizontal plane. A polyhedron's section is the
// polygon of the points where the plane crosses its edges, exact, with sides under a pixel
// merged; a solid of revolution's is its boundary found along many rays from its deepest
// point, fine enough to look smooth on a large screen, and named from the plane's angle to the
// axis rather than from the samples.
#include "viewer/section.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/cp1251.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kSameFraction = 0.03;    // sides this close to each other count as equal
constexpr double kAngleTolerance = 2.0;   // degrees: angles this close count as equal
constexpr double kAxisTolerance = 0.5;    // degrees: the plane square to or along the axis
constexpr double kTouch = 1e-9;           // units: a plane this close to a corner meets it
constexpr int kCurveSamples = 360;        // points of a curved outline
constexpr int kGoldenSteps = 64;          // golden-section steps: the search range shrinks 0.618 a step

Vec3 Minus(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double Length(Vec3 a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

// The inverse of Turned, its sines and cosines worked out once: a point of the view in the
// solid's own frame. A curved section asks it some twenty thousand times.
struct Unturn {
    double cosTilt, sinTilt, cosTurn, sinTurn;
    explicit Unturn(Turn turn)
        : cosTilt(std::cos(-turn.tiltDegrees * kDegree)), sinTilt(std::sin(-turn.tiltDegrees * kDegree)),
          cosTurn(std::cos(-turn.turnDegrees * kDegree)), sinTurn(std::sin(-turn.turnDegrees * kDegree)) {}
    Vec3 operator()(Vec3 p) const {
        const Vec3 q{p.x, p.y * cosTilt - p.z * sinTilt, p.y * sinTilt + p.z * cosTilt};
        return {q.x * cosTurn + q.z * sinTurn, q.y, -q.x * sinTurn + q.z * cosTurn};
    }
};

bool Inside(const Solid& solid, Vec3 p) {
    const double r2 = p.x * p.x + p.z * p.z;
    switch (solid.kind) {
    case SolidKind::Cylinder:
        return p.y >= solid.bottom && p.y <= solid.top && r2 <= solid.radius * solid.radius;
    case SolidKind::Cone: {
        if (p.y < solid.bottom || p.y > solid.top) return false;
        const double r = solid.radius * (solid.top - p.y) / (solid.top - solid.bottom);
        return r2 <= r * r;
    }
    case SolidKind::Sphere: return r2 + p.y * p.y <= solid.radius * solid.radius;
    default: return false;
    }
}

// Corners in order round their centre, as seen from above; near-equal corners merged and
// corners on a straight run dropped, so that only true corners remain.
std::vector<Vec3> ConvexOutline(std::vector<Vec3> points) {
    if (points.empty()) return points;
    double cx = 0, cz = 0;
    for (const Vec3& p : points) cx += p.x, cz += p.z;
    cx /= static_cast<double>(points.size());
    cz /= static_cast<double>(points.size());
    std::sort(points.begin(), points.end(), [&](const Vec3& a, const Vec3& b) {
        return std::atan2(a.z - cz, a.x - cx) < std::atan2(b.z - cz, b.x - cx);
    });
    std::vector<Vec3> merged;
    for (const Vec3& p : points)
        if (merged.empty() || Length(Minus(p, merged.back())) > 1e-7) merged.push_back(p);
    while (merged.size() > 1 && Length(Minus(merged.front(), merged.back())) <= 1e-7) merged.pop_back();
    // Drop a corner that lies on the line of its neighbours.
    bool dropped = true;
    while (dropped && merged.size() >= 3) {
        dropped = false;
        for (std::size_t i = 0; i < merged.size(); ++i) {
            const Vec3& a = merged[(i + merged.size() - 1) % merged.size()];
            const Vec3& b = merged[i];
            const Vec3& c = merged[(i + 1) % merged.size()];
            const double cross = (b.x - a.x) * (c.z - b.z) - (b.z - a.z) * (c.x - b.x);
            const double scale = Length(Minus(b, a)) * Length(Minus(c, b));
            if (std::abs(cross) <= 1e-9 * std::max(scale, 1e-12)) {
                merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
                break;
            }
        }
    }
    return merged;
}

// Every run of sides shorter than a pixel merged into one corner, the mean of the run's
// corners, so that the polygon keeps exactly the sides the pupil can see; nothing is left
// when no side is that long.
void MergeShortSides(std::vector<Vec3>& corners) {
    const std::size_t n = corners.size();
    const auto longSide = [&](std::size_t i) { return Length(Minus(corners[(i + 1) % n], corners[i])) >= kPixelUnits; };
    std::size_t start = 0;
    while (start < n && !longSide((start + n - 1) % n)) ++start;
    if (start == n) {
        corners.clear();
        return;
    }
    std::vector<Vec3> merged;
    for (std::size_t k = 0; k < n;) {
        Vec3 sum{0, 0, 0};
        int count = 0;
        std::size_t i = (start + k) % n;
        for (;;) {
            sum = {sum.x + corners[i].x, sum.y + corners[i].y, sum.z + corners[i].z};
            ++count, ++k;
            if (longSide(i) || k == n) break;
            i = (i + 1) % n;
        }
        merged.push_back({sum.x / count, sum.y / count, sum.z / count});
    }
    corners = merged;
}

Section CutPolyhedron(const Solid& solid, Turn turn, double height) {
    std::vector<Vec3> seen;
    seen.reserve(solid.vertices.size());
    for (const Vec3& v : solid.vertices) seen.push_back(Turned(v, turn));
    std::vector<Vec3> points;
    for (const auto& [i, j] : solid.edges) {
        const Vec3 a = seen[static_cast<std::size_t>(i)], b = seen[static_cast<std::size_t>(j)];
        const double da = a.y - height, db = b.y - height;
        if (std::abs(da) <= kTouch) points.push_back({a.x, height, a.z});
        if (std::abs(db) <= kTouch) points.push_back({b.x, height, b.z});
        if ((da < -kTouch && db > kTouch) || (da > kTouch && db < -kTouch)) {
            const double t = da / (da - db);
            points.push_back({a.x + (b.x - a.x) * t, height, a.z + (b.z - a.z) * t});
        }
    }
    Section section;
    section.outline = ConvexOutline(points);
    MergeShortSides(section.outline);
    if (section.outline.size() < 3) return Section{};
    section.sides = static_cast<int>(section.outline.size());
    section.name = PolygonName(section.outline);
    return section;
}

// How deep a point of the solid's frame lies inside it: the distance to the nearest surface
// (for the cone, the distance along the radius scaled to the slant), negative outside. It is
// concave in p, being the least of concave functions, so along a plane it has one summit.
double Depth(const Solid& solid, Vec3 p) {
    const double r = std::hypot(p.x, p.z);
    switch (solid.kind) {
    case SolidKind::Cylinder:
        return std::min({p.y - solid.bottom, solid.top - p.y, solid.radius - r});
    case SolidKind::Cone: {
        const double height = solid.top - solid.bottom;
        const double slant = std::hypot(height, solid.radius);
        const double across = (solid.radius * (solid.top - p.y) / height - r) * height / slant;
        return std::min(p.y - solid.bottom, across);
    }
    case SolidKind::Sphere: return solid.radius - Length(p);
    default: return -1;
    }
}

// The summit of a one-humped function over [low, high], by golden-section search.
template <typename F>
double Summit(F f, double low, double high) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = low, b = high;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double fc = f(c), fd = f(d);
    for (int i = 0; i < kGoldenSteps; ++i) {
        if (fc < fd) {
            a = c, c = d, fc = fd;
            d = a + ratio * (b - a), fd = f(d);
        } else {
            b = d, d = c, fd = fc;
            c = b - ratio * (b - a), fc = f(c);
        }
    }
    return (a + b) / 2;
}

// The boundary along rays from the section's deepest point; nothing when no point of the plane
// lies inside (the plane misses the solid or only touches it: a tangent plane, the apex).
std::vector<Vec3> SampleCurve(const Solid& solid, Turn turn, double height) {
    const Unturn Unturned(turn);
    const double reach = solid.reach;
    const auto depth = [&](double x, double z) { return Depth(solid, Unturned({x, height, z})); };
    const auto deepestAt = [&](double x) {
        return depth(x, Summit([&](double z) { return depth(x, z); }, -reach, reach));
    };
    const double cx = Summit(deepestAt, -reach, reach);
    const double cz = Summit([&](double z) { return depth(cx, z); }, -reach, reach);
    if (depth(cx, cz) <= kTouch) return {};
    std::vector<Vec3> outline;
    outline.reserve(kCurveSamples);
    for (int n = 0; n < kCurveSamples; ++n) {
        const double a = 2 * kPi * n / kCurveSamples, dx = std::cos(a), dz = std::sin(a);
        double in = 0, out = 2 * reach;
        for (int step = 0; step < 48; ++step) {
            const double mid = (in + out) / 2;
            (Inside(solid, Unturned({cx + dx * mid, height, cz + dz * mid})) ? in : out) = mid;
        }
        outline.push_back({cx + dx * in, height, cz + dz * in});
    }
    return outline;
}

// Whether the plane n.p = d crosses the disk of the given radius at height y of the axis.
bool CrossesDisk(Vec3 n, double d, double y, double radius) {
    const double across = std::hypot(n.x, n.z);
    if (across < 1e-12) return false;
    return std::abs(d - n.y * y) / across < radius;
}

SectionName CurveName(const Solid& solid, Turn turn, double height) {
    if (solid.kind == SolidKind::Sphere) return SectionName::Circle;
    // The plane in the solid's frame: normal n, n.p = height.
    const Vec3 n = Unturn(turn)({0, 1, 0});
    const double angleToAxis = std::asin(std::min(1.0, std::abs(n.y))) / kDegree;  // 90: square to it
    if (90.0 - angleToAxis <= kAxisTolerance) return SectionName::Circle;
    const bool base = CrossesDisk(n, height, solid.bottom, solid.radius);
    if (solid.kind == SolidKind::Cylinder) {
        if (angleToAxis <= kAxisTolerance) return SectionName::Rectangle;
        return base || CrossesDisk(n, height, solid.top, solid.radius) ? SectionName::EllipsePart
                                                                       : SectionName::Ellipse;
    }
    // The cone: the plane's angle to the axis against the generator's.
    const double generator = std::atan(solid.radius / (solid.top - solid.bottom)) / kDegree;
    const double apexDistance = std::abs(n.y * solid.top - height);
    if (angleToAxis < generator - kAxisTolerance && apexDistance <= 1e-3) return SectionName::Triangle;
    if (angleToAxis > generator + kAxisTolerance) return base ? SectionName::EllipsePart : SectionName::Ellipse;
    if (angleToAxis >= generator - kAxisTolerance) return SectionName::ParabolaSegment;
    return SectionName::HyperbolaSegment;
}

Section CutRevolution(const Solid& solid, Turn turn, double height) {
    Section section;
    section.outline = SampleCurve(solid, turn, height);
    if (section.outline.empty()) return section;
    section.name = CurveName(solid, turn, height);
    // The straight-sided sections: the cylinder's along its axis, the cone's through its apex.
    if (section.name == SectionName::Rectangle) section.sides = 4;
    if (section.name == SectionName::Triangle) section.sides = 3;
    return section;
}

double Angle(Vec3 a, Vec3 b, Vec3 c) {  // at b, degrees
    const double ux = a.x - b.x, uz = a.z - b.z, vx = c.x - b.x, vz = c.z - b.z;
    const double cosine = (ux * vx + uz * vz) / (std::hypot(ux, uz) * std::hypot(vx, vz));
    return std::acos(std::clamp(cosine, -1.0, 1.0)) / kDegree;
}

bool Parallel(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {  // ab and cd
    const double ux = b.x - a.x, uz = b.z - a.z, vx = d.x - c.x, vz = d.z - c.z;
    const double sine = (ux * vz - uz * vx) / (std::hypot(ux, uz) * std::hypot(vx, vz));
    return std::abs(sine) <= std::sin(kAngleTolerance * kDegree);
}

constexpr auto kLabels = std::to_array<std::string_view>({
    "",
    "Сечение: треугольник",
    "Сечение: правильный треугольник",
    "Сечение: квадрат",
    "Сечение: прямоугольник",
    "Сечение: ромб",
    "Сечение: параллелограмм",
    "Сечение: трапеция",
    "Сечение: четырёхугольник",
    "Сечение: пятиугольник",
    "Сечение: правильный пятиугольник",
    "Сечение: шестиугольник",
    "Сечение: правильный шестиугольник",
    "Сечение: семиугольник",
    "Сечение: восьмиугольник",
    "Сечение: правильный восьмиугольник",
    "Сечение: девятиугольник",
    "Сечение: десятиугольник",
    "Сечение: правильный десятиугольник",
    "Сечение: многоугольник",
    "Сечение: круг",
    "Сечение: эллипс",
    "Сечение: часть эллипса",
    "Сечение: сегмент параболы",
    "Сечение: сегмент гиперболы",
});
static_assert(kLabels.size() == static_cast<std::size_t>(SectionName::HyperbolaSegment) + 1);

// The labels in Windows-1251, converted once.
struct LabelTable {
    std::array<FixedText<40>, kLabels.size()> texts;
    LabelTable() {
        for (std::size_t i = 0; i < kLabels.size(); ++i) Utf8ToCp1251(kLabels[i], texts[i]);
    }
};

}  // namespace

Vec3 Turned(Vec3 p, Turn turn) {
    const double t = turn.turnDegrees * kDegree, s = turn.tiltDegrees * kDegree;
    const Vec3 q{p.x * std::cos(t) + p.z * std::sin(t), p.y, -p.x * std::sin(t) + p.z * std::cos(t)};
    return {q.x, q.y * std::cos(s) - q.z * std::sin(s), q.y * std::sin(s) + q.z * std::cos(s)};
}

Extent SolidExtent(const Solid& solid, Turn turn) {
    if (solid.kind == SolidKind::Polyhedron) {
        Extent e{1e9, -1e9};
        for (const Vec3& v : solid.vertices) {
            const double y = Turned(v, turn).y;
            e.low = std::min(e.low, y), e.high = std::max(e.high, y);
        }
        return solid.vertices.empty() ? Extent{0, 0} : e;
    }
    if (solid.kind == SolidKind::Sphere) return {-solid.radius, solid.radius};
    if (solid.kind == SolidKind::None) return {0, 0};
    // The plane's normal in the solid's frame; a rim of radius R at height y reaches n.y y plus
    // or minus R times the normal's part across the axis.
    const Vec3 n = Unturn(turn)({0, 1, 0});
    const double across = solid.radius * std::hypot(n.x, n.z);
    const double base = n.y * solid.bottom;
    if (solid.kind == SolidKind::Cone) {
        const double apex = n.y * solid.top;
        return {std::min(apex, base - across), std::max(apex, base + across)};
    }
    const double top = n.y * solid.top;
    return {std::min(base, top) - across, std::max(base, top) + across};
}

Solid CubeSolid(double edge) {
    Solid cube;
    cube.kind = SolidKind::Polyhedron;
    const double h = edge / 2;
    for (int i = 0; i < 8; ++i) cube.vertices.push_back({i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h});
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if ((i & bit) == 0) cube.edges.emplace_back(i, i | bit);
    cube.reach = h * std::sqrt(3.0);
    return cube;
}

Solid CylinderSolid() {
    Solid s;
    s.kind = SolidKind::Cylinder;
    s.radius = kRevolutionRadius, s.bottom = -kCylinderHeight / 2, s.top = kCylinderHeight / 2;
    s.reach = std::hypot(kRevolutionRadius, kCylinderHeight / 2);
    return s;
}

Solid ConeSolid() {
    Solid s;
    s.kind = SolidKind::Cone;
    s.radius = kRevolutionRadius, s.bottom = kConeBase, s.top = kConeBase + kConeHeight;
    s.reach = 0.71;  // the rim's 0.707, a little more
    return s;
}

Solid SphereSolid() {
    Solid s;
    s.kind = SolidKind::Sphere;
    s.radius = kSphereRadius;
    s.reach = kSphereRadius;
    return s;
}

double RegularGlutRadius(int number) {
    return number == 2 || number == 4 ? std::sqrt(3.0) : 1.0;
}

Solid RegularSolid(int number, double scale) {
    Solid s;
    s.kind = SolidKind::Polyhedron;
    std::vector<Vec3>& v = s.vertices;
    const double phi = (1 + std::sqrt(5.0)) / 2;
    switch (number) {
    case 1: {
        const double r2 = std::sqrt(8.0) / 3, r3 = std::sqrt(2.0) / 3, r4 = std::sqrt(6.0) / 3;
        v = {{1, 0, 0}, {-1.0 / 3, r2, 0}, {-1.0 / 3, -r3, r4}, {-1.0 / 3, -r3, -r4}};
        break;
    }
    case 2:
        for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
        break;
    case 3: v = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}; break;
    case 4:
        for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
        for (int a : {-1, 1})
            for (int b : {-1, 1}) {
                v.push_back({0, a * phi, b / phi});
                v.push_back({a / phi, 0, b * phi});
                v.push_back({a * phi, b / phi, 0});
            }
        break;
    case 5: {
        // A corner on each end of the x axis, two rings of five between them.
        const double x = 1 / std::sqrt(5.0), r = 2 / std::sqrt(5.0);
        v = {{1, 0, 0}, {-1, 0, 0}};
        for (int k = 0; k < 5; ++k) {
            v.push_back({x, r * std::cos(2 * kPi * k / 5), r * std::sin(2 * kPi * k / 5)});
            v.push_back({-x, r * std::cos(2 * kPi * k / 5 + kPi / 5), r * std::sin(2 * kPi * k / 5 + kPi / 5)});
        }
        break;
    }
    default: return Solid{};
    }
    for (Vec3& p : v) p = {p.x * scale, p.y * scale, p.z * scale};
    double shortest = 1e9;
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t k = i + 1; k < v.size(); ++k) shortest = std::min(shortest, Length(Minus(v[i], v[k])));
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t k = i + 1; k < v.size(); ++k)
            if (Length(Minus(v[i], v[k])) <= shortest * (1 + 1e-6))
                s.edges.emplace_back(static_cast<int>(i), static_cast<int>(k));
    s.reach = RegularGlutRadius(number) * scale;
    return s;
}

Section CutSolid(const Solid& solid, Turn turn, double height) {
    switch (solid.kind) {
    case SolidKind::Polyhedron: return CutPolyhedron(solid, turn, height);
    case SolidKind::Cylinder:
    case SolidKind::Cone:
    case SolidKind::Sphere: return CutRevolution(solid, turn, height);
    default: return Section{};
    }
}

SectionName SidesName(int sides) {
    switch (sides) {
    case 3: return SectionName::Triangle;
    case 4: return SectionName::Quadrilateral;
    case 5: return SectionName::Pentagon;
    case 6: return SectionName::Hexagon;
    case 7: return SectionName::Heptagon;
    case 8: return SectionName::Octagon;
    case 9: return SectionName::Nonagon;
    case 10: return SectionName::Decagon;
    default: return sides > 10 ? SectionName::Polygon : SectionName::None;
    }
}

SectionName PolygonName(const std::vector<Vec3>& corners) {
    const int n = static_cast<int>(corners.size());
    const SectionName plain = SidesName(n);
    if (n < 3) return plain;
    std::vector<double> sides, angles;
    for (int i = 0; i < n; ++i) {
        const Vec3& a = corners[static_cast<std::size_t>((i + n - 1) % n)];
        const Vec3& b = corners[static_cast<std::size_t>(i)];
        const Vec3& c = corners[static_cast<std::size_t>((i + 1) % n)];
        sides.push_back(std::hypot(c.x - b.x, c.z - b.z));
        angles.push_back(Angle(a, b, c));
    }
    const auto [shortest, longest] = std::minmax_element(sides.begin(), sides.end());
    const bool equalSides = *longest - *shortest <= kSameFraction * *longest;
    const double regularAngle = 180.0 * (n - 2) / n;
    const bool equalAngles = std::all_of(angles.begin(), angles.end(), [&](double a) {
        return std::abs(a - regularAngle) <= kAngleTolerance;
    });
    if (n == 4) {
        const auto& c = corners;
        if (equalAngles) return equalSides ? SectionName::Square : SectionName::Rectangle;
        const bool p1 = Parallel(c[0], c[1], c[3], c[2]), p2 = Parallel(c[1], c[2], c[0], c[3]);
        if (equalSides) return SectionName::Rhombus;
        if (p1 && p2) return SectionName::Parallelogram;
        if (p1 || p2) return SectionName::Trapezoid;
        return SectionName::Quadrilateral;
    }
    if (!(equalSides && equalAngles)) return plain;
    switch (n) {
    case 3: return SectionName::RegularTriangle;
    case 5: return SectionName::RegularPentagon;
    case 6: return SectionName::RegularHexagon;
    case 8: return SectionName::RegularOctagon;
    case 10: return SectionName::RegularDecagon;
    default: return plain;
    }
}

std::string_view SectionLabel(SectionName name) {
    static const LabelTable table;
    return table.texts[static_cast<std::size_t>(name)].View();
}
