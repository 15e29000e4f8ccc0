// The viewer's 3D solid.
#pragma once

// Draws the solid of the open lesson, turned by the stored pointer position, with the
// switched-on options; expects the perspective view and leaves the common 3D state.
void DrawFigure();
