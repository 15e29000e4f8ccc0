// The cutting plane's state as data: the solid the viewer shows, the plane's height within
// its reach, the turn it is cut at, the section, and the names shown above the solid.
#pragma once

#include <string_view>

#include "viewer/section.h"

// The solid of a figure number (3 to 8; polyhedron 1..5 for figure 5) in the figure's frame,
// as the viewer draws it; SolidKind::None for a figure without one.
Solid ViewerSolid(int figure, int polyhedron);

// The regular polyhedra of figure 5 all have the circumradius of the cube of figure 3.
double RegularScale(int polyhedron);

// The steps above and below the centre the plane reaches for the solid: one past its
// farthest point, so that at either end it cuts nothing.
int PlaneReachSteps(const Solid& solid);

// The open lesson's solid, and the stored height clamped to its reach, in steps and units.
Solid OpenSolid();
int PlaneStep();
double PlaneHeight();

// The turn and tilt of the stored pointer position, seen in the plane's frame.
Turn PlaneTurn();

// The section shown: nothing unless the plane is on and cuts the open lesson's solid.
Section ViewerSection();

// Moves the plane by the steps given (up positive), within the open solid's reach; nothing
// while the plane is off.
void MovePlane(int steps);

// Windows-1251 names of the regular polyhedra 1..5; empty for any other number.
std::string_view PolyhedronName(int polyhedron);
