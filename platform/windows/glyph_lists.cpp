// The glyph lists by wglUseFontBitmapsA: the font is made (CreateFontIndirectA), selected into
// the window's device context, its 224 glyphs compiled into the lists, and deleted again; the
// lists stay valid.
// A glyph without black pixels (the space, above all) is compiled by Wine's implementation as
// a bitmap of no pixels, which Mesa refuses inside a list: the list is left empty and the pen
// does not move, so that "Привет Hello" drew as "ПриветHello". Those lists are compiled again
// here with one clear pixel and the glyph's advance, as the program's own rasteriser does.
// Where "Symbol" is no font in the Symbol encoding (Wine's own Symbol has only a Unicode
// character map, so the radical sign's code would draw "Ö"), the service is not used: the
// program's rasteriser reads those glyphs by their Unicode characters.
#include "platform/glyph_lists.h"

#include <windows.h>
#include <GL/gl.h>

#include "platform/windows/font_request.h"
#include "platform/windows/main_window.h"

namespace {

constexpr int kFirstCode = 32;
constexpr int kCodeCount = 224;
constexpr GLubyte kClearPixel[1] = {0};

void MendEmptyGlyphs(HDC dc, unsigned firstList) {
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (int i = 0; i < kCodeCount; ++i) {
        GLYPHMETRICS metrics{};
        const DWORD bytes = GetGlyphOutlineA(dc, static_cast<UINT>(kFirstCode + i), GGO_BITMAP, &metrics, 0,
                                             nullptr, &identity);
        if (bytes != 0 && bytes != GDI_ERROR) continue;
        const GLfloat advance = bytes == GDI_ERROR ? 0.0f : static_cast<GLfloat>(metrics.gmCellIncX);
        glNewList(firstList + static_cast<unsigned>(i), GL_COMPILE);
        glBitmap(1, 1, 0.0f, 0.0f, advance, 0.0f, kClearPixel);
        glEndList();
    }
}

}  // namespace

bool SystemGlyphLists(unsigned firstList, int pixelHeight, int pixelWidth, std::string_view faceName, int weight) {
    HDC dc = MainWindowDC();
    if (dc == nullptr) return false;
    HFONT font = CreateRequestedFont(dc, pixelHeight, pixelWidth, faceName, weight);
    if (font == nullptr) return false;
    const HGDIOBJ previous = SelectObject(dc, font);
    const bool encodingKnown = !IsSymbolFaceName(faceName) || GetTextCharset(dc) == SYMBOL_CHARSET;
    const bool built = encodingKnown && wglUseFontBitmapsA(dc, kFirstCode, kCodeCount, firstList) != FALSE;
    if (built) {
        // The bitmap is unpacked when its list is compiled, with the pixel store of then.
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        MendEmptyGlyphs(dc, firstList);
        glPopClientAttrib();
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    return built;
}
