// The graphical display the window opens on: a display that cannot be opened is reported in a
// line of the program's own, in English and Russian, and the process ends with status 2 (1 is
// the normal exit through the menu).
#pragma once

#include <string>
#include <string_view>

// The exit status of a program that could not open its display, nor its window.
inline constexpr int kNoDisplayExitStatus = 2;

// The line for a fatal message of the window system, as GLUT words it: for "failed to open
// display ':5'" the program's own line naming ":5"; any other message with the program's name
// before it.
std::string DisplayFailureLine(std::string_view windowSystemMessage);

// From now on a fatal error of the window system (the first is that no display can be opened at
// glutInit) writes its line to standard error and ends the process with kNoDisplayExitStatus.
void ReportDisplayFailures();
