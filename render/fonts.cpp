// Bitmap fonts: the glyphs of codes 32..255 compiled into 224 consecutive display lists,
// each drawing its one-bit bitmap at the raster position and advancing by the glyph's width.
#include "render/fonts.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/glyph_lists.h"
#include "platform/glyphs.h"
#include "platform/screen.h"
#include "render/pixel_store.h"
#include "render/textures.h"

namespace {
constexpr GLsizei kFontListCount = 255;  // names a font reserves; the last 31 stay empty
constexpr double kDesignScreenWidth = 1024.0;  // pixels; the sizes are exact on this screen
constexpr double kDesignScreenHeight = 768.0;  // pixels
constexpr GLubyte kClearPixel[1] = {0};
FontPixels fontScreen;  // none yet: the screen's
}  // namespace

namespace {
int Scaled(int size, int screen, double designScreen) {
    if (screen <= 0) return size;
    return std::max(1, static_cast<int>(std::lround(size * screen / designScreen)));
}
}  // namespace

FontPixels ScaledFontSize(int size, int screenWidth, int screenHeight) {
    return {Scaled(size, screenWidth, kDesignScreenWidth), Scaled(size, screenHeight, kDesignScreenHeight)};
}

FontPixels FontScreen() {
    if (fontScreen.width > 0 && fontScreen.height > 0) return fontScreen;
    return {ScreenWidth(), ScreenHeight()};
}

void SetFontScreen(int width, int height) {
    fontScreen = {width, height};
}

void ForgetFontScreen() {
    fontScreen = FontPixels{};
}

void DeleteBitmapFont(FontHandle handle) {
    if (handle != 0) glDeleteLists(handle, kFontListCount);
}

FontHandle CreateBitmapFont(int size, std::string_view faceName, int weight) {
    // List 1 is the quad list's fixed name: define it (empty until BuildQuadList) so that
    // no font range can begin there.
    if (!glIsList(kQuadList)) {
        glNewList(kQuadList, GL_COMPILE);
        glEndList();
    }
    const FontHandle handle = glGenLists(kFontListCount);
    if (handle == 0) return 0;

    const FontPixels screen = FontScreen();
    const FontPixels pixels = ScaledFontSize(size, screen.width, screen.height);
    // Where the system has a font service of its own (Windows), it fills the lists.
    if (SystemGlyphLists(handle, pixels.height, pixels.width, faceName, weight)) return handle;
    const GlyphSet set = RasteriseFont(pixels.height, faceName, weight, pixels.width);
    // The bitmaps are unpacked when the list is compiled, with the pixel store of that moment.
    PushTightUnpack();
    for (int i = 0; i < kGlyphCount; ++i) {
        const GlyphBitmap& glyph = set.glyphs[i];
        glNewList(handle + i, GL_COMPILE);
        if (glyph.rows.empty()) {
            // Mesa reports a bitmap of no pixels in a list as out of memory; one clear pixel
            // draws nothing as well and still moves the pen.
            glBitmap(1, 1, 0.0f, 0.0f, static_cast<GLfloat>(glyph.advance), 0.0f, kClearPixel);
        } else {
            glBitmap(glyph.width, glyph.height, static_cast<GLfloat>(-glyph.left),
                     static_cast<GLfloat>(glyph.height - glyph.top), static_cast<GLfloat>(glyph.advance), 0.0f,
                     glyph.rows.data());
        }
        glEndList();
    }
    glPopClientAttrib();
    return handle;
}
