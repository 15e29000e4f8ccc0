// The Windows-1251 code page, in which every text of the program is held: the Unicode
// character of each byte, and the conversion of UTF-8 source text into those bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/utf8.h"

// Unicode of the bytes 0x80..0xBF; 0x98 has no character. 0xC0..0xFF are А..я (U+0410..U+044F),
// and the bytes below 0x80 are ASCII.
inline constexpr std::array<char32_t, 64> kCp1251Upper80{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Unicode character of a Windows-1251 byte; 0 for the one byte without a character.
constexpr char32_t Cp1251ToUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
    return kCp1251Upper80[byte - 0x80];
}

// Windows-1251 byte of a Unicode character; -1 when the code page lacks it.
constexpr int UnicodeToCp1251(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(0xC0 + (c - 0x0410));
    for (std::size_t i = 0; i < kCp1251Upper80.size(); ++i)
        if (kCp1251Upper80[i] == c && c != 0) return static_cast<int>(0x80 + i);
    return -1;
}

// Windows-1251 text in UTF-8, for the files and terminals the program's texts go to. The one
// byte without a character, and NUL, become `unmapped`: U+0000 where a check names it as a
// control character, U+FFFD where a reader is shown it (the journal's records).
inline std::string Cp1251ToUtf8(std::string_view bytes, char32_t unmapped = U'\0') {
    std::string out;
    for (char b : bytes) {
        const char32_t c = Cp1251ToUnicode(static_cast<unsigned char>(b));
        AppendUtf8(out, c == 0 ? unmapped : c);
    }
    return out;
}

// The code page's lower-case mapping, as the system applies it to a typed answer: A..Z,
// А..Я, Ё and the other capital letters of the code page become their small letters; every
// other byte stays.
constexpr unsigned char Cp1251ToLower(unsigned char byte) {
    const char32_t c = Cp1251ToUnicode(byte);
    char32_t lower = c;
    if ((c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F))
        lower = c + 0x20;
    else if (c >= 0x0400 && c <= 0x040F)  // Ѐ..Џ: Ё, Ђ, Ѓ, Є, Ѕ, І, Ї, Ј, Љ, Њ, Ћ, Ќ, Ў, Џ
        lower = c + 0x50;
    else if (c == 0x0490)  // Ґ
        lower = 0x0491;
    if (lower == c) return byte;
    const int lowerByte = UnicodeToCp1251(lower);
    return lowerByte < 0 ? byte : static_cast<unsigned char>(lowerByte);
}

// Where a UTF-8 text stops converting: the byte offset of the first character that is not
// well-formed UTF-8 or that Windows-1251 lacks.
struct Cp1251Failure {
    bool failed = false;
    std::size_t offset = 0;
};

// Converts UTF-8 to Windows-1251, appending each byte to out (anything with Append(char)).
template <typename Out>
constexpr Cp1251Failure Utf8ToCp1251(std::string_view utf8, Out& out) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t start = i;
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        char32_t c = 0;
        int more = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            c = lead & 0x1F;
            more = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            c = lead & 0x0F;
            more = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            c = lead & 0x07;
            more = 3;
        } else {
            return {true, start};
        }
        for (; more > 0; --more) {
            if (i >= utf8.size()) return {true, start};
            const auto next = static_cast<unsigned char>(utf8[i++]);
            if ((next & 0xC0) != 0x80) return {true, start};
            c = (c << 6) | (next & 0x3F);
        }
        const int byte = UnicodeToCp1251(c);
        if (byte < 0) return {true, start};
        out.Append(static_cast<char>(byte));
    }
    return {};
}

// Deliberately not constexpr: reaching one of them during constant evaluation stops the build.
inline void TextHasCharacterOutsideCp1251() {}
inline void TextLongerThanItsCapacity() {}

// A Windows-1251 text made at compile time from a UTF-8 literal of the source, of the given
// capacity (by default just large enough): constexpr auto kTitle = Cp1251<50>("Многогранники");
template <std::size_t Capacity = 0, std::size_t N>
consteval auto Cp1251(const char (&utf8)[N]) {
    struct Counter {
        std::size_t length = 0;
        constexpr void Append(char) { ++length; }
    } counter;
    const std::string_view source(utf8, N - 1);
    if (Utf8ToCp1251(source, counter).failed) TextHasCharacterOutsideCp1251();
    if (Capacity != 0 && counter.length > Capacity) TextLongerThanItsCapacity();
    FixedText<Capacity != 0 ? Capacity : N - 1> text;
    Utf8ToCp1251(source, text);
    return text;
}
