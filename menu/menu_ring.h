// Where the ring of menu panels stands, for its drawing and for the clicks on its panels.
#pragma once

#include "state/hit_area.h"

inline constexpr float kRingDistance = 1.5f;   // the ring's axis 8.5 units in front of the eye
inline constexpr float kPanelSpacing = 45.0f;  // degrees between neighbouring panels
inline constexpr float kPanelOffset = 2.0f;    // the slab's centre from the ring's axis
inline constexpr float kPanelScaleX = 5.0f;    // the slab: a cube of edge kSlabEdge scaled so,
inline constexpr float kPanelScaleY = 1.0f;    // 4.0 wide, 0.8 high and 0.4 thick
inline constexpr float kPanelScaleZ = 0.5f;
inline constexpr double kSlabEdge = 0.8;
inline constexpr int kPanelCount = 8;
inline constexpr int kMenuItemCount = 4;       // panels 1..4 are items, 5..8 fillers

// The overlay rectangle that holds the picture of panel `panel` (1..8) with the ring at
// `ringAngle` degrees in a window of the shape `aspect` (width over height: the perspective
// takes the window's own shape, the overlay stretches over it); empty when the panel turns its
// back or its edge to the eye.
OverlayRect MenuPanelRect(int panel, float ringAngle, double aspect = 4.0 / 3.0);

// The menu's clicks: with the about box shown, anywhere closes it; otherwise an item's panel
// rolls the ring to it, and the panel of the item the ring stands at or rolls to opens it.
HitTable MenuHitAreas(double aspect = 4.0 / 3.0);
// The item the ring stands at, or rolls to once the roll and the rolls kept after it are done.
int MenuDestination();
