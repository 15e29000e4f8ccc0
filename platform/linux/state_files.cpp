// The user's own state files on Linux: the XDG state folder, mkdir, a temporary file linked or
// renamed into place after fsync, and flock.
#include "platform/state_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

constexpr mode_t kFolderMode = 0700;  // the state of this user's runs: nobody else's to read
constexpr mode_t kFileMode = 0600;

// A new temporary file beside path, written and flushed; its name, or empty on failure.
std::string WrittenTemporary(std::string_view path, std::string_view bytes) {
    std::string temporary = std::string(path) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return {};
    fchmod(fd, kFileMode);
    bool ok = true;
    while (ok && !bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

// The folder's own entry flushed, so that a name linked or renamed into it survives a crash.
void SyncFolderOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string_view::npos ? "." : std::string(path.substr(0, slash + 1));
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::string StateFolderPath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // The XDG rule: a relative value is to be ignored.
    if (state != nullptr && state[0] == '/') return std::string(state) + "/vellomir";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return {};
    return std::string(home) + "/.local/state/vellomir";
}

bool MakeFolder(std::string_view path) {
    const std::string text(path);
    for (std::size_t slash = text.find('/', 1);; slash = text.find('/', slash + 1)) {
        const std::string part = text.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat status {};
    return stat(text.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool WriteNewFile(std::string_view path, std::string_view bytes) {
    const std::string temporary = WrittenTemporary(path, bytes);
    if (temporary.empty()) return false;
    const std::string target(path);
    // link fails when the name is taken: of two runs making the file at once, one wins whole.
    const bool linked = link(temporary.c_str(), target.c_str()) == 0;
    unlink(temporary.c_str());
    if (linked) SyncFolderOf(path);
    return linked;
}

bool ReplaceWholeFile(std::string_view path, std::string_view bytes) {
    const std::string temporary = WrittenTemporary(path, bytes);
    if (temporary.empty()) return false;
    if (rename(temporary.c_str(), std::string(path).c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool RemoveFile(std::string_view path) {
    const bool removed = unlink(std::string(path).c_str()) == 0 || errno == ENOENT;
    if (removed) SyncFolderOf(path);
    return removed;
}

FileLock LockStateFile(std::string_view path) {
    FileLock lock;
    const int fd = open(std::string(path).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0) return lock;
    lock.handle = fd;
    int result = 0;
    while ((result = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    lock.held = result == 0;
    return lock;
}

void UnlockStateFile(FileLock& lock) {
    if (lock.handle < 0) return;
    const int fd = static_cast<int>(lock.handle);
    if (lock.held) flock(fd, LOCK_UN);
    close(fd);
    lock = FileLock{};
}
