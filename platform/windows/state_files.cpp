// The user's own state files on Windows: %LOCALAPPDATA%\Vellomir, CreateDirectoryW, a temporary
// file flushed and moved into place (MoveFileExW), and LockFileEx; every path in wide characters.
#include "platform/state_files.h"

#include <windows.h>

#include <string>

#include "platform/windows/wide_text.h"

namespace {

// A new temporary file beside path, written and flushed; its name, or empty on failure.
std::wstring WrittenTemporary(const std::wstring& path, std::string_view bytes) {
    // The process id keeps two running programs from writing the same temporary; CREATE_ALWAYS
    // overwrites one left behind by an earlier process that had the same id.
    const std::wstring temporary = path + L".tmp" + std::to_wstring(GetCurrentProcessId());
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    DWORD written = 0;
    // A short write counts as a failure, and the flush comes before the caller's move, so that the
    // final name is not given to data still only in the cache.
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size() && FlushFileBuffers(file);
    // Opened without sharing: while this handle is open, neither the delete below nor the caller's
    // move could succeed.
    CloseHandle(file);
    if (!ok) {
        DeleteFileW(temporary.c_str());
        return {};
    }
    return temporary;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::string StateFolderPath() {
    wchar_t local[MAX_PATH * 2] = {};
    const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", local, static_cast<DWORD>(std::size(local)));
    // 0 means the variable is unset or empty. When the buffer is too small the call returns the
    // size needed, so n >= 520 means nothing usable was copied. Either way the caller gets an
    // empty path.
    if (n == 0 || n >= std::size(local)) return {};
    return Utf8Path(std::wstring(local, n) + L"\\Vellomir");
}

// For "C:\a\b" the search starts past the drive's backslash, so "C:\a" is made first and then the
// whole path. The results of CreateDirectoryW are ignored, because a folder that already exists is
// reported as a failure too; the check at the end decides.
bool MakeFolder(std::string_view path) {
    const std::wstring wide = WidePath(path);
    // Each folder on the way, after the drive ("C:\") or the share ("\\server\share\").
    for (std::size_t at = wide.find_first_of(L"\\/", 3); at != std::wstring::npos;
         at = wide.find_first_of(L"\\/", at + 1))
        CreateDirectoryW(wide.substr(0, at).c_str(), nullptr);
    CreateDirectoryW(wide.c_str(), nullptr);
    return IsFolder(wide);
}

// Creates the file whole or not at all: false when the name is already taken, and the file
// standing there is untouched.
bool WriteNewFile(std::string_view path, std::string_view bytes) {
    const std::wstring target = WidePath(path);
    const std::wstring temporary = WrittenTemporary(target, bytes);
    if (temporary.empty()) return false;
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    const bool moved = MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (!moved) DeleteFileW(temporary.c_str());
    return moved;
}

// Readers opening path find either the old contents or the new, not a half-written file; on
// failure the old file stays.
bool ReplaceWholeFile(std::string_view path, std::string_view bytes) {
    const std::wstring target = WidePath(path);
    const std::wstring temporary = WrittenTemporary(target, bytes);
    if (temporary.empty()) return false;
    const bool moved =
        MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!moved) DeleteFileW(temporary.c_str());
    return moved;
}

bool RemoveFile(std::string_view path) {
    const std::wstring wide = WidePath(path);
    // A file already gone counts as removed. A missing folder gives ERROR_PATH_NOT_FOUND, and so
    // false.
    return DeleteFileW(wide.c_str()) != 0 || GetLastError() == ERROR_FILE_NOT_FOUND;
}

// The file is created when missing and is not removed on unlock. It is shared fully, so that other
// processes can open it too and meet at the lock rather than fail at the open.
FileLock LockStateFile(std::string_view path) {
    FileLock lock;
    const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return lock;
    lock.handle = reinterpret_cast<std::intptr_t>(file);
    OVERLAPPED whole{};
    // Without LOCKFILE_FAIL_IMMEDIATELY this waits until the present holder lets go. When locking
    // fails, held is false but the handle is still open, so UnlockStateFile is needed in that case
    // as well.
    lock.held = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole) != 0;
    return lock;
}

void UnlockStateFile(FileLock& lock) {
    // -1 is INVALID_HANDLE_VALUE as a number: no file was opened.
    if (lock.handle == -1) return;
    const HANDLE file = reinterpret_cast<HANDLE>(lock.handle);
    OVERLAPPED whole{};
    if (lock.held) UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(file);
    // The reset makes a second call on the same lock return early instead of closing the handle
    // twice.
    lock = FileLock{};
}
