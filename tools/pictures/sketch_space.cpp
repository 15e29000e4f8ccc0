// The space of the textbook line drawings: projections, hulls and hiding bodies.
#include "sketch_space.h"

#include <algorithm>
#include <cmath>
#include <set>

// Computes where model points land on the screen, which faces a set of points spans, and which
// points a convex body hides. A View pairs the screen images of the axes with the direction to the
// viewer; Hidden needs that direction from the view used for Project, or the hiding will not fit
// the picture. ConvexHull orders faces counter-clockwise, FaceNormal relies on that order, and
// PolyhedronBody turns the normals into the planes that Distance measures.
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
Vec3 Normalized(Vec3 a) { return a * (1 / Length(a)); }
Vec3 Lerp(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }
double Length(P2 a) { return std::hypot(a.x, a.y); }

View ObliqueView(P2 origin, double scale, double depthAngleDeg, double depthShare) {
    const double phi = Radians(depthAngleDeg);
    View view{origin, {scale, 0}, {scale * depthShare * std::cos(phi),
                                   -scale * depthShare * std::sin(phi)}, {0, -scale}, {}};
    // The projection's direction is the kernel of the screen map; the viewer is in front.
    Vec3 kernel = Cross({view.ex.x, view.ey.x, view.ez.x}, {view.ex.y, view.ey.y, view.ez.y});
    // The kernel may point either way; y grows away from the viewer, so the direction with
    // negative y is wanted. At 45 degrees and a depthShare of 0.5 it is proportional to (-0.354,
    // 1, -0.354) and gets flipped.
    if (kernel.y > 0) kernel = kernel * -1;
    view.toViewer = Normalized(kernel);
    return view;
}

View OrthoView(P2 origin, double scale, double azimuthDeg, double elevationDeg) {
    const double az = Radians(azimuthDeg), el = Radians(elevationDeg);
    const Vec3 right{std::cos(az), std::sin(az), 0};
    const Vec3 up{-std::sin(el) * std::sin(az), std::sin(el) * std::cos(az), std::cos(el)};
    const Vec3 toViewer{std::sin(az) * std::cos(el), -std::cos(az) * std::cos(el), std::sin(el)};
    return {origin,
            {right.x * scale, -up.x * scale},
            {right.y * scale, -up.y * scale},
            {right.z * scale, -up.z * scale},
            toViewer};
}

P2 Project(const View& view, Vec3 p) {
    return {view.origin.x + p.x * view.ex.x + p.y * view.ey.x + p.z * view.ez.x,
            view.origin.y + p.x * view.ex.y + p.y * view.ey.y + p.z * view.ez.y};
}

Vec3 Centroid(const std::vector<Vec3>& points) {
    Vec3 sum{0, 0, 0};
    for (Vec3 p : points) sum = sum + p;
    // The points must not be empty, since the sum is divided by their number.
    return sum * (1.0 / static_cast<double>(points.size()));
}

Polyhedron ConvexHull(const std::vector<Vec3>& points) {
    constexpr double kFlat = 1e-6;  // model units: the points are given to far better
    Polyhedron hull{points, {}};
    std::set<std::vector<int>> seen;
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            for (int k = j + 1; k < n; ++k) {
                Vec3 normal = Cross(points[j] - points[i], points[k] - points[i]);
                // The length is twice the triangle's area; three points on a line span no plane
                // and are skipped.
                if (Length(normal) < kFlat) continue;
                normal = Normalized(normal);
                bool above = false, below = false;
                std::vector<int> onPlane;
                for (int m = 0; m < n; ++m) {
                    const double side = Dot(normal, points[m] - points[i]);
                    if (side > kFlat) above = true;
                    else if (side < -kFlat) below = true;
                    else onPlane.push_back(m);
                }
                if (above && below) continue;
                // onPlane is still in ascending order here, so a plane gives the same key
                // whichever triple found it; sorting by angle first would break this. A cube's
                // face is met by four triples and kept once.
                if (!seen.insert(onPlane).second) continue;
                if (above) normal = normal * -1;
                // Counter-clockwise about the outward normal.
                std::vector<Vec3> facePoints;
                for (int m : onPlane) facePoints.push_back(points[m]);
                const Vec3 centre = Centroid(facePoints);
                const Vec3 u = Normalized(points[onPlane[0]] - centre);
                // u, w and the outward normal form a right-handed set, so angles growing from u
                // towards w run counter-clockwise seen from outside.
                const Vec3 w = Cross(normal, u);
                std::sort(onPlane.begin(), onPlane.end(), [&](int a, int b) {
                    const Vec3 pa = points[a] - centre, pb = points[b] - centre;
                    return std::atan2(Dot(w, pa), Dot(u, pa)) < std::atan2(Dot(w, pb), Dot(u, pb));
                });
                hull.faces.push_back(onPlane);
            }
        }
    }
    return hull;
}

