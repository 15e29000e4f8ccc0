// The Windows-1251 code page against the C library's own converter, and the conversion of
// UTF-8 source text.
#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <iconv.h>

#include <string>

#include "platform/cp1251.h"

namespace {

// Decodes one Windows-1251 byte with iconv; 0 when iconv has no character for it.
char32_t IconvCp1251(unsigned char byte) {
    iconv_t cd = iconv_open("UTF-32LE", "CP1251");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[4] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = 4;
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1)) return 0;
    return out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
}

TEST(Cp1251Test, EveryByteDecodesAsTheCLibraryDecodesIt) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char32_t c = Cp1251ToUnicode(static_cast<unsigned char>(byte));
        EXPECT_EQ(c, IconvCp1251(static_cast<unsigned char>(byte)));
        if (c != 0) {
            EXPECT_EQ(UnicodeToCp1251(c), byte);
        }
    }
}

struct Sink {
    std::string bytes;
    void Append(char c) { bytes += c; }
};

TEST(Cp1251Test, ConvertsUtf8AndStopsAtWhatTheCodePageLacks) {
    struct Row {
        std::string_view utf8;
        std::string_view bytes;
        bool failed;
        std::size_t offset;
    } rows[] = {
        {"Ёж ёж №1 — «да»", "\xA8\xE6 \xB8\xE6 \xB9" "1 \x97 \xAB\xE4\xE0\xBB", false, 0},
        {"V = πR", "V = ", true, 4},           // π is drawn through the Symbol font instead
        {"ab\xD0", "ab", true, 2},             // a cut-off two-byte sequence
        {"a\x80" "b", "a", true, 1},           // a continuation byte without a lead
        {"\xF0\x9F\x98\x80", "", true, 0},     // outside the Basic Multilingual Plane
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.utf8);
        Sink sink;
        const Cp1251Failure failure = Utf8ToCp1251(row.utf8, sink);
        EXPECT_EQ(sink.bytes, row.bytes);
        EXPECT_EQ(failure.failed, row.failed);
        EXPECT_EQ(failure.offset, row.offset);
    }
}

// The program's texts in the files and terminals that take UTF-8: the byte without a character
// as the caller asks, NUL for a check to name, U+FFFD in a journal record.
TEST(Cp1251Test, TextsBecomeUtf8) {
    const struct {
        std::string_view bytes;
        char32_t unmapped;
        std::string_view utf8;
    } rows[] = {
        {"\xCF\xEE\xEB\xE8\xFD\xE4\xF0\xFB", U'\uFFFD', "Полиэдры"},
        {"\xA8\xB8 10", U'\uFFFD', "Ёё 10"},
        {"\x97 \xB9 \x88", U'\0', "— № €"},
        {"a\x98" "b", U'\uFFFD', "a\uFFFD" "b"},
        {"a\x98" "b", U'\0', std::string_view("a\0b", 3)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.utf8);
        EXPECT_EQ(Cp1251ToUtf8(row.bytes, row.unmapped), row.utf8);
    }
}

TEST(Cp1251Test, CompileTimeTextsAreWindows1251Bytes) {
    constexpr auto text = Cp1251("Шар");
    static_assert(text.length == 3);
    EXPECT_EQ(text.View(), "\xD8\xE0\xF0");
    constexpr auto title = Cp1251<50>("Конус");
    static_assert(decltype(title)::capacity == 50);
    EXPECT_EQ(title.View(), "\xCA\xEE\xED\xF3\xF1");
}

// The mapping a typed answer goes through: the C library's towlower of each byte's character,
// kept only where the code page holds the small letter.
TEST(Cp1251Test, LowerCaseMapsEveryCapitalOfTheCodePage) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char32_t c = Cp1251ToUnicode(static_cast<unsigned char>(byte));
        const int lower = c == 0 ? -1 : UnicodeToCp1251(static_cast<char32_t>(std::towlower(static_cast<wint_t>(c))));
        EXPECT_EQ(Cp1251ToLower(static_cast<unsigned char>(byte)), lower < 0 ? byte : lower);
    }
    std::setlocale(LC_CTYPE, "C");
    static_assert(Cp1251ToLower(0xA8) == 0xB8);  // Ё
    static_assert(Cp1251ToLower(0xDF) == 0xFF);  // Я
    static_assert(Cp1251ToLower(0xA5) == 0xB4);  // Ґ
    static_assert(Cp1251ToLower(0xB9) == 0xB9);  // № stays
}

}  // namespace
