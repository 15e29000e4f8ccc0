// The viewer's 3D solid.
#pragma once

// Draws the solid of the open lesson (app.viewerFigure), turned by the stored pointer position,
// with the switched-on options, changing nothing; expects the perspective view and leaves the
// common 3D state.
void DrawFigure();

struct Section;
// Draws the cutting plane's section over the solid, filled and outlined; nothing for an empty
// one. Expects and leaves the state DrawFigure does.
void DrawSection(const Section& section);
