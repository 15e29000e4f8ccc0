// The missing-file sweeps: a copy of the data folder with one file taken away or spoilt, the
// program's real start-up in it, under an X server the test process starts for itself (so
// that the sweeps run beside the other tests), and the keys that take it to a screen.
#pragma once

#include <filesystem>
#include <string>

#include "common/temp_folder.h"

// The X server of this test process, named in DISPLAY; started on first use.
void UseOwnXServer();

// A copy of the built data folder made of links to its files, but for one file (a path under
// the data folder, e.g. "geometry/mngr_telo_3.vlm"), which is left out, or written with the
// given bytes instead when replacement is set.
void CopyDataFolder(const TempFolder& folder, const std::filesystem::path& left, const std::string* replacement);

// Every regular file under a folder of the built data folder, as paths relative to it,
// sorted; subfolders are not entered.
std::vector<std::string> DataFiles(const std::string& subfolder);

// Bytes that are no picture of any kind: a fixed pseudo-random stream.
std::string GarbageBytes(std::size_t count, unsigned seed);

// Keys and idle calls as the main loop would deliver them, with a frame after each.
void Press(unsigned char key);
void PressSpecial(int key);
void RollMenuDown();

// Every screen, and on it every picture it can show: help, about, both lesson lists, a theory
// and an exercise page with its field, the viewer of a polyhedron and of a solid of revolution
// with every option and a drag, a test to its results; from the intro back to the menu. Run in
// the data folder, after start-up.
void TourEveryScreen();  // Down, then the idle calls that roll the ring to the next item
