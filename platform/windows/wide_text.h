// Paths between the program's UTF-8 and the wide characters every Windows file service takes,
// so that a folder named in Cyrillic (or any script) is reached whatever the system's ANSI code
// page is.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// UTF-8 as wide characters. Bytes that are not UTF-8 (a data file's name in Windows-1251, as
// the program's own texts are) are taken in the system's ANSI code page, as CreateFileA took
// them: a Russian name in Windows-1251 practically never forms UTF-8 sequences.
inline std::wstring WidePath(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    UINT page = CP_UTF8;
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (n <= 0) {
        page = CP_ACP;
        n = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    }
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(page, 0, text.data(), size, wide.data(), n);
    return wide;
}

// Wide characters as UTF-8.
inline std::string Utf8Path(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), n, nullptr, nullptr);
    return text;
}

// The folder vellomir.exe is in, without its last separator.
inline std::wstring ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);  // a long path (\\?\ or a deep folder): ask again with room
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}
