// The font request of the program's bitmap fonts, made into a GDI font.
#pragma once

#include <windows.h>

#include <string_view>

// "Symbol" is asked for in its own character set; every other face in RUSSIAN_CHARSET.
bool IsSymbolFaceName(std::string_view faceName);

// A GDI font of the face and weight at an em height of pixelHeight pixels, not antialiased
// (the glyph lists hold one-bit bitmaps). Where pixelWidth differs from pixelHeight the font
// is made again with its average character width scaled by pixelWidth / pixelHeight, the
// stretch of the overlay on a screen that is not 4:3. dc is the device context it is sized
// for; the caller deletes the font (DeleteObject).
HFONT CreateRequestedFont(HDC dc, int pixelHeight, int pixelWidth, std::string_view faceName, int weight);
