// The solids' nets as data: each solid but the sphere unfolded into the plane, the faces turning
// about their edges, the curved surfaces unrolling, by a phase from 0 (the solid) to 1 (the
// flat net); and the phase's run over the frames. No GL here, so every net is tested as data.
#pragma once

#include <vector>

#include "viewer/section.h"

// One piece of a net: a face of a polyhedron, a disc, or the lateral surface of a cylinder or
// a cone, in the solid's own frame.
struct NetPiece {
    std::vector<std::vector<Vec3>> patches;  // convex polygons that fill the piece, corners round in order
    std::vector<Vec3> outline;               // the piece's boundary, a closed loop
};

// Whether the solid has a net: every solid of the viewer but the sphere.
bool HasNet(const Solid& solid);

// The solid unfolded by the phase: at 0 the pieces lie on the solid's surface, at 1 in one
// plane. A polyhedron unfolds about a face at its bottom, each face turning about the edge it
// shares with the face it hangs from; the cube's net is the cross. The cylinder unrolls into
// the rectangle 2πR × h with its two discs, the cone into the sector of angle 360°·R/l with its
// base, each about the generator that faces the pupil.
std::vector<NetPiece> UnfoldedNet(const Solid& solid, double phase);

// The flat net's middle and the distance of its farthest point from it.
struct NetSpan {
    Vec3 centre;
    double radius;
};
NetSpan FlatNetSpan(const Solid& solid);

// The faces of a convex polyhedron: corner indices round each face, counter-clockwise seen
// from outside.
std::vector<std::vector<int>> PolyhedronFaces(const Solid& solid);

// The unfolding takes a second at 60 frames a second, and folding back as long.
inline constexpr int kNetFrames = 60;

// Once a frame: app.viewerNetPhase a step towards 1 while the net is on, towards 0 while off.
void StepNet();
// The phase has not reached the end the switch asks for.
bool NetMoving();
// The open lesson's solid is shown as its net, unfolded or on its way: the net is on or not
// yet folded back, and the solid has one. The cutting plane waits meanwhile.
bool NetShown();

// The phase as the pieces are drawn: easing in and out, so the faces start and stop gently.
double NetShownPhase();
