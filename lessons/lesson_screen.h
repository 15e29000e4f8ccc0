// The lesson screen: the lesson list of a section and the pages of an open lesson.
#pragma once

// Draws the screen; entered with the 3D view of SetProjection(true), which it leaves on.
void DrawLessons();
// One key of the code space of platform/keys.h (lesson_keys.cpp).
void LessonKey(int key);
