// The glyph rasteriser on Windows, for the fonts the font service could not build: the same
// GDI font as the glyph lists, each glyph's one-bit bitmap read by its Unicode character
// (GetGlyphOutlineW), whatever the system's code page; a font in the Symbol encoding by its
// code (GetGlyphOutlineA), as that encoding addresses its glyphs.
#include "platform/glyphs.h"

#include <windows.h>

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/symbol_encoding.h"
#include "platform/windows/font_request.h"

namespace {

// GDI's bitmap, top row first with rows padded to four bytes, into the bottom-up rows of glBitmap.
void CopyBitmap(const std::vector<std::uint8_t>& source, GlyphBitmap& glyph) {
    const int rowBytes = (glyph.width + 7) / 8;
    const int sourceRowBytes = ((glyph.width + 31) / 32) * 4;
    glyph.rows.assign(static_cast<std::size_t>(rowBytes) * glyph.height, 0);
    for (int row = 0; row < glyph.height; ++row) {
        const auto from = source.begin() + static_cast<std::ptrdiff_t>(row) * sourceRowBytes;
        if (source.end() - from < rowBytes) break;
        std::copy_n(from, rowBytes, glyph.rows.begin() + static_cast<std::ptrdiff_t>(glyph.height - 1 - row) * rowBytes);
    }
}

}  // namespace

GlyphSet RasteriseFont(int pixelSize, std::string_view faceName, int weight, int pixelWidth) {
    GlyphSet set;
    const bool symbol = IsSymbolFaceName(faceName);
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return set;
    HFONT font = CreateRequestedFont(dc, pixelSize, pixelWidth, faceName, weight);
    if (font == nullptr) {
        DeleteDC(dc);
        return set;
    }
    const HGDIOBJ previous = SelectObject(dc, font);
    const bool byCode = symbol && GetTextCharset(dc) == SYMBOL_CHARSET;
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, LF_FACESIZE, face);
    set.faceFiles.push_back(face);

    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    std::vector<std::uint8_t> buffer;
    for (int code = kFirstGlyphCode; code < kFirstGlyphCode + kGlyphCount; ++code) {
        GlyphBitmap& glyph = set.glyphs[code - kFirstGlyphCode];
        const auto byte = static_cast<unsigned char>(code);
        glyph.character = symbol ? SymbolToUnicode(byte) : Cp1251ToUnicode(byte);
        if (glyph.character == 0x7F) glyph.character = 0;
        if (glyph.character == 0) continue;
        const auto outline = [&](DWORD size, void* buffer, GLYPHMETRICS& metrics) {
            return byCode ? GetGlyphOutlineA(dc, static_cast<UINT>(code), GGO_BITMAP, &metrics, size, buffer, &identity)
                          : GetGlyphOutlineW(dc, static_cast<UINT>(glyph.character), GGO_BITMAP, &metrics, size,
                                             buffer, &identity);
        };
        GLYPHMETRICS metrics{};
        const DWORD bytes = outline(0, nullptr, metrics);
        if (bytes == GDI_ERROR) continue;
        glyph.face = 0;
        glyph.advance = metrics.gmCellIncX;
        if (bytes == 0) continue;  // no black pixels: the space
        buffer.assign(bytes, 0);
        if (outline(bytes, buffer.data(), metrics) == GDI_ERROR) continue;
        glyph.width = static_cast<int>(metrics.gmBlackBoxX);
        glyph.height = static_cast<int>(metrics.gmBlackBoxY);
        glyph.left = metrics.gmptGlyphOrigin.x;
        glyph.top = metrics.gmptGlyphOrigin.y;
        CopyBitmap(buffer, glyph);
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    return set;
}
