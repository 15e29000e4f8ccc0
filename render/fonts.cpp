// Bitmap fonts. The glyph rasteriser comes with the rendering toolkit; until then a font is
// its reserved range of empty lists, which draws nothing and moves nothing.
#include "render/fonts.h"

#include <GL/gl.h>

FontHandle CreateBitmapFont(int, std::string_view, int) {
    return glGenLists(255);
}
