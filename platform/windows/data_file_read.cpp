// Reading a data file whole on Windows: CreateFileW for reading, shared with an editor that
// has the file open, checked on the handle (a folder opens only with backup semantics, a
// device or a pipe is no disk file), at most kDataFileLimit bytes; no text-mode translation.
// A name is UTF-8 where it reads as UTF-8 (the teacher's tools name any folder so), else the
// ANSI code page's (the program's own names are ASCII, the same either way).
#include "platform/data_file.h"

#include <windows.h>

#include <string>

namespace {

DataFile Failed(FileFault fault) {
    DataFile file;
    file.fault = fault;
    return file;
}

FileFault FaultOfSystemError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return FaultNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE: return FaultPathNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return FaultAccessDenied;
    case ERROR_TOO_MANY_OPEN_FILES: return FaultTooManyOpen;
    default: return FaultReadError;
    }
}

// The name as the wide API takes it: from UTF-8, or from the ANSI code page when the bytes are
// not UTF-8.
std::wstring WideName(std::string_view path) {
    std::wstring wide;
    for (const UINT codePage : {static_cast<UINT>(CP_UTF8), static_cast<UINT>(CP_ACP)}) {
        const DWORD flags = codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
        const int n = MultiByteToWideChar(codePage, flags, path.data(), static_cast<int>(path.size()), nullptr, 0);
        if (n <= 0) continue;
        wide.assign(static_cast<std::size_t>(n), L'\0');
        MultiByteToWideChar(codePage, flags, path.data(), static_cast<int>(path.size()), wide.data(), n);
        return wide;
    }
    return wide;
}

}  // namespace

DataFile ReadDataFileBytes(std::string_view path) {
    const std::wstring name = WideName(path);
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Failed(FaultOfSystemError(GetLastError()));
    FileFault fault = FaultNone;
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(handle) != FILE_TYPE_DISK)
        fault = FaultNotRegular;
    else if (!GetFileInformationByHandle(handle, &information))
        fault = FaultOfSystemError(GetLastError());
    else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        fault = FaultFolder;
    else if (information.nFileSizeHigh != 0 || information.nFileSizeLow > kDataFileLimit)
        fault = FaultTooLarge;
    DataFile file;
    if (fault == FaultNone) {
        // The size can change while the file is read: the bound is kept on the bytes read.
        char buffer[16384];
        for (;;) {
            DWORD got = 0;
            if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) {
                fault = FaultOfSystemError(GetLastError());
                break;
            }
            if (got == 0) break;
            if (file.bytes.size() + got > kDataFileLimit) {
                fault = FaultTooLarge;
                break;
            }
            file.bytes.append(buffer, got);
        }
    }
    CloseHandle(handle);
    if (fault != FaultNone) return Failed(fault);
    return file;
}
