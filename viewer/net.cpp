// The nets: the polyhedra unfolded face by face about a tree of shared edges, found once so
// that no two faces of the flat net overlap; the cylinder and the cone unrolled about their
// front generator. All in the solid's own frame.
#include "viewer/net.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "state/app_state.h"
#include "viewer/viewer_solid.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kOnPlane = 1e-7;   // units: a corner this close to a face's plane lies in it
constexpr double kOverlap = 1e-6;   // units: faces that overlap less than this only touch
constexpr int kRoundSlices = 64;    // pieces of a disc's rim and of a curved surface round
constexpr int kConeRings = 8;       // rows of the cone's surface from apex to base

Vec3 Add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Scale(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Norm(Vec3 a) { return std::sqrt(Dot(a, a)); }
Vec3 Unit(Vec3 a) { return Scale(a, 1 / Norm(a)); }

// A turn and a shift: p goes to m p + t.
struct Rigid {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
    Vec3 t{0, 0, 0};
    Vec3 operator()(Vec3 p) const {
        return {m[0] * p.x + m[1] * p.y + m[2] * p.z + t.x, m[3] * p.x + m[4] * p.y + m[5] * p.z + t.y,
                m[6] * p.x + m[7] * p.y + m[8] * p.z + t.z};
    }
};

// First b, then a.
Rigid Then(const Rigid& a, const Rigid& b) {
    Rigid r;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            double sum = 0;
            for (int j = 0; j < 3; ++j) sum += a.m[static_cast<std::size_t>(3 * i + j)] * b.m[static_cast<std::size_t>(3 * j + k)];
            r.m[static_cast<std::size_t>(3 * i + k)] = sum;
        }
    const Vec3 shifted = a(b.t);
    r.t = shifted;
    return r;
}

// The turn by angle (radians) about the line through `at` along the unit `axis`.
Rigid TurnAbout(Vec3 at, Vec3 axis, double angle) {
    const double c = std::cos(angle), s = std::sin(angle), v = 1 - c;
    const double x = axis.x, y = axis.y, z = axis.z;
    Rigid r;
    r.m = {c + x * x * v,     x * y * v - z * s, x * z * v + y * s,
           y * x * v + z * s, c + y * y * v,     y * z * v - x * s,
           z * x * v - y * s, z * y * v + x * s, c + z * z * v};
    Rigid turnOnly = r;
    turnOnly.t = {0, 0, 0};
    r.t = Sub(at, turnOnly(at));
    return r;
}

Vec3 FaceNormal(const Solid& solid, const std::vector<int>& face) {
    Vec3 n{0, 0, 0};
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vec3 a = solid.vertices[static_cast<std::size_t>(face[i])];
        const Vec3 b = solid.vertices[static_cast<std::size_t>(face[(i + 1) % face.size()])];
        n = Add(n, Cross(a, b));
    }
    return Unit(n);
}

// The polyhedron's unfolding: each face hangs from its parent by the edge (a, b) and turns
// about it by `fold` radians at the full phase; the root hangs from nothing.
struct Hinge {
    int parent = -1;
    int a = 0, b = 0;     // corner indices of the shared edge
    double fold = 0;      // radians
};

std::optional<std::pair<int, int>> SharedEdge(const std::vector<int>& f, const std::vector<int>& g) {
    for (std::size_t i = 0; i < f.size(); ++i) {
        const int a = f[i], b = f[(i + 1) % f.size()];
        for (std::size_t k = 0; k < g.size(); ++k)
            if (g[k] == b && g[(k + 1) % g.size()] == a) return std::pair{a, b};
    }
    return std::nullopt;
}

