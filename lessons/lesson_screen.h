// The lesson screen: the lesson list of a section and the pages of an open lesson.
#pragma once

void DrawLessons();
void LessonKey(int key);
