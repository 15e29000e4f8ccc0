// Rectangles and pictures on the overlay.
#include "render/primitives.h"

#include <GL/gl.h>

#include "render/projection.h"
#include "state/window_size.h"

namespace {

// Turns places measured down from the top edge into quads in the overlay's upward coordinates.
// Plain rectangles and stretched pictures go through RectCorners; a fitted picture takes
// FitInPlace instead when the window's two scales differ. Both picture paths end in
// DrawTexturedQuad.
struct Corners {
    double left, right, top, bottom;  // upward overlay coordinates
};

// The flip happens here: y 100 and h 50 on the 480-unit overlay give top 380 and bottom 330.
Corners RectCorners(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h) {
    const double left = x, top = kOverlayHeight - y;
    return {left, left + w, top, top - h};
}
}  // namespace

void DrawRect(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h, std::uint8_t r,
              std::uint8_t g, std::uint8_t b) {
    const Corners c = RectCorners(x, y, w, h);
    glColor3ub(r, g, b);
    glBegin(GL_QUADS);
    glVertex2d(c.left, c.bottom);
    glVertex2d(c.right, c.bottom);
    glVertex2d(c.right, c.top);
    glVertex2d(c.left, c.top);
    glEnd();
}

namespace {

// The t coordinate is 0 at the top edge, so the first row of the texture's data appears uppermost.
void DrawTexturedQuad(const Corners& c, TextureName texture) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2d(c.left, c.bottom);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2d(c.right, c.bottom);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2d(c.right, c.top);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2d(c.left, c.top);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

void DrawImageStretched(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h, TextureName texture) {
    DrawTexturedQuad(RectCorners(x, y, w, h), texture);
}

void DrawImageFitted(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h, TextureName texture) {
    const double sx = windowSize.width / kOverlayWidth, sy = windowSize.height / kOverlayHeight;
    if (sx == sy) {
        DrawImageStretched(x, y, w, h, texture);
        return;
    }
    // With scales 2 and 1.5, a 100 x 100 place becomes 75 wide and 100 high, moved 12.5 units
    // right: 150 pixels each way.
    const OverlayBox box = FitInPlace(x, y, w, h, sx, sy);
    const double top = kOverlayHeight - box.y;
    DrawTexturedQuad({box.x, box.x + box.w, top, top - box.h}, texture);
}