// The flat place of every face under the hinges, root first in the order given.
std::vector<Rigid> Placements(const Solid& solid, const std::vector<std::vector<int>>& faces,
                              const std::vector<Hinge>& hinges, const std::vector<int>& order, double phase) {
    std::vector<Rigid> placed(faces.size());
    for (const int f : order) {
        const Hinge& h = hinges[static_cast<std::size_t>(f)];
        if (h.parent < 0) continue;
        const Vec3 a = solid.vertices[static_cast<std::size_t>(h.a)], b = solid.vertices[static_cast<std::size_t>(h.b)];
        placed[static_cast<std::size_t>(f)] =
            Then(placed[static_cast<std::size_t>(h.parent)], TurnAbout(a, Unit(Sub(b, a)), h.fold * phase));
    }
    return placed;
}

// Whether two convex polygons of one plane (normal n) overlap by more than a touch: no side of
// either separates them.
bool Overlap(const std::vector<Vec3>& p, const std::vector<Vec3>& q, Vec3 n) {
    for (const std::vector<Vec3>* poly : {&p, &q})
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const Vec3 a = (*poly)[i], b = (*poly)[(i + 1) % poly->size()];
            const Vec3 out = Unit(Cross(Sub(b, a), n));
            double pMin = 1e9, pMax = -1e9, qMin = 1e9, qMax = -1e9;
            for (const Vec3& v : p) pMin = std::min(pMin, Dot(v, out)), pMax = std::max(pMax, Dot(v, out));
            for (const Vec3& v : q) qMin = std::min(qMin, Dot(v, out)), qMax = std::max(qMax, Dot(v, out));
            if (pMax <= qMin + kOverlap || qMax <= pMin + kOverlap) return false;
        }
    return true;
}

struct PolyNet {
    std::vector<std::vector<int>> faces;
    std::vector<Hinge> hinges;
    std::vector<int> order;  // the root, then every face after its parent
};

// A spanning tree of the faces from a root, breadth first or depth first, with the fold that
// lays each face into its parent's plane.
PolyNet TreeFrom(const Solid& solid, const std::vector<std::vector<int>>& faces, int root, bool breadthFirst) {
    PolyNet net{faces, std::vector<Hinge>(faces.size()), {}};
    std::vector<bool> reached(faces.size(), false);
    std::vector<int> pending{root};
    reached[static_cast<std::size_t>(root)] = true;
    while (!pending.empty()) {
        int f;
        if (breadthFirst) {
            f = pending.front();
            pending.erase(pending.begin());
        } else {
            f = pending.back();
            pending.pop_back();
        }
        net.order.push_back(f);
        for (std::size_t g = 0; g < faces.size(); ++g) {
            if (reached[g]) continue;
            const auto edge = SharedEdge(faces[static_cast<std::size_t>(f)], faces[g]);
            if (!edge) continue;
            reached[g] = true;
            Hinge& h = net.hinges[g];
            h.parent = f;
            // The edge as the child face runs it, so that a positive turn about it opens the solid.
            h.a = edge->second, h.b = edge->first;
            const Vec3 nc = FaceNormal(solid, faces[g]), np = FaceNormal(solid, faces[static_cast<std::size_t>(f)]);
            const double angle = std::acos(std::clamp(Dot(nc, np), -1.0, 1.0));
            const Vec3 a = solid.vertices[static_cast<std::size_t>(h.a)], b = solid.vertices[static_cast<std::size_t>(h.b)];
            const Rigid turned = TurnAbout({0, 0, 0}, Unit(Sub(b, a)), angle);
            h.fold = Dot(turned(nc), np) > 1 - 1e-9 ? angle : -angle;
            pending.push_back(static_cast<int>(g));
        }
    }
    return net;
}

bool FlatNetOverlaps(const Solid& solid, const PolyNet& net) {
    const std::vector<Rigid> placed = Placements(solid, net.faces, net.hinges, net.order, 1.0);
    std::vector<std::vector<Vec3>> flat;
    for (std::size_t f = 0; f < net.faces.size(); ++f) {
        std::vector<Vec3> corners;
        for (const int v : net.faces[f]) corners.push_back(placed[f](solid.vertices[static_cast<std::size_t>(v)]));
        flat.push_back(corners);
    }
    const Vec3 n = FaceNormal(solid, net.faces[static_cast<std::size_t>(net.order.front())]);
    for (std::size_t f = 0; f < flat.size(); ++f)
        for (std::size_t g = f + 1; g < flat.size(); ++g)
            if (Overlap(flat[f], flat[g], n)) return true;
    return false;
}

