// The journal's file on Linux: open(O_APPEND | O_NOFOLLOW), flock, one write, fsync, and
// ftruncate back when the write or the flush fails under the lock; uname, localtime_r.
#include "platform/journal_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>

#include "base/utf8.h"

namespace {

constexpr mode_t kJournalMode = 0660;  // the writer and the teacher's group; others nothing
constexpr const char* kSystemSettings = "/etc/vellomir/settings.ini";
constexpr std::size_t kScanBlock = 64 * 1024;  // bytes read at a time when ids are looked for

JournalFault FaultOf(int error) {
    switch (error) {
    case ENOENT: return JournalFolderMissing;
    case ENOTDIR: return JournalNotFolder;
    case EACCES:
    case EPERM:
    case EROFS: return JournalNoAccess;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return JournalDiskFull;
    case EIO:
    case ESTALE:
    case ENXIO:
    case ENODEV:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
    case ETIMEDOUT:
    case ENOTCONN: return JournalShareGone;
    case ELOOP:
    case EISDIR:
    case EWOULDBLOCK: return JournalNotRegular;
    default: return JournalWriteError;
    }
}

// A file-size limit (ulimit -f, a quota's hard limit) sends SIGXFSZ, which would end the
// program with half a line on disk; ignored, the write fails with EFBIG and is taken back.
void IgnoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

// Writes bytes: all of them under a lock (a short write goes on from where it stopped), in one
// call without one (two calls could let another machine's line in between). The error of the
// failure, 0 on success.
int WriteBytes(int fd, std::string_view bytes, bool locked) {
    if (journalTrial.writeBytes >= 0) {
        const auto part = std::min(bytes.size(), static_cast<std::size_t>(journalTrial.writeBytes));
        if (part > 0 && write(fd, bytes.data(), part) < 0) return errno;
        return journalTrial.writeError;
    }
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        if (!locked && !bytes.empty()) return ENOSPC;
    }
    return 0;
}

// fsync, or the failure a test planted in its place.
int Flush(int fd) {
    if (journalTrial.flushError != 0) {
        errno = journalTrial.flushError;
        return -1;
    }
    return fsync(fd);
}

// Whether the file (open for reading) ends with a line end; true for an empty one.
bool EndsWithLineEnd(int fd, off_t size) {
    char last = '\n';
    return size == 0 || (pread(fd, &last, 1, size - 1) == 1 && last == '\n');
}

// The entries whose ids the file (open for reading, size bytes) does not hold yet. An id is
// looked for across the blocks' edges too.
std::vector<JournalEntry> NotYetIn(int fd, off_t size, const std::vector<JournalEntry>& entries) {
    std::size_t longest = 0;
    for (const JournalEntry& e : entries) longest = std::max(longest, e.id.size());
    if (longest == 0 || size == 0) return entries;
    std::vector<bool> found(entries.size(), false);
    std::string window;
    for (off_t at = 0; at < size;) {
        char block[kScanBlock];
        const ssize_t n = pread(fd, block, sizeof block, at);
        if (n <= 0) break;
        at += n;
        window.append(block, static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!entries[i].id.empty() && window.find(entries[i].id) != std::string::npos) found[i] = true;
        window.erase(0, window.size() - std::min(window.size(), longest - 1));
    }
    std::vector<JournalEntry> left;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!found[i]) left.push_back(entries[i]);
    return left;
}

}  // namespace

JournalFault AppendJournal(std::string_view folder, std::string_view fileName, std::string_view header,
                           const std::vector<JournalEntry>& entries) {
    IgnoreFileSizeSignal();
    const std::string folderPath(folder);
    struct stat folderStat {};
    if (stat(folderPath.c_str(), &folderStat) != 0) return FaultOf(errno);
    if (!S_ISDIR(folderStat.st_mode)) return JournalNotFolder;
    const std::string path = folderPath + "/" + std::string(fileName);
    // A FIFO, a device or a link in the file's place is named as such, and never opened.
    struct stat inPlace {};
    if (lstat(path.c_str(), &inPlace) == 0 && !S_ISREG(inPlace.st_mode)) return JournalNotRegular;
    // For appending, and reading where the file may be read: its last byte, the ids it holds.
    // O_NONBLOCK: a FIFO put in its place meanwhile fails at once instead of waiting for a reader.
    constexpr int kFlags = O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = journalTrial.readRefused ? -1 : open(path.c_str(), O_RDWR | kFlags, kJournalMode);
    const bool readable = fd >= 0;
    if (!readable && (journalTrial.readRefused || errno == EACCES)) fd = open(path.c_str(), O_WRONLY | kFlags, kJournalMode);
    if (fd < 0) return FaultOf(errno);
    struct stat fileStat {};
    if (fstat(fd, &fileStat) != 0 || !S_ISREG(fileStat.st_mode)) {
        close(fd);
        return JournalNotRegular;
    }
    int result = journalTrial.lockRefused ? -1 : 0;
    while (result == 0 && (result = flock(fd, LOCK_EX)) != 0 && errno == EINTR) result = 0;
    const bool locked = result == 0;
    // The size under the lock: the other instance may have written the header meanwhile.
    if (fstat(fd, &fileStat) != 0) {
        const int error = errno;
        close(fd);
        return FaultOf(error);
    }
    const off_t before = fileStat.st_size;
    const std::vector<JournalEntry> left = readable ? NotYetIn(fd, before, entries) : entries;
    std::string bytes;
    if (before == 0) {
        bytes.append(kUtf8Mark);
        bytes.append(header);
    } else if (!readable || !EndsWithLineEnd(fd, before)) {
        bytes.append("\r\n");
    }
    for (const JournalEntry& e : left) bytes.append(e.line);
    JournalFault fault = JournalWritten;
    if (!left.empty()) {
        int error = WriteBytes(fd, bytes, locked);
        if (error == 0 && Flush(fd) != 0) error = errno;
        if (error != 0) {
            fault = FaultOf(error);
            // Only under the lock: unlocked, another machine's line may stand after ours.
            if (locked && ftruncate(fd, before) == 0) fsync(fd);
        } else if (journalTrial.stopAfterFlush) {
            _exit(kTrialStopStatus);
        }
    }
    if (locked) flock(fd, LOCK_UN);
    close(fd);
    return fault;
}

std::string MachineName() {
    // uname gives the whole name, 64 characters and dots too, where gethostname wants room for
    // one byte more than the longest.
    struct utsname names {};
    if (uname(&names) != 0 || names.nodename[0] == '\0') return "computer";
    return names.nodename;
}

LocalTime LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            static_cast<int>(local.tm_gmtoff / 60)};
}

std::vector<std::string> SettingsFilePaths() {
    std::error_code error;
    return {kSystemSettings, (std::filesystem::current_path(error) / "settings.ini").string()};
}
