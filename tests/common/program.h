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

// Keys and idle calls as the main loop would deliver them, with a frame after each.
void Press(unsigned char key);
void PressSpecial(int key);
// Up or Down, then the idle calls that roll the ring to the next item, then a frame.
void RollMenu(int key);
void Frames(int count);

// Passes GLUT's events for the given time (timers fire, no idle callback runs).
void PumpEvents(int milliseconds);
