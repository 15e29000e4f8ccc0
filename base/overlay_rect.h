// A rectangle of the 640 x 480 overlay, as the drawing procedures place pictures: x from the
// left edge, y down from the top edge, in overlay units.
#pragma once

struct OverlayRect {
    float x = 0.0f;       // left edge
    float y = 0.0f;       // top edge
    float width = 0.0f;
    float height = 0.0f;

    // Left and top edges inside, right and bottom outside, so that two rectangles side by
    // side never both hold a point.
    constexpr bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};
