// Under X: Xlib's fatal input/output error is a display gone; a destroyed window is found by
// asking for its attributes, which fails with BadWindow, or by a frame that fails on it.
#include "platform/window_watch.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Xlib ends the process itself when the handler returns: it never does.
int OnDisplayLost(Display*) {
    std::fputs("Vellomir: the display is gone (the X server ended or the connection to it broke). "
               "Программа Vellomir потеряла связь с графическим экраном.\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(kWindowLostExitStatus);
}

bool badWindow = false;  // set by the error handler while the window is asked for

XErrorHandler previousErrorHandler = nullptr;  // Xlib's own: it reports an error and exits

// A frame under way when another program destroys the window fails on it (the drawable is
// gone) before the window system's events say so: the same end as a destroyed window found
// by the check. Every other error goes on to Xlib's own handler.
int OnXError(Display* display, XErrorEvent* error) {
    const bool ourWindowGone = (error->error_code == BadDrawable || error->error_code == BadWindow) &&
                               error->resourceid != 0 && error->resourceid == glXGetCurrentDrawable();
    if (ourWindowGone) EndForLostWindow();
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

int NoteBadWindow(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow) badWindow = true;
    return 0;
}

}  // namespace

void WatchWindowStatus(void (*onStatus)(int state)) {
    glutWindowStatusFunc(onStatus);
}

void ReportDisplayLoss() {
    XSetIOErrorHandler(OnDisplayLost);
    previousErrorHandler = XSetErrorHandler(OnXError);
}

bool WindowExists() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (display == nullptr || window == 0) return true;
    XSync(display, False);
    badWindow = false;
    const auto previous = XSetErrorHandler(NoteBadWindow);
    XWindowAttributes attributes;
    const Status found = XGetWindowAttributes(display, static_cast<Window>(window), &attributes);
    XSync(display, False);
    XSetErrorHandler(previous);
    return found != 0 && !badWindow;
}

void EndForLostWindow() {
    std::fputs("Vellomir: another program destroyed the window. Окно программы Vellomir закрыто другой программой.\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(kWindowLostExitStatus);
}
