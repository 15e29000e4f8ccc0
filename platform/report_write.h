// A teacher's report written whole or not at all: into a new file beside its place, flushed to
// the disk, then renamed onto the place, so that a failed write leaves what was there.
#pragma once

#include <string>
#include <string_view>

// Writes bytes to output (a UTF-8 path) that way; false, with the reason, when it could not
// (and then output is as it was, and no new file is left beside it).
bool WriteReportFile(const std::string& output, std::string_view bytes, std::string& error);
