// Text drawing on the overlay with the bitmap fonts. x, y: the left end of the baseline in
// overlay units, y counted down from the top edge. Both draw in the current colour and leave
// the caller's list base as it was.
#pragma once

#include <cstdint>
#include <string_view>

// One plain line in fontTimes18; leaves the current colour white. The codes 0..31 have no
// glyph and are skipped.
void DrawText(std::uint32_t x, std::uint32_t y, std::string_view text);

// One line of formula markup (see LayoutTextBlock); leaves the colour its markup last set.
void DrawTextBlock(std::uint32_t x, std::uint32_t y, std::string_view text);

// One line drawn as the characters it holds, without markup (see LayoutLiteralText), in the
// current colour.
void DrawTextLiteral(std::uint32_t x, std::uint32_t y, std::string_view text);
