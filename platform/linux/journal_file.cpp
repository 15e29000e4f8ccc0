// The journal's file on Linux: open(O_APPEND | O_NOFOLLOW), flock, one write, fsync, and
// ftruncate back when the write or the flush fails; gethostname, localtime_r.
#include "platform/journal_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

constexpr mode_t kJournalMode = 0664;  // the teacher's group reads it; umask may take more away
constexpr const char* kSystemSettings = "/etc/vellomir/settings.ini";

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

// Writes all of bytes; a short write goes on from where it stopped, as a signal or a pipe
// may cut one. The error of the failure, 0 on success.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace

JournalFault AppendJournal(std::string_view folder, std::string_view fileName, std::string_view header,
                           std::string_view line) {
    const std::string folderPath(folder);
    struct stat folderStat {};
    if (stat(folderPath.c_str(), &folderStat) != 0) return FaultOf(errno);
    if (!S_ISDIR(folderStat.st_mode)) return JournalNotFolder;
    const std::string path = folderPath + "/" + std::string(fileName);
    // O_NONBLOCK: a FIFO in the file's place fails at once instead of waiting for a reader.
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, kJournalMode);
    if (fd < 0) return FaultOf(errno);
    JournalFault fault = JournalWritten;
    struct stat fileStat {};
    if (fstat(fd, &fileStat) != 0 || !S_ISREG(fileStat.st_mode)) {
        close(fd);
        return JournalNotRegular;
    }
    // A file system without locks (some shares) still takes the one write whole.
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // The size under the lock: the other instance may have written the header meanwhile.
    if (fstat(fd, &fileStat) != 0) {
        close(fd);
        return FaultOf(errno);
    }
    const off_t before = fileStat.st_size;
    std::string bytes;
    if (before == 0) {
        bytes.append(kUtf8Mark);
        bytes.append(header);
    }
    bytes.append(line);
    int error = WriteAll(fd, bytes);
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (error != 0) {
        fault = FaultOf(error);
        if (ftruncate(fd, before) == 0) fsync(fd);
    }
    flock(fd, LOCK_UN);
    close(fd);
    return fault;
}

std::string MachineName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "computer";
    return name;
}

LocalTime LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            static_cast<int>(local.tm_gmtoff / 60)};
}

std::string SettingsFilePath() {
    std::error_code error;
    if (std::filesystem::exists(kSystemSettings, error)) return kSystemSettings;
    return (std::filesystem::current_path(error) / "settings.ini").string();
}
