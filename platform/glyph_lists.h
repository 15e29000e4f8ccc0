// The system's own font service, where there is one: it fills a font's glyph lists itself.
#pragma once

#include <string_view>

// Fills the 224 display lists from firstList onwards with the glyphs of codes 32..255 of the
// face (Windows-1251; the Symbol encoding for "Symbol") at an em height of pixelHeight and an
// average character width following pixelWidth / pixelHeight, and the weight (400, 700): each
// list draws its one-bit bitmap at the raster position and moves it on by the advance. False
// where the system has no such service or it failed; the caller rasterises them itself.
bool SystemGlyphLists(unsigned firstList, int pixelHeight, int pixelWidth, std::string_view faceName, int weight);
