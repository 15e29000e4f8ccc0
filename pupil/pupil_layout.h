// Where the pupil's screen puts what a pupil clicks and reads, in overlay units: the same
// rectangles for the drawing and for the clicks (pupil_hits.cpp).
#pragma once

#include "base/overlay_rect.h"

inline constexpr int kPupilRowsShown = 15;  // rows of a list on the screen at once
inline constexpr int kPupilRowHeight = 20;
inline constexpr OverlayRect kPupilPanel{100, 78, 440, 344};
inline constexpr OverlayRect kPupilListTop{110, 102, 420, kPupilRowHeight};  // the first row shown
// «выше ещё N» and «ниже ещё N», above and below the rows: a click turns the list a page.
inline constexpr OverlayRect kPupilMoreAbove{110, 82, 420, 18};
inline constexpr OverlayRect kPupilMoreBelow{110, kPupilListTop.top + kPupilRowsShown * kPupilRowHeight + 2, 420, 18};
inline constexpr int kPupilTitleY = 52;     // the title's baseline
inline constexpr int kPupilRowTextX = 122;  // a row's text
inline constexpr int kPupilRowBaseline = 15;  // below a row's top
inline constexpr int kPupilFilterY = 440;   // «Поиск: ...»
inline constexpr int kPupilHintY = 458;     // the keys, and under them what went wrong
inline constexpr int kPupilLeading = 16;
inline constexpr int kPupilTextX = 104;

// The name field, where the test's field was: the answer field's picture, 400 x 50.
inline constexpr int kNameFieldX = 120;
inline constexpr int kNameFieldY = 230;
inline constexpr int kNameFieldWidth = 400;
inline constexpr int kNameFieldHeight = 50;
inline constexpr int kNameTextX = 135;  // the name's first character
inline constexpr int kNameCharWidth = 7;  // overlay units a character of the field's font
// Why a name is refused, on a line of its own under the field: the field's picture names Enter
// at its right end, where a refusal of 46 characters would run into it. Then why no list is
// offered, a line further down.
inline constexpr int kNameWarningY = kNameFieldY + kNameFieldHeight + kPupilLeading;
inline constexpr int kNameNoteY = kNameWarningY + 2 * kPupilLeading;

constexpr OverlayRect PupilRowRect(int shownRow) {
    return {kPupilListTop.left, kPupilListTop.top + shownRow * kPupilRowHeight, kPupilListTop.width, kPupilRowHeight};
}
