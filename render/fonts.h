// Bitmap fonts held as display lists, one list a character code.
#pragma once

#include <string_view>

#include "app/app_state.h"

// Reserves 255 consecutive list names and returns the first, the list of code 32.
// size: character height in pixels; weight: 400 normal, 700 bold.
FontHandle CreateBitmapFont(int size, std::string_view faceName, int weight);
