// Full screen on Windows: freeglut makes the window a borderless one covering the screen, and
// gives it back its frame when it leaves.
#include "platform/full_screen.h"

#include <GL/freeglut.h>

namespace {
bool fullScreen = false;
}  // namespace

void EnterFullScreen() {
    fullScreen = true;
    glutFullScreen();
}

void LeaveFullScreen() {
    fullScreen = false;
    const WindowPlace place = WindowedPlace(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
    glutLeaveFullScreen();
    glutPositionWindow(place.x, place.y);
    glutReshapeWindow(place.width, place.height);
}

bool FullScreenOn() {
    return fullScreen;
}
