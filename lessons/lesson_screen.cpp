// The lesson screen; lists, pages and exercises come with the lessons. Until then Escape on
// the (empty) list already leads back to the menu, so that a pupil is never stuck here.
#include "lessons/lesson_screen.h"

#include "app/app_state.h"

namespace {
constexpr int kKeyEscape = 27;
}

void DrawLessons() {}

void LessonKey(int key) {
    if (key == kKeyEscape && !app.lessonOpen) {
        app.screen = ScreenMenu;
        app.lessonIndex = 1;
    }
}
