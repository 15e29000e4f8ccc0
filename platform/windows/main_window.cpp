// The window and its device context, looked up as the start-up does after opening the window.
#include "platform/windows/main_window.h"

namespace {
constexpr const char* kWindowTitle = "Vellomir";
HWND window = nullptr;
HDC windowDC = nullptr;
}  // namespace

HWND MainWindow() {
    if (window == nullptr) window = FindWindowA(nullptr, kWindowTitle);
    return window;
}

HDC MainWindowDC() {
    if (windowDC == nullptr && MainWindow() != nullptr) windowDC = GetDC(window);
    return windowDC;
}
