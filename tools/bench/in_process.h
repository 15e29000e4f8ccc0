// The program started inside the bench process by the tests' harness (common/program.h): the
// real start-up, then frames made by calling the frame's procedures directly.
#pragma once

// Starts the program and waits until its window is full screen. The exit path is caught, so
// that no key ends the bench.
void StartProgramInProcess();

// One frame of the program: the screen advanced a step, the frame drawn in full and swapped, and
// glFinish, so that the drawing is done when it returns.
void ProgramFrame();

// The floor's frame in the same window: clear, swap and glFinish.
void FloorFrame();
