// The glyph rasteriser of the bitmap fonts: fontconfig finds the face, FreeType renders the
// codes 32..255 as one-bit bitmaps. No OpenGL here; render/fonts.cpp turns them into lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct GlyphBitmap {
    char32_t character = 0;  // Unicode character drawn; 0 when the code has none
    int face = -1;           // index into GlyphSet::faceFiles; -1 when nothing was found
    int width = 0;           // pixels
    int height = 0;          // pixels
    int left = 0;            // pixels from the pen to the bitmap's left column
    int top = 0;             // pixels from the baseline up to the bitmap's top row
    int advance = 0;         // pixels the pen moves on after the glyph
    // Bottom row first, (width + 7) / 8 bytes a row, most significant bit leftmost:
    // the layout glBitmap takes with an unpack alignment of 1.
    std::vector<std::uint8_t> rows;
};

inline constexpr int kFirstGlyphCode = 32;
inline constexpr int kGlyphCount = 224;  // codes 32..255

struct GlyphSet {
    std::array<GlyphBitmap, kGlyphCount> glyphs;  // glyphs[code - 32]
    std::vector<std::string> faceFiles;           // the faces offered, best first
};

// Renders the codes 32..255 of the face at an em height of pixelSize pixels and the given
// weight (400 normal, 700 bold); pixelWidth is the em width, where the pixels are not square
// to the text's own units (0: the same as the height). "Symbol" is read in the Symbol encoding, every other face
// in Windows-1251. A face that is not installed is replaced by fontconfig's substitute, and
// a character the face lacks is taken from the next face fontconfig offers; a character no
// installed face has stays an empty glyph.
GlyphSet RasteriseFont(int pixelSize, std::string_view faceName, int weight, int pixelWidth = 0);
