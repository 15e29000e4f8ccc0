// Bitmap fonts held as display lists, one list a character code.
#pragma once

#include <string_view>

#include "app/app_state.h"

// The character code whose list a font handle names: code c is drawn by handle + c - 32, so
// text is drawn with the list base at handle - kFirstFontCode.
inline constexpr FontHandle kFirstFontCode = 32;

// Reserves 255 consecutive list names and returns the first, the list of code 32.
// size: character height in pixels; weight: 400 normal, 700 bold.
FontHandle CreateBitmapFont(int size, std::string_view faceName, int weight);

// The pixel size a font is rasterised at: the sizes are those of a 1024 x 768 screen, where an
// overlay unit is 1.6 pixels; elsewhere they grow with the screen's width, so that text keeps
// its proportions to the overlay and to the fixed pitch of the formula text.
int ScaledFontSize(int size, int screenWidth);
