// Windows-1251 bytes of a UTF-8 text written in a test, as the program holds its texts.
#pragma once

#include <string>
#include <string_view>

#include "platform/cp1251.h"

inline std::string W(std::string_view utf8) {
    struct {
        std::string bytes;
        void Append(char c) { bytes += c; }
    } text;
    Utf8ToCp1251(utf8, text);
    return text.bytes;
}
