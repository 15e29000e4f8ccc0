// Reading a data file whole: regular files only and a bound on the bytes, and the report of a
// file that cannot be read.
#include "platform/data_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/data_path.h"

namespace {

// Both members are plain values, and text points at a string literal, so a RuntimeError can be
// returned by value without anything to free.
struct RuntimeError {
    int number;
    const char* text;
};

// The classic run-time error numbers and texts of a file error; the causes they lump
// together are named after the text.
RuntimeError RuntimeErrorOf(FileFault fault) {
    switch (fault) {
    case FaultNotFound: return {2, "File not found"};
    case FaultPathNotFound: return {3, "Path not found"};
    case FaultTooManyOpen: return {4, "Too many open files"};
    case FaultAccessDenied: return {5, "Access denied"};
    case FaultFolder: return {5, "Access denied (a folder)"};
    case FaultNotRegular: return {5, "Access denied (not a regular file)"};
    case FaultTooLarge: return {100, "Disk read error (file too large)"};
    // FaultNone shares the general read error, so every listed value still yields a number and a
    // text. With no default here, a compiler can warn when a new FileFault value is left out.
    case FaultNone:
    case FaultReadError: break;
    }
    return {100, "Disk read error"};
}

}  // namespace

// Takes an errno value saved from a failed call; 0 is not treated as success but falls to the
// default, FaultReadError.
FileFault FaultOfError(int errorCode) {
    switch (errorCode) {
    // The system also gives ENOENT when a folder on the way is missing, so that case counts as
    // file not found, not as path not found.
    case ENOENT: return FaultNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return FaultPathNotFound;
    case EACCES:
    case EPERM: return FaultAccessDenied;
    case EISDIR: return FaultFolder;
    case EMFILE:
    case ENFILE: return FaultTooManyOpen;
    default: return FaultReadError;
    }
}

// FaultNotFound with the name "a.vlm" gives "Runtime error 2: File not found: a.vlm", without a
// line end; ReadDataFile adds that.
std::string FileErrorReport(FileFault fault, std::string_view name) {
    const RuntimeError error = RuntimeErrorOf(fault);
    std::string report = "Runtime error " + std::to_string(error.number) + ": " + error.text + ": ";
    report.append(name);
    return report;
}

// A failure is reported on stderr under the name as given, not the path made from it, and the file
// is still returned: callers must check fault.
DataFile ReadDataFile(std::string_view name) {
    DataFile file = ReadDataFileBytes(DataFilePath(name));
    if (file.fault != FaultNone) {
        std::fprintf(stderr, "%s\n", FileErrorReport(file.fault, name).c_str());
        std::fflush(stderr);
    }
    return file;
}

bool DataFoldersPresent() {
    std::error_code error;
    // The overloads taking an error_code return false on failure instead of throwing, so a folder
    // that cannot be examined counts as absent.
    const bool images = std::filesystem::is_directory(DataFilePath("images"), error);
    const bool geometry = std::filesystem::is_directory(DataFilePath("geometry"), error);
    // One folder is enough; the report appears only when both are absent.
    if (images || geometry) return true;
    // If the working directory cannot be found, this is an empty path and the report ends without
    // one.
    const std::filesystem::path here = std::filesystem::current_path(error);
    std::fprintf(stderr,
                 "Vellomir: no data folder: expected the folders images and geometry in the working directory %s\n",
                 here.string().c_str());
    std::fflush(stderr);
    return false;
}
