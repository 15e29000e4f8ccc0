// The system's words for an error code (in the system's language), in UTF-8, without the line
// end and the full stop FormatMessage puts after them; empty where the system has none.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/windows/wide_text.h"

inline std::string SystemErrorText(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8 = length > 0 ? Utf8Path(std::wstring_view(text, length)) : std::string();
    LocalFree(text);
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == ' ' || utf8.back() == '.'))
        utf8.pop_back();
    return utf8;
}