// The net of a polyhedron: rooted at the face that looks most downwards, breadth first (the
// cube's cross, the tetrahedron's large triangle) unless that overlaps; then the other roots
// and depth first, until a net lies flat without an overlap.
PolyNet PolyhedronNet(const Solid& solid) {
    const std::vector<std::vector<int>> faces = PolyhedronFaces(solid);
    std::vector<int> roots(faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) roots[f] = static_cast<int>(f);
    std::stable_sort(roots.begin(), roots.end(), [&](int f, int g) {
        return FaceNormal(solid, faces[static_cast<std::size_t>(f)]).y < FaceNormal(solid, faces[static_cast<std::size_t>(g)]).y - 1e-9;
    });
    for (const bool breadthFirst : {true, false})
        for (const int root : roots) {
            PolyNet net = TreeFrom(solid, faces, root, breadthFirst);
            if (!FlatNetOverlaps(solid, net)) return net;
        }
    return TreeFrom(solid, faces, roots.front(), true);
}

std::vector<NetPiece> UnfoldedPolyhedron(const Solid& solid, double phase) {
    const PolyNet net = PolyhedronNet(solid);
    const std::vector<Rigid> placed = Placements(solid, net.faces, net.hinges, net.order, phase);
    std::vector<NetPiece> pieces;
    for (std::size_t f = 0; f < net.faces.size(); ++f) {
        std::vector<Vec3> corners;
        for (const int v : net.faces[f]) corners.push_back(placed[f](solid.vertices[static_cast<std::size_t>(v)]));
        pieces.push_back({{corners}, corners});
    }
    return pieces;
}

// A disc of the radius given, centred on the axis at height y, turned about its hinge.
NetPiece Disc(double radius, double y, const Rigid& hinge) {
    std::vector<Vec3> rim;
    for (int i = 0; i < kRoundSlices; ++i) {
        const double a = 2 * kPi * i / kRoundSlices;
        rim.push_back(hinge({radius * std::sin(a), y, radius * std::cos(a)}));
    }
    return {{rim}, rim};
}

// The cylinder's side bends less and less about its front generator (x = 0, z = R): a point s
// along the rim from it lies on a circle of radius R / (1 - phase) through that generator.
Vec3 CylinderSide(double radius, double s, double y, double phase) {
    const double bend = 1 - phase;
    if (bend < 1e-9) return {s, y, radius};
    const double r = radius / bend, a = s / r;
    return {r * std::sin(a), y, radius - r + r * std::cos(a)};
}

std::vector<NetPiece> UnfoldedCylinder(const Solid& solid, double phase) {
    const double R = solid.radius, arc = 2 * kPi * R;
    NetPiece side;
    for (int i = 0; i < kRoundSlices; ++i) {
        const double s0 = -arc / 2 + arc * i / kRoundSlices, s1 = -arc / 2 + arc * (i + 1) / kRoundSlices;
        side.patches.push_back({CylinderSide(R, s0, solid.bottom, phase), CylinderSide(R, s1, solid.bottom, phase),
                                CylinderSide(R, s1, solid.top, phase), CylinderSide(R, s0, solid.top, phase)});
    }
    for (int i = 0; i <= kRoundSlices; ++i) side.outline.push_back(CylinderSide(R, -arc / 2 + arc * i / kRoundSlices, solid.bottom, phase));
    for (int i = kRoundSlices; i >= 0; --i) side.outline.push_back(CylinderSide(R, -arc / 2 + arc * i / kRoundSlices, solid.top, phase));
    // The caps swing up and down about the tangents at the front generator's ends, into the
    // plane the side flattens into.
    const Vec3 across{1, 0, 0};
    const NetPiece top = Disc(R, solid.top, TurnAbout({0, solid.top, R}, across, kPi / 2 * phase));
    const NetPiece bottom = Disc(R, solid.bottom, TurnAbout({0, solid.bottom, R}, across, -kPi / 2 * phase));
    return {side, top, bottom};
}

