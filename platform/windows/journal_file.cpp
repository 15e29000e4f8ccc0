// The journal's file on Windows: CreateFileW for appending (UNC paths as well as drive letters),
// LockFileEx, one WriteFile at the end, FlushFileBuffers, and SetEndOfFile back when the write
// or the flush fails under the lock; GetComputerNameExW, the local time and its bias.
#include "platform/journal_file.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "base/utf8.h"
#include "platform/windows/wide_text.h"

namespace {

constexpr DWORD kScanBlock = 64 * 1024;  // bytes read at a time when ids are looked for

JournalFault FaultOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return JournalFolderMissing;
    case ERROR_DIRECTORY: return JournalNotFolder;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return JournalNoAccess;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_NOT_ENOUGH_QUOTA: return JournalDiskFull;
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_NOT_READY:
    case ERROR_GEN_FAILURE:
    case ERROR_SEM_TIMEOUT: return JournalShareGone;
    default: return JournalWriteError;
    }
}

// The rights asked for, best first: reading too (the last byte, the ids), then writing without
// reading (a share whose pupils may not read the journal), then appending alone (a share that
// grants "append data" only: such a file is never cut back).
constexpr DWORD kAccessTries[] = {
    FILE_READ_DATA | FILE_WRITE_DATA | FILE_APPEND_DATA | SYNCHRONIZE,
    FILE_WRITE_DATA | FILE_APPEND_DATA | SYNCHRONIZE,
    FILE_APPEND_DATA | SYNCHRONIZE,
};

// Reads bytes at an offset of a synchronous handle; the count read, 0 at the end or on failure.
DWORD ReadAt(HANDLE file, long long offset, char* buffer, DWORD size) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    return ReadFile(file, buffer, size, &got, &at) ? got : 0;
}

// The entries whose ids the file (open for reading, size bytes) does not hold yet.
std::vector<JournalEntry> NotYetIn(HANDLE file, long long size, const std::vector<JournalEntry>& entries) {
    std::size_t longest = 0;
    for (const JournalEntry& e : entries) longest = std::max(longest, e.id.size());
    if (longest == 0 || size == 0) return entries;
    std::vector<bool> found(entries.size(), false);
    std::string window;
    std::string block(kScanBlock, '\0');
    for (long long at = 0; at < size;) {
        const DWORD n = ReadAt(file, at, block.data(), kScanBlock);
        if (n == 0) break;
        at += n;
        window.append(block.data(), n);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!entries[i].id.empty() && window.find(entries[i].id) != std::string::npos) found[i] = true;
        window.erase(0, window.size() - std::min(window.size(), longest - 1));
    }
    std::vector<JournalEntry> left;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!found[i]) left.push_back(entries[i]);
    return left;
}

// FlushFileBuffers, or the failure a test planted in its place; ERROR_SUCCESS when flushed.
DWORD Flush(HANDLE file) {
    if (journalTrial.flushError != 0) return static_cast<DWORD>(journalTrial.flushError);
    return FlushFileBuffers(file) ? ERROR_SUCCESS : GetLastError();
}

// Writes bytes at the end; the error of a failure, ERROR_SUCCESS when all are down.
DWORD WriteAtEnd(HANDLE file, std::string_view bytes, bool positioned) {
    if (positioned && !SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_END)) return GetLastError();
    DWORD written = 0;
    if (journalTrial.writeBytes >= 0) {
        const auto part = static_cast<DWORD>(std::min(bytes.size(), static_cast<std::size_t>(journalTrial.writeBytes)));
        if (part > 0) WriteFile(file, bytes.data(), part, &written, nullptr);
        return static_cast<DWORD>(journalTrial.writeError);
    }
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) return GetLastError();
    return written == bytes.size() ? ERROR_SUCCESS : ERROR_DISK_FULL;
}

}  // namespace

