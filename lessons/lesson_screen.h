// The lesson screen: the lesson list of a section and the pages of an open lesson.
#pragma once

#include <optional>

#include "platform/keys.h"
#include "render/kept_layer.h"

// Draws the screen; entered with the 3D view of SetProjection(true), which it leaves on.
void DrawLessons();
// One key (platform/keys.h; lesson_keys.cpp).
void LessonKey(Key key);
// One caret period has passed: the note that a lesson has no 3D model fades after a few.
void StepLessonNote();

// Everything the next frame of the screen depends on, from the state before it is drawn; none
// while the page's decoration turns (every frame then differs from the one before).
std::optional<LayerSignature> LessonsSignature();
// The same for an open page, leaving out its decoration; none for the list.
std::optional<LayerSignature> PageSignatureButDecoration();
// Window pixels from the top and from the bottom edge within which the decoration's rows draw,
// in a window of that height.
int DecorStripHeight(int windowHeight);
// What drawing a frame of the screen advances (the decoration's wave), for a frame that is not
// drawn because it would be the one shown.
void StepLessonsUndrawn();
