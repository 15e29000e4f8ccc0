// Full screen for the program's one window, and a window of its own beside others (Alt+Enter).
#pragma once

// Makes the current GLUT window cover the whole screen from pixel (0, 0).
void EnterFullScreen();

// Makes it a window of WindowedPlace's size and place; the layout follows its size.
void LeaveFullScreen();

// Whether the window covers the screen: from EnterFullScreen until LeaveFullScreen.
bool FullScreenOn();

// The window left full screen: three quarters of the screen each way, so the screen's shape,
// centred on it.
struct WindowPlace {
    int x, y, width, height;  // pixels, from the screen's top-left corner
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};
constexpr WindowPlace WindowedPlace(int screenWidth, int screenHeight) {
    const int width = screenWidth * 3 / 4, height = screenHeight * 3 / 4;
    return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}
