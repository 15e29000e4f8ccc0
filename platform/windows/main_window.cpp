// The window and its device context, taken from the OpenGL context freeglut made current.
#include "platform/windows/main_window.h"

namespace {
HWND window = nullptr;
HDC windowDC = nullptr;
}  // namespace

HDC MainWindowDC() {
    if (windowDC == nullptr) windowDC = wglGetCurrentDC();
    return windowDC;
}

HWND MainWindow() {
    if (window == nullptr && MainWindowDC() != nullptr) window = WindowFromDC(windowDC);
    return window;
}
