// Names of data files as the program writes them ("images\tex01.bmp") made into paths of
// this system.
#pragma once

#include <string>
#include <string_view>

// The path of a data file relative to the working directory: backslashes become '/', and a
// name that does not exist as written is matched without regard to case, folder by folder
// (data files written on Windows). When nothing matches, the converted name is returned, so
// that opening it fails under the name the program asked for.
std::string DataFilePath(std::string_view name);

// Whether two file names are the same without regard to the case of their Latin letters, as
// data-file names are matched.
bool SameIgnoringCase(std::string_view a, std::string_view b);
