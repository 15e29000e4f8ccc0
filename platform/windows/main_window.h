// The program's window as the Windows services see it: looked up by its title alone, and its
// device context, which the font services draw their glyphs with.
#pragma once

#include <windows.h>

// The top-level window titled "Vellomir" (FindWindowA without a class name); null before it
// is open. Looked up once and kept.
HWND MainWindow();

// The window's device context (GetDC), kept for the whole run; null without the window.
HDC MainWindowDC();
