// What the content tools say about bytes: the text as it may go to a terminal, the U+XXXX
// name of a character, and the line of a byte offset.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "platform/cp1251.h"

// The text of a message as it may go to a terminal: every control character (the codes below
// 32, DEL, and the U+0000 of the one Windows-1251 byte without a character) written as its
// code, so that no byte of a data file can move the cursor, clear the screen or hide a line.
inline std::string PrintableText(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

// Russian plural forms of a count: Plural(1, "строка", "строки", "строк") "строка", 2..4
// "строки", 5..20 "строк", 21 "строка", 111 "строк".
inline std::string_view Plural(long long n, std::string_view one, std::string_view few, std::string_view many) {
    const long long tens = (n < 0 ? -n : n) % 100;
    const long long units = tens % 10;
    if (tens >= 11 && tens <= 14) return many;
    if (units == 1) return one;
    if (units >= 2 && units <= 4) return few;
    return many;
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

// The lines of a file for many look-ups: Line(offset) in logarithmic time, where LineOfOffset
// counts from the start each time (a check of thousands of questions would take minutes).
class LineIndex {
public:
    explicit LineIndex(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
                ends_.push_back(i);
    }
    // As LineOfOffset(bytes, offset).
    int Line(std::size_t offset) const {
        return 1 + static_cast<int>(std::lower_bound(ends_.begin(), ends_.end(), offset) - ends_.begin());
    }

private:
    std::vector<std::size_t> ends_;  // offsets of the bytes that end a line
};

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

// A fault of the whole file's encoding, at a line; line 0 when there is none.
struct EncodingFault {
    int line = 0;
    std::string message;
};

// UTF-16 by its byte-order mark (FF FE or FE FF) or by its pattern of NUL bytes: every Latin
// letter, digit, space and line end of a UTF-16 text has a NUL byte beside it, all at even or
// all at odd offsets, and a text has many of them. A Windows-1251 file with a stray NUL or two
// is not taken for one.
inline bool LooksLikeUtf16(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
    std::size_t nuls[2] = {0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0') ++nuls[i % 2];
    const std::size_t most = std::max(nuls[0], nuls[1]), fewest = std::min(nuls[0], nuls[1]);
    // One byte in eight of that parity NUL, and the other parity nearly free of them.
    return most >= 4 && most * 16 >= bytes.size() && fewest * 10 <= most;
}

// The encodings a Windows-1251 file must not be in: UTF-16, UTF-8, and a UTF-8 byte-order mark
// (EF BB BF) in front of Windows-1251 text, which the program shows as «п»ї». A file in one of
// them is not checked further: every line would be wrong. Stray NUL bytes in a Windows-1251
// file are named where they are, by the check of the line that holds them.
inline EncodingFault FindEncodingFault(std::string_view bytes) {
    if (LooksLikeUtf16(bytes))
        return {1, "файл записан в кодировке UTF-16 (в нём нулевые байты), а программа читает Windows-1251: ученик "
                   "увидит вместо текста мусор; сохраните файл в кодировке Windows-1251 (cp1251)"};
    const bool mark = bytes.starts_with("\xEF\xBB\xBF");
    if (const int line = Utf8Line(mark ? bytes.substr(3) : bytes); line != 0) return {line, kUtf8File};
    if (mark)
        return {1, "в начале файла метка порядка байтов UTF-8 (BOM): программа покажет её знаками «п»ї» в начале "
                   "первой строки; сохраните файл в кодировке Windows-1251 без метки"};
    return {};
}
