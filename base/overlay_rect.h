// A rectangle of the 640 x 480 overlay, as the drawing procedures place pictures: top-left
// corner and size in overlay units, y counted down from the top edge.
#pragma once

struct OverlayRect {
    int left, top, width, height;  // overlay units
    // Whether an overlay point lies inside: the left and top edges in, the right and bottom out,
    // so that two rectangles side by side never both hold a point.
    constexpr bool Contains(double x, double y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};
