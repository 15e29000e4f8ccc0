// The viewer's button strip as data: where each of its six buttons lies in overlay units. The
// drawing, the picture generator's tray and a pointer's hit test all read this one table.
#pragma once

#include <array>

#include "base/overlay_rect.h"

// The four options, then the cutting plane and the net.
inline constexpr int kViewerOptions = 4;
inline constexpr int kViewerButtons = 6;
inline constexpr int kPlaneButton = 5;
inline constexpr int kNetButton = 6;

// Buttons 1..6 at index 0..5, all 88 units wide: the options side by side, the plane's and
// the net's each after a gap. The strip behind them runs from y 445 to the bottom; its left
// end, up to x 100, is the corner mark's, which every screen shows.
inline constexpr OverlayRect kViewerStrip{0, 445, 640, 35};
inline constexpr std::array<OverlayRect, kViewerButtons> kViewerButtonRects{{
    {100, 449, 88, 27},
    {188, 449, 88, 27},
    {276, 449, 88, 27},
    {364, 449, 88, 27},
    {456, 449, 88, 27},
    {548, 449, 88, 27},
}};

constexpr const OverlayRect& ViewerButtonRect(int button) {
    return kViewerButtonRects[static_cast<std::size_t>(button - 1)];
}

// The button 1..6 under an overlay point, 0 for none.
constexpr int ViewerButtonAt(double x, double y) {
    for (int i = 1; i <= kViewerButtons; ++i)
        if (ViewerButtonRect(i).Contains(x, y)) return i;
    return 0;
}
