// The figure viewer: a lit solid turned by dragging with the left mouse button, and a strip of
// six buttons (four options, the cutting plane, the net) chosen with Left and Right and
// switched with Enter.
#pragma once

// Draws the screen; entered with the 3D view of SetProjection(true), which it leaves on.
void DrawViewer();
// One key of the code space of platform/keys.h (viewer_keys.cpp).
void ViewerKey(int key);
