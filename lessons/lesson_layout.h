// Where the lesson screen puts what a pupil clicks: the same rectangles for the drawing and for
// the clicks (lesson_hits.cpp), in overlay units.
#pragma once

#include "app/hit_area.h"

// The list: the lines of the lessons, kListLineStep apart, the first line's baseline at
// kListFirstBaseline; a line's band reaches from just above its letters to the next line.
inline constexpr int kListTextX = 245;
inline constexpr int kListFirstBaseline = 170;
inline constexpr int kListLineStep = 20;
inline constexpr OverlayRect kListPanel{0.0f, 135.0f, 640.0f, 190.0f};
inline constexpr OverlayRect kTestPicture{450.0f, 25.0f, 180.0f, 90.0f};  // «Q — тест»

constexpr OverlayRect ListLineRect(int line) {
    const float baseline = static_cast<float>(kListFirstBaseline + kListLineStep * (line - 1));
    return {kListPanel.x, baseline - 15.0f, kListPanel.width, static_cast<float>(kListLineStep)};
}

// The page: the round arrows, the picture of the lesson's solid («Пробел — 3D-модель») and the
// exercise's field.
inline constexpr OverlayRect kPrevButton{10.0f, 290.0f, 50.0f, 50.0f};
inline constexpr OverlayRect kNextButton{175.0f, 290.0f, 50.0f, 50.0f};
inline constexpr OverlayRect kFigurePicture{10.0f, 390.0f, 215.0f, 50.0f};
inline constexpr OverlayRect kExerciseField{230.0f, 230.0f, 400.0f, 50.0f};

// The clicks of the lesson screen as they stand: on the list, a lesson's line opens it and the
// test's picture starts the test; on a page, the arrows turn it, the solid's picture opens the
// 3D model and the closed field of an exercise opens it. While the answer field takes
// characters nothing but the field is clicked: the arrows' codes would be typed there.
HitTable LessonHitAreas();
