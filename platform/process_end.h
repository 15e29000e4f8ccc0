// The end of the process: the only way the program stops, called by the menu's exit path.
#pragma once

// Closes the program's window and ends the process with the status.
void EndProcess(int status);

// When set, EndProcess calls it with the exit status instead of ending the process, so that
// a test or a soak run goes on past the exit path.
inline void (*endProcessInterceptor)(int status) = nullptr;
