// The program started inside the bench process, as the render tests start it: the real
// start-up, then frames drawn by calling the display callback directly.
#pragma once

// Runs the program's start-up and waits until its window is full screen. The exit path is
// caught, so that no key ends the bench.
void StartProgramInProcess();

// Puts the screens back to the state start-up left, keeping the fonts and pictures.
void ResetProgramState();

// One frame of the program: the display callback and glFinish, so that the drawing is done
// when it returns.
void ProgramFrame();

// The floor's frame in the same window: clear, swap and glFinish.
void FloorFrame();
