// The program's one window: opened through GLUT, double-buffered with a depth buffer.
#pragma once

// Opens the window system with the program's arguments and the window with its title, at
// width x height pixels from (x, y) until full screen is asked for; the window is current. A
// close by the window manager makes glutMainLoop return.
void OpenWindow(int argc, char** argv, const char* title, int width, int height, int x, int y);
