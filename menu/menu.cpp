// The intro screen and the main menu. Drawing and rolling come with the menu itself; the
// exit path is here from the start so that the program can always be left by Escape.
#include "menu/menu.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "app/app_state.h"

namespace {
constexpr int kKeyEscape = 27;
}

void DrawIntro() {}

void DrawMenu() {}

void AnimateMenu() {}

void MenuKey(int key) {
    if (key == kKeyEscape) EndProgram();
}

void EndProgram() {
    if (endProgramInterceptor) {
        endProgramInterceptor(1);
        return;
    }
    glutDestroyWindow(app.windowId);
    std::exit(1);
}
