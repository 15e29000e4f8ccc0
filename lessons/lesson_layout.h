// Where the lesson screen puts what a pupil clicks: the same rectangles for the drawing and for
// the clicks (lesson_hits.cpp), in overlay units.
#pragma once

#include "state/hit_area.h"

// The list: the lines of the lessons, kListLineStep apart, the first line's baseline at
// kListFirstBaseline; a line's band reaches from just above its letters to the next line.
inline constexpr int kListTextX = 245;
inline constexpr int kListFirstBaseline = 170;
inline constexpr int kListLineStep = 20;
inline constexpr OverlayRect kListPanel{0, 135, 640, 190};
inline constexpr OverlayRect kTestPicture{450, 25, 180, 90};  // «Q — тест»

constexpr OverlayRect ListLineRect(int line) {
    const int baseline = kListFirstBaseline + kListLineStep * (line - 1);
    return {kListPanel.left, baseline - 15, kListPanel.width, kListLineStep};
}

// The page: the round arrows, the picture of the lesson's solid («Пробел — 3D-модель») and the
// exercise's field.
inline constexpr OverlayRect kPrevButton{10, 290, 50, 50};
inline constexpr OverlayRect kNextButton{175, 290, 50, 50};
inline constexpr OverlayRect kFigurePicture{10, 390, 215, 50};
inline constexpr OverlayRect kExerciseField{230, 230, 400, 50};

// The clicks of the lesson screen as they stand: on the list, a lesson's line opens it and the
// test's picture starts the test; on a page, the arrows turn it, the solid's picture opens the
// 3D model and the closed field of an exercise opens it. While the answer field takes
// characters nothing but the field is clicked: the arrows' codes would be typed there.
HitTable LessonHitAreas();
