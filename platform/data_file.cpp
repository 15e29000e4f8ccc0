// Reading a data file whole, and the fatal report when it cannot be read.
#include "platform/data_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/data_path.h"

namespace {

constexpr int kFatalExitStatus = 2;

struct RuntimeError {
    int number;
    const char* text;
};

// The classic run-time error numbers and texts of a file error, by the system's error code.
RuntimeError RuntimeErrorOf(int errorCode) {
    switch (errorCode) {
    case ENOENT: return {2, "File not found"};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return {3, "Path not found"};
    case EACCES:
    case EPERM:
    case EISDIR: return {5, "Access denied"};
    case EMFILE:
    case ENFILE: return {4, "Too many open files"};
    default: return {100, "Disk read error"};
    }
}

[[noreturn]] void EndWithFileError(int errorCode, std::string_view name) {
    const std::string report = FileErrorReport(errorCode, name);
    std::fprintf(stderr, "%s\n", report.c_str());
    std::fflush(stderr);
    std::exit(kFatalExitStatus);
}

}  // namespace

std::string FileErrorReport(int errorCode, std::string_view name) {
    const RuntimeError error = RuntimeErrorOf(errorCode);
    std::string report = "Runtime error " + std::to_string(error.number) + ": " + error.text + ": ";
    report.append(name);
    return report;
}

std::string ReadDataFile(std::string_view name) {
    const std::string path = DataFilePath(name);
    // fopen rather than a stream: its failure leaves the system's reason in errno.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) EndWithFileError(errno, name);
    std::string bytes;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    // A folder opens on this system and fails on the first read.
    const int readError = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(file);
    if (readError != 0) EndWithFileError(readError, name);
    return bytes;
}
