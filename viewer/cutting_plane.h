// The cutting plane's state as data: the plane's height within the open solid's extent, kept
// for each solid and glided to, the turn it is cut at, the section, and the names shown above
// the solid.
#pragma once

#include <string_view>

#include "viewer/section.h"

// Which of the ten solids a figure and polyhedron show, 0..9 (the index of
// app.viewerPlaneHeights); -1 for a figure without one.
int PlaneSolid(int figure, int polyhedron);

// The turn and tilt of the stored pointer position seen in the plane's frame.
Turn PlaneTurn();

// The open solid's extent along the plane's normal at the present turn.
Extent PlaneExtent();
// The height the plane is moved to and the one it is drawn at, both within the extent, units.
double PlaneTarget();
double PlaneHeight();
// Where the drawn height lies between the solid's bottom (0) and top (1) along the normal.
double PlaneScaleFraction();

// The section shown: nothing unless the plane is on and cuts the open lesson's solid, and
// nothing while the solid is shown as its net.
Section ViewerSection();

// Moves the plane by the steps given (up positive), within the open solid's extent; nothing
// while the plane is off. ResetPlane puts it back through the solid's centre.
void MovePlane(int steps);
void ResetPlane();
// Sets the open solid's height at once, without a glide (where a frame must show it: tests,
// the bench).
void PutPlane(double height);

// Once a frame: the drawn height glides towards the target. PlaneGliding: it has not arrived.
void StepPlane();
bool PlaneGliding();

// Windows-1251 names of the regular polyhedra 1..5; empty for any other number.
std::string_view PolyhedronName(int polyhedron);
