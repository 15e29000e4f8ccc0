// Under Windows no other program can destroy the window, and the display does not go away: the
// window system's own end of the session closes the window, which is the pupil leaving.
#include "platform/window_watch.h"

#include <cstdlib>

void ReportDisplayLoss() {}

void WatchWindowStatus(void (*)(int)) {}

bool WindowExists() {
    return true;
}

void EndForLostWindow() {
    std::_Exit(kWindowLostExitStatus);
}
