// Reading text lines off a screenshot: the program's text font advances every character by
// the same width, so the length of a line in characters tells which of several texts it shows.
#pragma once

#include "e2e/harness.h"

inline constexpr double kCharacterWidth = 7;  // overlay units a character of the text font advances

// Characters of a line of the colour from its left end at x to its last pixel of the colour,
// on the baseline given in overlay units.
inline int LineCharacters(const Screenshot& shot, double x, double baseline, Rgb colour) {
    for (double right = 639; right > x; right -= 0.5)
        if (shot.CountInOverlay(right, baseline - 12, 0.5, 14, colour) > 0)
            return static_cast<int>((right - x) / kCharacterWidth) + 1;
    return 0;
}

// Characters of a line of the test's results window, whose lines all start at x 260.
inline int ResultsLine(const Screenshot& shot, double baseline, Rgb colour) {
    return LineCharacters(shot, 260, baseline, colour);
}
