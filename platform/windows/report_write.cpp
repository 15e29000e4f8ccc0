// A report's file on Windows: CreateFileW of a new name beside its place, WriteFile,
// FlushFileBuffers, MoveFileExW onto the place (replacing it, through to the disk).
#include "platform/report_write.h"

#include <windows.h>

#include <algorithm>
#include <random>
#include <string>

#include "platform/windows/wide_text.h"

namespace {

constexpr int kNameAttempts = 16;  // new names tried beside the report before giving up

// The system's words for an error (in the system's language), in UTF-8; empty when it has none.
std::string Reason(DWORD code) {
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
    // here, hence the cast of &text. On failure the pointer stays null, which LocalFree accepts.
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8 = length > 0 ? Utf8Path(std::wstring_view(text, length)) : std::string();
    LocalFree(text);
    // System messages usually end in a full stop and a line break: "Access is denied.\r\n" becomes
    // "Access is denied", ready to stand inside a longer sentence.
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == ' ' || utf8.back() == '.'))
        utf8.pop_back();
    return utf8;
}

ReportWriteFault FaultOf(ReportWriteFault::Stage stage, DWORD code) {
    // The flag is true for the two codes that mean another handle has the file open or locked.
    return {stage, code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION, static_cast<long>(code),
            Reason(code)};
}

}  // namespace

// Fills fault only when it returns false. A failed flush or move leaves an earlier report at
// output as it was, since the new bytes go to a separate file first.
bool WriteReportFile(const std::string& output, std::string_view bytes, ReportWriteFault& fault) {
    const std::wstring place = WidePath(output);
    std::random_device device;
    std::wstring temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD code = 0;
    for (int attempt = 0; attempt < kNameAttempts && handle == INVALID_HANDLE_VALUE; ++attempt) {
        // The suffix is 0 to 999999, and the name stays in the report's own folder, so the final
        // move is a rename within one volume.
        temporary = place + L"." + std::to_wstring(device() % 1000000);
        handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        code = handle == INVALID_HANDLE_VALUE ? GetLastError() : 0;
        // Only a taken name is worth another try; a missing folder or refused access would fail
        // the same way under every name.
        if (code != 0 && code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) break;
    }
    if (handle == INVALID_HANDLE_VALUE) {
        fault = FaultOf(ReportWriteFault::NotCreated, code);
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // WriteFile counts in a DWORD, so the bytes go in pieces of at most 16 MiB: 40 MiB is
        // written as 16, 16 and 8.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 24));
        DWORD n = 0;
        if (!WriteFile(handle, bytes.data() + written, chunk, &n, nullptr) || n == 0) break;
        written += n;
    }
    code = written == bytes.size() ? 0 : GetLastError();
    if (code == 0 && !FlushFileBuffers(handle)) code = GetLastError();
    // The handle was opened with no sharing, so it must be closed before the file can be moved or
    // deleted.
    CloseHandle(handle);
    if (code == 0 && !MoveFileExW(temporary.c_str(), place.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        code = GetLastError();
    if (code != 0) {
        fault = FaultOf(ReportWriteFault::NotWritten, code);
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}
