// The two primitives of the 640 x 480 overlay: a filled rectangle and a picture. Both take
// x, y as the top-left corner in overlay units, y counted down from the top edge.
#pragma once

#include <cstdint>

#include "base/overlay_rect.h"
#include "render/textures.h"

// Leaves the current colour at (r, g, b); does not touch texturing or blending.
void DrawRect(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h, std::uint8_t r,
              std::uint8_t g, std::uint8_t b);

// The whole picture, upright, stretched to w x h. Leaves texturing off and the texture bound;
// sets no colour and does not touch blending. Texture 0 gives a rectangle in the current colour.
void DrawImage(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h, TextureName texture);

// The same, in a rectangle of the overlay.
inline void DrawImage(const OverlayRect& where, TextureName texture) {
    DrawImage(static_cast<std::uint32_t>(where.left), static_cast<std::uint32_t>(where.top),
              static_cast<std::uint32_t>(where.width), static_cast<std::uint32_t>(where.height), texture);
}
