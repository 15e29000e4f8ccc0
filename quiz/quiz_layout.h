// Where the test screen puts what a pupil clicks: the same rectangles for the drawing and for
// the clicks (quiz_hits.cpp), in overlay units.
#pragma once

#include "state/hit_area.h"

inline constexpr int kBandTop = 287;     // top of option 1's band
inline constexpr int kBandHeight = 30;   // the bands follow each other down
inline constexpr OverlayRect kResultsWindow{120, 140, 400, 200};
inline constexpr OverlayRect kResultsMedal{155, 204, 70, 110};  // its medal's place, at 4:3
// The results window's two buttons, drawn in its picture: «Выход» and «F2 — разбор теста».
inline constexpr OverlayRect kResultsExitButton{kResultsWindow.left + 128, kResultsWindow.top + 167, 118, 25};
inline constexpr OverlayRect kResultsReviewButton{kResultsWindow.left + 254, kResultsWindow.top + 167, 138, 25};
// «Ответить», under the options at the right.
inline constexpr OverlayRect kAnswerButton{490, 443, 140, 30};

constexpr OverlayRect OptionBandRect(int option) {
    return {0, kBandTop + (option - 1) * kBandHeight, 640, kBandHeight};
}

// The clicks of the test screen. A click on an option picks it (its digit key); a second click
// on the option picked, or the «Ответить» button, answers (Enter), so that no option, not even
// the first, highlighted when the question appears, is answered by one click. On the results
// window only its two buttons are clicked: «Выход» (Escape) and the review (F2); on the review
// a click anywhere goes back to the results. A test file that could not be read offers nothing
// to click: Escape goes back; nor does the field of the pupil's name.
HitTable TestHitAreas();
