// Where the test screen puts what a pupil clicks: the same rectangles for the drawing and for
// the clicks (quiz_hits.cpp), in overlay units.
#pragma once

#include "state/hit_area.h"

inline constexpr int kBandTop = 287;     // top of option 1's band
inline constexpr int kBandHeight = 30;   // the bands follow each other down
inline constexpr OverlayRect kResultsWindow{120, 140, 400, 200};
inline constexpr OverlayRect kResultsMedal{155, 204, 70, 110};  // its medal's place, at 4:3

constexpr OverlayRect OptionBandRect(int option) {
    return {0, kBandTop + (option - 1) * kBandHeight, 640, kBandHeight};
}

// The clicks of the test screen: an option's band chooses it and the band of the chosen one
// answers; the results window, once shown, closes with a click anywhere, as Escape closes it.
// A test file that could not be read offers nothing to click: Escape goes back; nor does the
// field of the pupil's name.
HitTable TestHitAreas();
