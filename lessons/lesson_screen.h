// The lesson screen: the lesson list of a section and the pages of an open lesson.
#pragma once

// Draw procedures; entered with the 3D view of SetProjection(true), which they leave on.
void DrawLessons();
void DrawLessonList();
// x, y: the start of the baseline of the first text line.
void DrawLessonPage(int x, int y);
// The two rows of turning bars along the top and bottom edges, and the page-key pictures.
void DrawPageDecor(float wave);
// The answer field or the hint and verdict line of an exercise page; nothing on a theory page.
void DrawExerciseArea();

void LessonKey(int key);
