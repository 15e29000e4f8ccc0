// The pointer through user32: ShowCursor keeps a display count, so the pointer is hidden and
// shown once each way however often the viewer asks; SetCursorPos takes screen pixels, and
// the window's client area is mapped onto the screen (it covers the screen from (0, 0) in full
// screen, where the two are the same numbers).
#include "platform/pointer.h"

#include <windows.h>

#include "platform/windows/main_window.h"

namespace {
bool hidden = false;
}

void HidePointer() {
    if (hidden) return;
    ShowCursor(FALSE);
    hidden = true;
}

void ShowPointer() {
    if (!hidden) return;
    ShowCursor(TRUE);
    hidden = false;
}

void MovePointer(int x, int y) {
    POINT point{x, y};
    if (HWND window = MainWindow()) ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
}
