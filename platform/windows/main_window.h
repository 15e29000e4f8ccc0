// The program's window as the Windows services see it, and its device context, which the font
// services draw their glyphs with: both taken from the current OpenGL context, whose device
// context is the window's own, never looked up by the title, which any other window (an
// Explorer window open on the install folder) may have too.
#pragma once

#include <windows.h>

// The window of the current OpenGL context; null before it is made. Kept once found.
HWND MainWindow();

// The device context of the current OpenGL context (the window's, kept by its window class
// for the window's whole life); null without the window.
HDC MainWindowDC();
