// The figure viewer: a lit solid turned by dragging with the left mouse button, and a strip of
// six buttons (four options, the cutting plane, the net) chosen with Left and Right and
// switched with Enter.
#pragma once

#include <optional>

#include "platform/keys.h"
#include "render/kept_layer.h"

// Once a frame, before it is drawn: the figure of the open lesson, the cutting plane's glide
// and the net's phase by `steps` frames, and the stored pointer wrapped at the window's edges.
void AdvanceViewer(int steps);
// Draws the screen, changing nothing; entered with the 3D view of SetProjection(true), which it
// leaves on.
void DrawViewer();
// One key (platform/keys.h; viewer_keys.cpp).
void ViewerKey(Key key);
// Whether the screen moves on its own: the plane gliding to its height or the net unfolding
// or folding back. Otherwise a frame changes only with a key, the pointer or the window.
bool ViewerMoving();

// Everything the viewer's next frame depends on: the solid, its turn (the stored pointer), the
// options, the cutting plane and the pictures of the strip. A viewer at rest is then not drawn
// again. Anything that moves the picture on its own, frame by frame (an animation), either adds
// its state here or makes the signature none while it runs.
std::optional<LayerSignature> ViewerSignature();
