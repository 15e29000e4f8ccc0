// A report's file on Linux: mkstemp beside its place, write, fsync, rename.
#include "platform/report_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

// Output changes only at the final rename, once all the bytes are written and flushed, so until
// then an earlier report stays whole. A failure returns false with the step and its errno in
// fault; success leaves fault untouched.
bool WriteReportFile(const std::string& output, std::string_view bytes, ReportWriteFault& fault) {
    const fs::path parent = fs::path(output).parent_path();
    // Same folder, since rename cannot cross file systems; "a.txt" gives "./a.txt.XXXXXX".
    std::string temporary =
        ((parent.empty() ? fs::path(".") : parent) / (fs::path(output).filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        fault = {ReportWriteFault::NotCreated, false, errno, std::strerror(errno)};
        return false;
    }
    // umask can be read only by setting it, hence the second call. mkstemp's file is private to
    // its owner; a mask of 027 makes it 0640.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0644 & ~mask);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const int writeError = written == bytes.size() ? 0 : errno;
    const bool synced = writeError == 0 && fsync(fd) == 0;
    const int syncError = synced ? 0 : errno;
    close(fd);
    if (!synced || rename(temporary.c_str(), output.c_str()) != 0) {
        // The earliest failure wins, and is taken before unlink can change errno.
        const int code = writeError != 0 ? writeError : syncError != 0 ? syncError : errno;
        fault = {ReportWriteFault::NotWritten, false, code, std::strerror(code)};
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
