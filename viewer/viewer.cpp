// The figure viewer; the solids come with the viewer itself. Until then Escape leads back to
// the lesson page, so that a pupil who presses Space on a lesson with a solid is never stuck.
#include "viewer/viewer.h"

#include "app/app_state.h"

namespace {
constexpr int kKeyEscape = 27;
}

void DrawViewer() {}

void ViewerKey(int key) {
    if (key == kKeyEscape) app.screen = ScreenLessons;
}

void OnMouse(int, int, int, int) {}

void OnMotion(int, int) {}
