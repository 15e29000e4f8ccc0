// A picture read back from the screen, for render and end-to-end tests: rows from the top,
// three bytes a pixel, addressed in pixels or in overlay units.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "render/projection.h"

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline constexpr Rgb kClearColour{10, 0, 190};  // the program's background

// Overlay units (kOverlayWidth x kOverlayHeight) stretch over the whole screen, y down from
// the top edge.

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    // x, y in pixels, y down from the top edge.
    Rgb Pixel(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }

    // The pixel that covers the overlay point (x, y).
    Rgb Overlay(double x, double y) const {
        const int px = static_cast<int>(std::floor(x * width / kOverlayWidth));
        const int py = static_cast<int>(std::floor(y * height / kOverlayHeight));
        return Pixel(std::clamp(px, 0, width - 1), std::clamp(py, 0, height - 1));
    }

    // Pixels of the colour whose centres lie inside the overlay rectangle.
    int CountInOverlay(double x, double y, double w, double h, Rgb colour) const {
        const double sx = width / kOverlayWidth, sy = height / kOverlayHeight;
        const int x0 = std::max(0, static_cast<int>(std::ceil(x * sx - 0.5)));
        const int y0 = std::max(0, static_cast<int>(std::ceil(y * sy - 0.5)));
        const int x1 = std::min(width, static_cast<int>(std::ceil((x + w) * sx - 0.5)));
        const int y1 = std::min(height, static_cast<int>(std::ceil((y + h) * sy - 0.5)));
        int count = 0;
        for (int py = y0; py < y1; ++py)
            for (int px = x0; px < x1; ++px)
                if (Pixel(px, py) == colour) ++count;
        return count;
    }

    int Count(Rgb colour) const { return CountInOverlay(0, 0, kOverlayWidth, kOverlayHeight, colour); }
};
