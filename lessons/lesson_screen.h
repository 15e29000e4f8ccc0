// The lesson screen: the lesson list of a section and the pages of an open lesson.
#pragma once

#include <optional>

#include "lessons/exercise.h"
#include "platform/keys.h"
#include "render/kept_layer.h"

// Once a frame, before it is decided: the decoration's wave by `steps` frames, the answer field
// closed where none is to be shown, and the keyboard's Russian layout on while the field is open.
void AdvanceLessons(int steps);

// A frame of the screen as the state stands, decided once and handed to the draw.
struct LessonsFrame {
    bool page = false;          // a page of the open lesson, not the list
    ExerciseArea area;          // the page's exercise area
    LayerSignature layer{""};   // the kept layer: the list, or the page but its caret and decoration
    // Everything the screen's pixels depend on; none while the page's decoration turns (every
    // frame then differs from the one before).
    std::optional<LayerSignature> signature;
    // The page's, leaving out its decoration; none for the list.
    std::optional<LayerSignature> butDecoration;
};
LessonsFrame DecideLessonsFrame();

// Draws the frame decided, changing nothing; entered with the 3D view of SetProjection(true),
// which it leaves on.
void DrawLessons(const LessonsFrame& frame);
// One key (platform/keys.h; lesson_keys.cpp).
void LessonKey(Key key);
// One caret period has passed: the note that a lesson has no 3D model fades after a few.
void StepLessonNote();

// Window pixels from the top and from the bottom edge within which the decoration's rows draw,
// in a window of that height.
int DecorStripHeight(int windowHeight);
