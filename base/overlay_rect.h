// The 640 x 480 overlay: its size, and a rectangle of it as the drawing procedures place
// pictures: top-left corner and size in overlay units, y counted down from the top edge.
#pragma once

// The overlay: 640 x 480 units stretched over the whole window. Drawing procedures take y
// downwards from the top edge and turn it upwards as kOverlayHeight - y.
inline constexpr double kOverlayWidth = 640.0;   // overlay units
inline constexpr double kOverlayHeight = 480.0;  // overlay units

struct OverlayRect {
    int left, top, width, height;  // overlay units
    // Whether an overlay point lies inside: the left and top edges in, the right and bottom out,
    // so that two rectangles side by side never both hold a point.
    constexpr bool Contains(double x, double y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};