JournalFault AppendJournal(std::string_view folder, std::string_view fileName, std::string_view header,
                           const std::vector<JournalEntry>& entries) {
    std::wstring folderPath = WidePath(folder);
    while (folderPath.size() > 3 && (folderPath.back() == L'\\' || folderPath.back() == L'/')) folderPath.pop_back();
    const DWORD attributes = GetFileAttributesW(folderPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FaultOf(GetLastError());
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return JournalNotFolder;
    const std::wstring path = folderPath + L"\\" + WidePath(fileName);
    // A folder or a link in the file's place is named as such, and never opened.
    const DWORD inPlace = GetFileAttributesW(path.c_str());
    if (inPlace != INVALID_FILE_ATTRIBUTES && (inPlace & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
        return JournalNotRegular;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD access = 0;
    DWORD error = ERROR_SUCCESS;
    for (DWORD rights : kAccessTries) {
        if (journalTrial.readRefused && (rights & FILE_READ_DATA) != 0) continue;
        file = CreateFileW(path.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        error = GetLastError();
        access = rights;
        if (file != INVALID_HANDLE_VALUE || error != ERROR_ACCESS_DENIED) break;
    }
    if (file == INVALID_HANDLE_VALUE) return FaultOf(error);
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return JournalNotRegular;
    }
    const bool readable = (access & FILE_READ_DATA) != 0;
    const bool canCut = (access & FILE_WRITE_DATA) != 0;
    OVERLAPPED whole{};
    // A share without locks still takes the one write whole.
    const bool locked = !journalTrial.lockRefused &&
                        LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole) != 0;
    JournalFault fault = JournalWritten;
    LARGE_INTEGER before{};
    if (!GetFileSizeEx(file, &before)) {
        fault = FaultOf(GetLastError());
    } else {
        const std::vector<JournalEntry> left = readable ? NotYetIn(file, before.QuadPart, entries) : entries;
        std::string bytes;
        char last = '\n';
        if (before.QuadPart == 0) {
            bytes.append(kUtf8Mark);
            bytes.append(header);
        } else if (!readable || ReadAt(file, before.QuadPart - 1, &last, 1) != 1 || last != '\n') {
            bytes.append("\r\n");
        }
        for (const JournalEntry& e : left) bytes.append(e.line);
        if (!left.empty()) {
            DWORD failure = WriteAtEnd(file, bytes, canCut);
            if (failure == ERROR_SUCCESS) failure = Flush(file);
            if (failure != ERROR_SUCCESS) {
                fault = FaultOf(failure);
                // Only under the lock: unlocked, another machine's line may stand after ours.
                if (locked && canCut && SetFilePointerEx(file, before, nullptr, FILE_BEGIN) && SetEndOfFile(file))
                    FlushFileBuffers(file);
            } else if (journalTrial.stopAfterFlush) {
                ExitProcess(kTrialStopStatus);
            }
        }
    }
    if (locked) UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(file);
    return fault;
}

std::string MachineName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 256] = {};
    DWORD size = static_cast<DWORD>(std::size(name));
    if (!GetComputerNameExW(ComputerNameDnsHostname, name, &size) || name[0] == L'\0') {
        size = static_cast<DWORD>(std::size(name));
        if (!GetComputerNameW(name, &size) || name[0] == L'\0') return "computer";
    }
    const std::string utf8 = Utf8Path(name);
    return utf8.empty() ? "computer" : utf8;
}

LocalTime LocalTimeNow() {
    SYSTEMTIME utc{}, local{};
    GetSystemTime(&utc);
    SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    FILETIME utcFile{}, localFile{};
    SystemTimeToFileTime(&utc, &utcFile);
    SystemTimeToFileTime(&local, &localFile);
    const auto ticks = [](FILETIME t) { return (static_cast<long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    constexpr long long kTicksPerMinute = 600000000;  // 100 ns ticks
    const long long offset = (ticks(localFile) - ticks(utcFile)) / kTicksPerMinute;
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond, static_cast<int>(offset)};
}

// Wide characters all the way, so that an install folder named in Cyrillic is found whatever
// the system's ANSI code page.
std::vector<std::string> SettingsFilePaths() {
    const std::wstring beside = ProgramFolder();
    std::vector<std::string> paths{Utf8Path(beside + L"\\settings.ini")};
    wchar_t current[MAX_PATH * 2] = {};
    const DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(std::size(current)), current);
    if (n > 0 && n < std::size(current)) {
        std::wstring here(current, n);
        while (here.size() > 3 && (here.back() == L'\\' || here.back() == L'/')) here.pop_back();
        if (_wcsicmp(here.c_str(), beside.c_str()) != 0) paths.push_back(Utf8Path(here + L"\\settings.ini"));
    }
    return paths;
}
