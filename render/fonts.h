// Bitmap fonts held as display lists, one list a character code.
#pragma once

#include <string_view>

#include "state/app_state.h"

// The character code whose list a font handle names: code c is drawn by handle + c - 32, so
// text is drawn with the list base at handle - kFirstFontCode.
inline constexpr FontHandle kFirstFontCode = 32;

// Reserves 255 consecutive list names and returns the first, the list of code 32.
// size: character height in pixels; weight: 400 normal, 700 bold.
// The font is sized for FontScreen.
FontHandle CreateBitmapFont(int size, std::string_view faceName, int weight);

// Frees the lists of a font CreateBitmapFont made; 0 frees nothing.
void DeleteBitmapFont(FontHandle handle);

// The em width and height in pixels a font is rasterised at. The sizes are those of a
// 1024 x 768 screen, where an overlay unit is 1.6 pixels each way; elsewhere the width follows
// the screen's width and the height its height, as the overlay stretches the pictures, so text
// keeps its pitch and fits its line on a screen that is not 4:3.
struct FontPixels {
    int width = 0;
    int height = 0;
    friend bool operator==(const FontPixels&, const FontPixels&) = default;
};
FontPixels ScaledFontSize(int size, int screenWidth, int screenHeight);

// The screen the fonts are sized for, in pixels: the screen's own until SetFontScreen names
// another, the window's once the program runs in a window of its own.
FontPixels FontScreen();
void SetFontScreen(int width, int height);
// The screen's own size from now on, as at start-up (the fonts made stay as they are).
void ForgetFontScreen();
