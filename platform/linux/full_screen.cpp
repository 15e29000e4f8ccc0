// Full screen under X11. A window manager makes a window full screen on request. Without
// one (a class machine that starts the program straight from its X session) freeglut moves
// the window by its own position to make up for a frame that does not exist, and the window
// ends up off the top-left corner; there the window is placed and sized directly, and so it is
// when it leaves full screen.
#include "platform/full_screen.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

// Only a window manager selects the redirection of the root window's children.
bool WindowManagerRunning(Display* display) {
    XWindowAttributes root{};
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

bool fullScreen = false;

bool PlacedByHand() {
    Display* display = glXGetCurrentDisplay();
    return display != nullptr && !WindowManagerRunning(display);
}

}  // namespace

void EnterFullScreen() {
    fullScreen = true;
    if (PlacedByHand()) {
        glutPositionWindow(0, 0);
        glutReshapeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
        return;
    }
    glutFullScreen();
}

void LeaveFullScreen() {
    fullScreen = false;
    const WindowPlace place = WindowedPlace(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
    if (!PlacedByHand()) glutLeaveFullScreen();
    glutPositionWindow(place.x, place.y);
    glutReshapeWindow(place.width, place.height);
}

bool FullScreenOn() {
    return fullScreen;
}
