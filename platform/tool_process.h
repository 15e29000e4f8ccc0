// What a teacher's tool (vellomir-check, vellomir-journal) takes from its system: its arguments
// in UTF-8, a console that shows the UTF-8 it writes, and the data folder installed with it.
#pragma once

#include <string>
#include <vector>

// The command line in UTF-8, the program's own name first. Linux gives the bytes as typed; on
// Windows the narrow argv holds only what the ANSI code page can, so the wide command line is
// taken instead.
std::vector<std::string> ToolArguments(int argc, char** argv);

// Makes a Windows console show the UTF-8 the tool writes (a terminal on Linux does already);
// written to a file or a pipe, the bytes are UTF-8 either way.
void ToolConsoleUtf8();

// The program's data folder installed with the tool, in UTF-8, when it holds geometry/: on
// Linux PREFIX/share/vellomir for PREFIX/bin/TOOL, as the launcher finds it; on Windows the
// tool's own folder, beside vellomir.exe. Empty when there is none.
std::string InstalledDataFolder();