// The cone's side keeps its apex and its front generator and opens about them: at phase p its
// surface is a cone of the same slant l whose rim takes the sector's arc m times round, m going
// from l / R (the solid) to 1 (flat, in the plane that touches the cone along that generator).
struct ConeFrame {
    Vec3 apex, along, out, across;  // along the front generator, out of the cone there, along the rim
    double slant, sector;           // l, and the sector's angle 2πR / l in radians
};

ConeFrame FrameOfCone(const Solid& solid) {
    const double h = solid.top - solid.bottom, l = std::hypot(solid.radius, h);
    return {{0, solid.top, 0}, {0, -h / l, solid.radius / l}, {0, solid.radius / l, h / l}, {1, 0, 0}, l,
            2 * kPi * solid.radius / l};
}

Vec3 ConeSide(const ConeFrame& c, double u, double psi, double phase) {
    const double m = 2 * kPi / c.sector * (1 - phase) + phase;  // l / R at 0, 1 at 1
    const double sine = 1 / m, cosine = std::sqrt(std::max(0.0, 1 - sine * sine));
    const Vec3 axis = Sub(Scale(c.along, cosine), Scale(c.out, sine));
    const Vec3 first = Add(Scale(c.along, sine), Scale(c.out, cosine));
    const double theta = m * psi;
    const Vec3 g = Add(Scale(axis, cosine), Scale(Add(Scale(first, std::cos(theta)), Scale(c.across, std::sin(theta))), sine));
    return Add(c.apex, Scale(g, u));
}

std::vector<NetPiece> UnfoldedCone(const Solid& solid, double phase) {
    const ConeFrame c = FrameOfCone(solid);
    NetPiece side;
    const auto psi = [&](int i) { return -c.sector / 2 + c.sector * i / kRoundSlices; };
    const auto u = [&](int k) { return c.slant * k / kConeRings; };
    for (int k = 0; k < kConeRings; ++k)
        for (int i = 0; i < kRoundSlices; ++i) {
            std::vector<Vec3> patch{ConeSide(c, u(k), psi(i), phase), ConeSide(c, u(k + 1), psi(i), phase),
                                    ConeSide(c, u(k + 1), psi(i + 1), phase)};
            if (k > 0) patch.push_back(ConeSide(c, u(k), psi(i + 1), phase));
            side.patches.push_back(patch);
        }
    side.outline.push_back(c.apex);
    for (int i = 0; i <= kRoundSlices; ++i) side.outline.push_back(ConeSide(c, c.slant, psi(i), phase));
    // The base swings about the rim's tangent at the front generator's foot until its outside
    // faces as the flat sector's does.
    const Vec3 foot = Add(c.apex, Scale(c.along, c.slant));
    const double swing = std::atan2(-c.out.z, -c.out.y);  // turns the base's outside, -y, to `out`
    const NetPiece base = Disc(solid.radius, solid.bottom, TurnAbout(foot, c.across, swing * phase));
    // Meanwhile the whole net stands up about the apex, so that it ends upright facing the pupil
    // as the cylinder's does, not leaning back along the cone's slant.
    const Rigid standUp = TurnAbout(c.apex, c.across, std::atan2(c.out.y, c.out.z) * phase);
    std::vector<NetPiece> net{side, base};
    for (NetPiece& piece : net) {
        for (std::vector<Vec3>& patch : piece.patches)
            for (Vec3& p : patch) p = standUp(p);
        for (Vec3& p : piece.outline) p = standUp(p);
    }
    return net;
}

}  // namespace

