// The test screen; questions and marks come with the tests. Until then Escape leads back to
// the lesson list, so that a pupil who presses Q is never stuck here.
#include "quiz/test_screen.h"

#include "app/app_state.h"

namespace {
constexpr int kKeyEscape = 27;
}

void DrawTest() {}

void TestKey(int key) {
    if (key == kKeyEscape) app.screen = ScreenLessons;
}
