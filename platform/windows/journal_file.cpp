// The journal's file on Windows: CreateFileW for appending (UNC paths as well as drive
// letters), LockFileEx, one WriteFile at the end, FlushFileBuffers, and SetEndOfFile back when
// the write or the flush fails; GetComputerNameExW, the local time and its bias.
#include "platform/journal_file.h"

#include <windows.h>

#include <string>

namespace {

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

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(const wchar_t* wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), n, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(n - 1));
    return utf8;
}

}  // namespace

JournalFault AppendJournal(std::string_view folder, std::string_view fileName, std::string_view header,
                           std::string_view line) {
    std::wstring folderPath = Wide(folder);
    while (folderPath.size() > 3 && (folderPath.back() == L'\\' || folderPath.back() == L'/')) folderPath.pop_back();
    const DWORD attributes = GetFileAttributesW(folderPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FaultOf(GetLastError());
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return JournalNotFolder;
    const std::wstring path = folderPath + L"\\" + Wide(fileName);
    // Opened for writing at the end only: the program never reads the journal back.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const DWORD inPlace = GetFileAttributesW(path.c_str());
        if (inPlace != INVALID_FILE_ATTRIBUTES && (inPlace & FILE_ATTRIBUTE_DIRECTORY) != 0) return JournalNotRegular;
        return FaultOf(error);
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return JournalNotRegular;
    }
    OVERLAPPED whole{};
    // A share without locks still takes the one write whole.
    const bool locked = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole) != 0;
    JournalFault fault = JournalWritten;
    LARGE_INTEGER before{};
    if (!GetFileSizeEx(file, &before)) {
        fault = FaultOf(GetLastError());
    } else {
        std::string bytes;
        if (before.QuadPart == 0) {
            bytes.append(kUtf8Mark);
            bytes.append(header);
        }
        bytes.append(line);
        DWORD written = 0;
        LARGE_INTEGER end{};
        bool done = SetFilePointerEx(file, LARGE_INTEGER{}, &end, FILE_END) &&
                    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
        DWORD error = done ? ERROR_SUCCESS : GetLastError();
        if (done && !FlushFileBuffers(file)) {
            done = false;
            error = GetLastError();
        }
        if (!done) {
            fault = error == ERROR_SUCCESS ? JournalDiskFull : FaultOf(error);
            if (SetFilePointerEx(file, before, nullptr, FILE_BEGIN) && SetEndOfFile(file)) FlushFileBuffers(file);
        }
    }
    if (locked) UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(file);
    return fault;
}

std::string MachineName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 64] = {};
    DWORD size = static_cast<DWORD>(std::size(name));
    if (!GetComputerNameExW(ComputerNameDnsHostname, name, &size) || name[0] == L'\0') {
        size = static_cast<DWORD>(std::size(name));
        if (!GetComputerNameW(name, &size) || name[0] == L'\0') return "computer";
    }
    const std::string utf8 = Utf8(name);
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

// In the system's code page, as the data files are opened (CreateFileA).
std::string SettingsFilePath() {
    char self[MAX_PATH * 2] = {};
    const DWORD n = GetModuleFileNameA(nullptr, self, static_cast<DWORD>(std::size(self)));
    std::string path(self, n);
    const std::size_t slash = path.find_last_of("\\/");
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "settings.ini";
}
