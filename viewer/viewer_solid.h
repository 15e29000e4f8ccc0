// The solids of the viewer by figure number, measured as it draws them, and the open lesson's.
#pragma once

#include "viewer/section.h"

// The solid of a figure number (3 to 8; polyhedron 1..5 for figure 5) in the figure's frame,
// as the viewer draws it; SolidKind::None for a figure without one.
Solid ViewerSolid(int figure, int polyhedron);

// The regular polyhedra of figure 5 all have the circumradius of the cube of figure 3.
double RegularScale(int polyhedron);

// The open lesson's solid.
Solid OpenSolid();
