// What the content tools say about bytes: the UTF-8 of Windows-1251 text for the terminal,
// the U+XXXX name of a character, and the line of a byte offset.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/cp1251.h"

inline void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-8 of Windows-1251 bytes; the one byte without a character becomes U+0000.
inline std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    for (char b : bytes) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

// "U+00B2"
inline std::string CodePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// How one byte is quoted in a message: «x» for a printable character, its code otherwise.
inline std::string QuotedByte(unsigned char byte) {
    const char32_t c = Cp1251ToUnicode(byte);
    if (byte < 0x20 || c == 0 || byte == 0x7F) return "с кодом " + std::to_string(byte);
    std::string out = "«";
    AppendUtf8(out, c);
    return out + "»";
}

// Line (from 1) of the byte at offset; lines end at LF, CR LF or a lone CR, as in a page file.
inline int LineOfOffset(std::string_view bytes, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
    }
    return line;
}

// The line of the first character of a file written in UTF-8 rather than Windows-1251, or 0:
// a file with bytes above 127 that all make well-formed UTF-8 sequences. Russian text in
// Windows-1251 practically never does, since its letters are followed by letters, not by the
// bytes 0x80..0xBF a UTF-8 sequence goes on with.
inline int Utf8Line(std::string_view bytes) {
    std::size_t first = std::string_view::npos;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > bytes.size()) return 0;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return 0;
        if (first == std::string_view::npos) first = i;
        i += length;
    }
    return first == std::string_view::npos ? 0 : LineOfOffset(bytes, first);
}

inline constexpr const char* kUtf8File =
    "файл записан в кодировке UTF-8, а программа читает Windows-1251: вместо русских букв ученик увидит "
    "пары странных знаков; сохраните файл в кодировке Windows-1251 (cp1251)";