std::vector<std::vector<int>> PolyhedronFaces(const Solid& solid) {
    const std::vector<Vec3>& v = solid.vertices;
    std::set<std::vector<int>> seen;
    std::vector<std::vector<int>> faces;
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k) {
                const Vec3 normal = Cross(Sub(v[j], v[i]), Sub(v[k], v[i]));
                if (Norm(normal) < 1e-9) continue;
                Vec3 u = Unit(normal);
                double above = -1e9, below = 1e9;
                for (const Vec3& p : v) above = std::max(above, Dot(Sub(p, v[i]), u)), below = std::min(below, Dot(Sub(p, v[i]), u));
                if (above > kOnPlane && below < -kOnPlane) continue;  // not a face's plane
                if (above > kOnPlane) u = Scale(u, -1);               // the normal out of the solid
                std::vector<int> face;
                for (std::size_t p = 0; p < n; ++p)
                    if (std::abs(Dot(Sub(v[p], v[i]), u)) <= kOnPlane) face.push_back(static_cast<int>(p));
                if (!seen.insert(face).second) continue;
                // Round the face's middle, counter-clockwise seen from outside.
                Vec3 mid{0, 0, 0};
                for (const int p : face) mid = Add(mid, v[static_cast<std::size_t>(p)]);
                mid = Scale(mid, 1.0 / static_cast<double>(face.size()));
                const Vec3 e1 = Unit(Sub(v[static_cast<std::size_t>(face[0])], mid)), e2 = Cross(u, e1);
                std::sort(face.begin(), face.end(), [&](int a, int b) {
                    const Vec3 pa = Sub(v[static_cast<std::size_t>(a)], mid), pb = Sub(v[static_cast<std::size_t>(b)], mid);
                    return std::atan2(Dot(pa, e2), Dot(pa, e1)) < std::atan2(Dot(pb, e2), Dot(pb, e1));
                });
                faces.push_back(face);
            }
    return faces;
}

bool HasNet(const Solid& solid) {
    return solid.kind == SolidKind::Polyhedron || solid.kind == SolidKind::Cylinder || solid.kind == SolidKind::Cone;
}

std::vector<NetPiece> UnfoldedNet(const Solid& solid, double phase) {
    switch (solid.kind) {
    case SolidKind::Polyhedron: return UnfoldedPolyhedron(solid, phase);
    case SolidKind::Cylinder: return UnfoldedCylinder(solid, phase);
    case SolidKind::Cone: return UnfoldedCone(solid, phase);
    default: return {};
    }
}

NetSpan FlatNetSpan(const Solid& solid) {
    Vec3 low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
    const std::vector<NetPiece> pieces = UnfoldedNet(solid, 1.0);
    for (const NetPiece& piece : pieces)
        for (const Vec3& p : piece.outline) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    if (pieces.empty()) return {{0, 0, 0}, 0};
    NetSpan span{Scale(Add(low, high), 0.5), 0};
    for (const NetPiece& piece : pieces)
        for (const Vec3& p : piece.outline) span.radius = std::max(span.radius, Norm(Sub(p, span.centre)));
    return span;
}

void StepNet() {
    const float step = 1.0f / kNetFrames;
    float phase = app.viewerNetPhase + (app.viewerNetOn ? step : -step);
    // Within half a step of an end is the end: the sum of 60 sixtieths need not be 1 exactly.
    if (phase >= 1.0f - step / 2) phase = 1.0f;
    if (phase <= step / 2) phase = 0.0f;
    app.viewerNetPhase = phase;
}

bool NetMoving() {
    return app.viewerNetOn ? app.viewerNetPhase < 1.0f : app.viewerNetPhase > 0.0f;
}

bool NetShown() {
    return app.viewerNetPhase > 0.0f && HasNet(OpenSolid());
}

double NetShownPhase() {
    const double p = app.viewerNetPhase;
    return p * p * (3 - 2 * p);
}
