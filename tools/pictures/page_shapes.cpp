// What the page pictures share: views, vertex lists, labelling.
#include "page_shapes.h"

#include <cmath>

// Supplies the views and the points that the page pictures are built from. LevelChord finds its
// points through OnLevelCircle, while LabelAll names a finished vertex list.
View Cabinet(P2 origin) { return ObliqueView(origin, 1, 45, 0.5); }
View Upright(P2 origin) { return OrthoView(origin, 1, 0, 17); }
View Flat(P2 origin) { return OrthoView(origin, 1, 0, 0); }

Vec3 OnLevelCircle(Vec3 centre, double radius, double deg) {
    return centre + Vec3{radius * std::cos(Radians(deg)), radius * std::sin(Radians(deg)), 0};
}

LevelChordPoints LevelChord(Vec3 centre, double radius, double distance, double middleDeg) {
    // The cosine of half the chord's angle is distance / radius: 30 / 50 gives about 53.13 degrees
    // either side of middleDeg. A distance greater than the radius gives NaN points.
    const double halfDeg = std::acos(distance / radius) * 180 / kPi;
    return {OnLevelCircle(centre, radius, middleDeg - halfDeg), OnLevelCircle(centre, radius, middleDeg + halfDeg),
            OnLevelCircle(centre, distance, middleDeg)};
}

std::vector<Vec3> RegularPolygon(Vec3 centre, double radius, int count, double firstDeg) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // 360.0 keeps the division fractional, so 7 vertices still close evenly.
        const double a = Radians(firstDeg + 360.0 * i / count);
        points.push_back(centre + Vec3{radius * std::cos(a), radius * std::sin(a), 0});
    }
    return points;
}

void LabelAll(Sketch& sketch, const std::vector<Vec3>& points,
              const std::vector<const char*>& names, Vec3 from) {
    // Stops at the shorter list; surplus points stay unlabelled.
    for (size_t i = 0; i < points.size() && i < names.size(); ++i) {
        if (*names[i]) LabelAway(sketch, points[i], names[i], from);
    }
}
