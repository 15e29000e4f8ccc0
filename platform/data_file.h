// Lesson and test files: read whole within one key event. A file that cannot be read is
// reported on standard error, and the screen that asked for it shows why (in the words of
// state/fault_words.h); the program goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Why a data file could not be read.
enum FileFault : std::uint8_t {
    FaultNone,
    FaultNotFound,
    FaultPathNotFound,
    FaultAccessDenied,
    FaultFolder,
    FaultNotRegular,  // a FIFO, a device, a socket: nothing a teacher writes
    FaultTooLarge,    // more than kDataFileLimit bytes
    FaultTooManyOpen,
    FaultReadError,
};

// Bytes read at most. A page file holds 14 lines of at most 255 characters and a test file
// of ten questions a few kilobytes; 16 MiB is a thousand times any real one, and past it a
// "file" is a mistake (a link to /dev/zero, a film renamed) that would only fill the memory.
inline constexpr std::size_t kDataFileLimit = std::size_t{16} << 20;

struct DataFile {
    std::string bytes;          // every byte of the file; empty when it could not be read
    FileFault fault = FaultNone;
};

// The fault of a system error code from opening or reading a file.
FileFault FaultOfError(int errorCode);

// The report on standard error: "Runtime error 2: File not found: geometry\mngr_telo_3.vlm".
// name is the file's name as the program asked for it, with its backslashes.
std::string FileErrorReport(FileFault fault, std::string_view name);

// Reads a data file: regular files only, checked on the opened descriptor (opening a FIFO
// does not wait for a writer), at most kDataFileLimit bytes. Never waits, never ends the process.
DataFile ReadDataFileBytes(std::string_view path);

// The same for a data file named as the program names it; a fault is reported on standard
// error with FileErrorReport.
DataFile ReadDataFile(std::string_view name);

// Whether the working directory holds the data folders: false, with a report on standard
// error naming the folder expected, when neither images nor geometry is there (the program
// started from the wrong folder). One of them alone is a data folder with files missing.
bool DataFoldersPresent();
