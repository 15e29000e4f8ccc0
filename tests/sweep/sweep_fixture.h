// The missing-file sweeps: a copy of the data folder with one file taken away or spoilt, the
// program's real start-up in it, under an X server the test process starts for itself (so
// that the sweeps run beside the other tests), and the keys that take it to a screen.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/program.h"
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

// Where a data file is read: page `page` of a lesson, or the test of a section (page 0).
struct FileRead {
    std::string name;  // as the program names it, e.g. geometry\mngr_telo_3.vlm
    int section;
    int lessonIndex;
    int page;
};

void PrintTo(const FileRead& read, std::ostream* out);

// Every page file of every lesson, then the two test files.
std::vector<FileRead> EveryFileRead();

// The name as a path under the data folder: geometry/mngr_telo_3.vlm.
std::string FileInDataFolder(std::string name);

// From the intro, just after start-up, the keys that take the program to where it reads the
// file: the lesson opened and turned to the page, or the section's test started.
void DriveToTheRead(const FileRead& read);

// Every screen, and on it every picture it can show: help, about, both lesson lists, a theory
// and an exercise page with its field, the viewer of a polyhedron and of a solid of revolution
// with every option and a drag, a test to its results; from the intro back to the menu. Run in
// the data folder, after start-up.
void TourEveryScreen();