std::vector<std::array<int, 2>> Edges(const Polyhedron& polyhedron) {
    std::set<std::array<int, 2>> edges;
    for (const std::vector<int>& face : polyhedron.faces) {
        for (size_t i = 0; i < face.size(); ++i) {
            const int a = face[i], b = face[(i + 1) % face.size()];
            // Neighbouring faces run along their common edge in opposite directions; putting the
            // smaller index first makes both the same entry. A cube's 24 face sides become 12
            // edges.
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    }
    return {edges.begin(), edges.end()};
}

Vec3 FaceNormal(const Polyhedron& polyhedron, int face) {
    const std::vector<int>& f = polyhedron.faces[face];
    const Vec3 a = polyhedron.vertices[f[0]], b = polyhedron.vertices[f[1]],
               c = polyhedron.vertices[f[2]];
    // This points outward only because the face runs counter-clockwise, and its first three
    // vertices must not lie on one line.
    return Normalized(Cross(b - a, c - a));
}

Body PolyhedronBody(const Polyhedron& polyhedron) {
    Body body{Body::Kind::Planes, {}, {}, 0, 0, 0};
    for (int f = 0; f < static_cast<int>(polyhedron.faces.size()); ++f) {
        const Vec3 n = FaceNormal(polyhedron, f);
        body.planes.push_back(
            {n.x, n.y, n.z, Dot(n, polyhedron.vertices[polyhedron.faces[f][0]])});
    }
    return body;
}

Body BallBody(Vec3 centre, double radius) {
    return {Body::Kind::Ball, {}, centre, radius, 0, 0};
}

Body FrustumBody(Vec3 baseCentre, double baseRadius, double topRadius, double height) {
    return {Body::Kind::Frustum, {}, baseCentre, baseRadius, topRadius, height};
}

namespace {

// Signed and never more than the true distance outside the body, so that a ray may step by
// it without passing through a corner of the body.
double Distance(const Body& body, Vec3 p) {
    switch (body.kind) {
    case Body::Kind::Planes: {
        double worst = -1e9;
        for (const auto& plane : body.planes) {
            worst = std::max(worst, plane[0] * p.x + plane[1] * p.y + plane[2] * p.z - plane[3]);
        }
        return worst;
    }
    case Body::Kind::Ball: return Length(p - body.centre) - body.radius;
    case Body::Kind::Frustum: {
        const Vec3 q = p - body.centre;
        const double along = std::hypot(q.x, q.y);
        const double slope = (body.radius - body.topRadius) / body.height;
        // Turns the horizontal gap to the slanted wall into the perpendicular one. For radius 10,
        // top 0 and height 10, a point 10 from the axis at height 5 has a gap of 5 and a distance
        // of about 3.54.
        const double wall = (along - body.radius + slope * q.z) / std::sqrt(1 + slope * slope);
        return std::max({-q.z, q.z - body.height, wall});
    }
    }
    return 0;
}

}  // namespace

bool Hidden(const std::vector<Body>& bodies, Vec3 p, Vec3 toViewer) {
    // A point counts as inside only this far in: surface points and rays that graze a body
    // along its outline stay visible.
    constexpr double kDepth = 0.02;
    constexpr double kMinStep = 0.1;
    constexpr double kFar = 2000;
    for (const Body& body : bodies) {
        for (double t = 0; t < kFar;) {
            const double d = Distance(body, p + toViewer * t);
            if (d < -kDepth) return true;
            // t is a length along the ray, so toViewer must be a unit vector. The minimum step
            // keeps the ray moving where the distance is near zero or slightly negative: from the
            // back of a ball of radius 50 the first step of 0.1 gives about -0.1, deeper than
            // kDepth, so the point is hidden.
            t += std::max(d, kMinStep);
        }
    }
    return false;
}
