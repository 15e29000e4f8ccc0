// A teacher's report written whole or not at all: into a new file beside its place, flushed to
// the disk, then renamed onto the place, so that a failed write leaves what was there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Why a report was not written: where it failed and the system's error, which the tool words
// (tools/journal/report_file.h).
struct ReportWriteFault {
    enum Stage : std::uint8_t {
        Written,     // no fault
        NotCreated,  // no new file could be made beside the place
        NotWritten,  // the new file could not be written, flushed or renamed onto the place
    };
    Stage stage = Written;
    bool inUse = false;   // the file is open in another program that holds it (Windows)
    long code = 0;        // the system's error code (errno, GetLastError)
    std::string reason;   // the system's own words for it, UTF-8; empty when it has none
};

// Writes bytes to output (a UTF-8 path) that way; false, with the fault, when it could not
// (and then output is as it was, and no new file is left beside it).
bool WriteReportFile(const std::string& output, std::string_view bytes, ReportWriteFault& fault);
