// The viewer's net drawn: the open solid unfolded by the net's phase.
#pragma once

#include "viewer/section.h"

// Draws the solid's net in the figure's frame as DrawFigure leaves it turned: the pieces filled
// and lit (or translucent, or only their outlines for the wire frame), their outlines, and the
// polyhedra's red edges and corners where those options are on. Leaves lighting on, the depth
// test as GL_LESS and the polygon mode filled.
void DrawNet(const Solid& solid);
