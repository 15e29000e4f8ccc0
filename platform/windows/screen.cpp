// The screen's size as Windows reports it for the primary display.
#include "platform/screen.h"

#include <windows.h>

int ScreenWidth() {
    return GetSystemMetrics(SM_CXSCREEN);
}

int ScreenHeight() {
    return GetSystemMetrics(SM_CYSCREEN);
}
