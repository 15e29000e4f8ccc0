// One frame: cleared, a screen drawn, and the overlays every screen but the intro has over it.
// No GLUT here, so that a frame is drawn the same way into any GL context: the program's
// window, or the off-screen buffer of the page preview.
#pragma once

using ScreenDrawer = void (*)();

void DrawFrame(ScreenDrawer drawScreen);
