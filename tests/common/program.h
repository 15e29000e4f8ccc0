// The program started inside a test process (render tests, sweeps, the tour, the soak run,
// the bench): the real start-up under the X server of DISPLAY, without the main loop. The
// caller then calls the callbacks itself, as the main loop would.
#pragma once

#include <string_view>
#include <vector>

// Runs the start-up on the first call of a process and waits, passing over the window's
// events without drawing, until the window covers the screen and the viewport the window; a
// window that never does ends the process with status 2. Later calls do nothing.
void StartProgram();
bool ProgramStarted();

// Every global record back to the state start-up leaves, as a program started anew would have
// it; the fonts and the catalogue's textures are kept (new fonts each time would pile up
// display lists). A record added to the program is added to the table in program.cpp.
void RestartState();

// The global records RestartState puts back, by the names they are defined with; and those it
// keeps, which outlive a restart (the catalogue's textures aside).
std::vector<std::string_view> RestoredRecords();
std::vector<std::string_view> KeptRecords();

// Keys as the main loop would deliver them, with a frame after each: a character by the keyboard
// callback, a special key (kKeyUp, platform/keys.h) by the special-key callback with the window
// system's number of it.
void Press(unsigned char key);
void PressSpecial(int key);
// Up or Down, then the steps that roll the ring to the next item, then a frame.
void RollMenu(int key);
// Frames as the main loop makes them, one step each: the screen advanced, then drawn and swapped.
void Frames(int count);
// The screen advanced by as many frames' steps, none of them drawn: an animation run on.
void StepWithoutDrawing(int frames);

// Passes GLUT's events for the given time (timers fire, no idle callback runs).
void PumpEvents(int milliseconds);
