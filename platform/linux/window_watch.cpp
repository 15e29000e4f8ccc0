// Under X: Xlib's fatal input/output error is a display gone; a destroyed window is found by
// asking for its attributes, which fails with BadWindow.
#include "platform/window_watch.h"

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

int NoteBadWindow(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow) badWindow = true;
    return 0;
}

}  // namespace

void ReportDisplayLoss() {
    XSetIOErrorHandler(OnDisplayLost);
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
