// What the page pictures share: the textbook's views, vertex lists of the polyhedra named as
// the lessons name them, and the labelling of a whole list at once.
#pragma once

#include <vector>

#include "sketch.h"

// The cabinet view of polyhedra: depth at 45 degrees, half length.
View Cabinet(P2 origin);
// Solids of revolution seen from 17 degrees above their bases: the circles become level
// ellipses about three and a half times as wide as high, as a textbook draws them.
View Upright(P2 origin);
// Flat figures (nets): model x to the right, model z up, y ignored.
View Flat(P2 origin);

// The point of the level circle about centre at angle deg (0 right, -90 toward the viewer).
Vec3 OnLevelCircle(Vec3 centre, double radius, double deg);
// The chord AB of a level circle at the distance d from its centre, with H, the chord's
// middle, in the direction middleDeg.
struct LevelChordPoints { Vec3 a, b, h; };
LevelChordPoints LevelChord(Vec3 centre, double radius, double distance, double middleDeg);

// A B C D A1 B1 C1 D1 of the parallelepiped on A with edges AB, AD, AA1.
inline std::vector<Vec3> Parallelepiped(Vec3 a, Vec3 ab, Vec3 ad, Vec3 aa1) {
    return {a, a + ab, a + ab + ad, a + ad, a + aa1, a + ab + aa1, a + ab + ad + aa1, a + ad + aa1};
}

// The base's vertices, then the top's: each base vertex moved by shift.
inline std::vector<Vec3> Prism(const std::vector<Vec3>& base, Vec3 shift) {
    std::vector<Vec3> points = base;
    for (Vec3 p : base) points.push_back(p + shift);
    return points;
}

// The regular polygon in the horizontal plane at height z, the first vertex at firstDeg
// (counted counter-clockwise from the x axis, seen from above), counter-clockwise onwards.
std::vector<Vec3> RegularPolygon(Vec3 centre, double radius, int count, double firstDeg);

// Labels each point away from the screen image of `from` (the solid's centre), in order;
// an empty name skips a point labelled by hand.
void LabelAll(Sketch& sketch, const std::vector<Vec3>& points,
              const std::vector<const char*>& names, Vec3 from);
