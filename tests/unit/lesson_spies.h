// The lessons without a display: the page picture loader replaced by a spy that records each
// picture asked for.
#pragma once

#include <string>
#include <vector>

extern std::vector<std::string> picturesLoaded;  // file names, in the order asked for
