// The lesson screen; lists, pages and exercises come with the lessons.
#include "lessons/lesson_screen.h"

void DrawLessons() {}

void LessonKey(int) {}
