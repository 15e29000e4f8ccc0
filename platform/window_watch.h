// The window system taking the program's window or display away: a display that goes (the X
// server ended, the connection broken) and a window another program destroyed each end the
// process with a line of their own on standard error and kWindowLostExitStatus, told apart
// from the pupil's leaving (status 1) and from a display that could not be opened (2).
#pragma once

inline constexpr int kWindowLostExitStatus = 3;

// From now on a display that goes away ends the process so. Before the window is opened.
void ReportDisplayLoss();

// Gives the window system's news of the window (GLUT's window status: hidden, covered, shown)
// to `onStatus`. Under X only: under Windows a minimised window's idle calls keep the pace,
// and no other program can destroy the window.
void WatchWindowStatus(void (*onStatus)(int state));

// False once another program has destroyed the window (asked while nothing of it is shown; the
// window system then sends no more events for it). Always true where no other program can.
bool WindowExists();

// The line for a destroyed window, and the end.
[[noreturn]] void EndForLostWindow();
