// Reading a data file whole on Windows: CreateFileW for reading (the name in wide characters,
// so that a folder named in Cyrillic is found whatever the ANSI code page), shared with an editor
// that has the file open, checked on the handle (a folder opens only with backup semantics, a
// device or a pipe is no disk file), at most kDataFileLimit bytes; no text-mode translation.
#include "platform/data_file.h"

#include <windows.h>

#include <string>

#include "platform/windows/wide_text.h"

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

}  // namespace

DataFile ReadDataFileBytes(std::string_view path) {
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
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
