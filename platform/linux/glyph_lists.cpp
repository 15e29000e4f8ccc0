// X has no font service that fills GL lists of Windows-1251 glyphs: the program rasterises
// them with FreeType (platform/glyphs.h).
#include "platform/glyph_lists.h"

bool SystemGlyphLists(unsigned, int, int, std::string_view, int) {
    return false;
}
