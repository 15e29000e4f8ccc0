// Lesson and test files: read whole within one key event, or the program ends with the
// run-time error report, as it always has for a file it cannot read.
#pragma once

#include <string>
#include <string_view>

// The report of a data file that cannot be opened or read, for the system error code:
// "Runtime error 2: File not found: geometry\mngr_telo_3.vlm". name is the file's name as the
// program asked for it, with its backslashes.
std::string FileErrorReport(int errorCode, std::string_view name);

// Every byte of the data file. When it cannot be opened or read, the report goes to standard
// error and the process ends with status 2 (1 is the normal exit through the menu).
std::string ReadDataFile(std::string_view name);
