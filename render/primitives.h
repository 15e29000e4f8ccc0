// The two primitives of the 640 x 480 overlay: a filled rectangle and a picture. Both take
// x, y as the top-left corner in overlay units, y counted down from the top edge.
#pragma once

#include <cstdint>

#include "base/overlay_rect.h"
#include "render/textures.h"

// Leaves the current colour at (r, g, b); does not touch texturing or blending.
void DrawRect(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h, std::uint8_t r,
              std::uint8_t g, std::uint8_t b);

// A place of the overlay in units, fractions allowed.
struct OverlayBox {
    double x, y, w, h;  // top-left corner and size, overlay units, y down
};

// The place shrunk to keep the shape it has at 4:3, centred in it, on a screen whose overlay
// unit is sx pixels wide and sy pixels high: the larger scale gives way to the smaller. Where
// sx equals sy the place itself.
constexpr OverlayBox FitInPlace(double x, double y, double w, double h, double sx, double sy) {
    if (sx == sy || sx <= 0 || sy <= 0) return {x, y, w, h};
    const double s = sx < sy ? sx : sy;
    const double fw = w * s / sx, fh = h * s / sy;
    return {x + (w - fw) / 2, y + (h - fh) / 2, fw, fh};
}

// A picture with a drawing in it, in its place at its own shape: fitted and centred on a screen
// of another shape than 4:3, exactly DrawImageStretched on a 4:3 one. State as DrawImageStretched.
void DrawImageFitted(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h, TextureName texture);

// The whole picture, upright, stretched to w x h. Leaves texturing off and the texture bound;
// sets no colour and does not touch blending. Texture 0 gives a rectangle in the current colour.
void DrawImageStretched(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h, TextureName texture);

// The same, in a rectangle of the overlay.
inline void DrawImageStretched(const OverlayRect& where, TextureName texture) {
    DrawImageStretched(static_cast<std::uint32_t>(where.left), static_cast<std::uint32_t>(where.top),
                       static_cast<std::uint32_t>(where.width), static_cast<std::uint32_t>(where.height), texture);
}

// DrawImageFitted in a rectangle of the overlay.
inline void DrawImageFitted(const OverlayRect& where, TextureName texture) {
    DrawImageFitted(static_cast<std::uint32_t>(where.left), static_cast<std::uint32_t>(where.top),
                    static_cast<std::uint32_t>(where.width), static_cast<std::uint32_t>(where.height), texture);
}
