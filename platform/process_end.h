// The end of the process: the only way the program stops, called by the menu's exit path.
#pragma once

// The status of the pupil's leaving: through the menu, or by closing the window with the window
// manager's close button or Alt+F4.
inline constexpr int kLeaveExitStatus = 1;

// Closes the program's window and ends the process with the status.
void EndProcess(int status);

// When set, EndProcess calls it with the exit status instead of ending the process, so that
// a test or a soak run goes on past the exit path.
inline void (*endProcessInterceptor)(int status) = nullptr;
