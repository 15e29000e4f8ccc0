// The Russian layout as data: which character each key of a US keyboard gives once the
// answer field has switched the layout on, which keys it leaves alone, and the code page the
// system keyboard is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/keyboard_layout.h"
#include "platform/keys.h"

namespace {

char32_t Translated(char key) {
    return Cp1251ToUnicode(TranslateKey(static_cast<unsigned char>(key), true));
}

// The standard Russian layout, written out once, key by key in the rows of a US keyboard,
// unshifted then shifted: all 33 letters of both cases and every sign. A slip in the
// program's table (two letters swapped in both rows alike) differs from this somewhere.
TEST(KeyboardLayoutTest, EveryKeyGivesTheStandardRussianLayoutsCharacter) {
    const struct {
        std::string_view keys;
        std::u32string_view russian;
    } rows[] = {
        {"`1234567890-=", U"ё1234567890-="},
        {"qwertyuiop[]\\", U"йцукенгшщзхъ\\"},
        {"asdfghjkl;'", U"фывапролджэ"},
        {"zxcvbnm,./", U"ячсмитьбю."},
        {"~!@#$%^&*()_+", U"Ё!\"№;%:?*()_+"},
        {"QWERTYUIOP{}|", U"ЙЦУКЕНГШЩЗХЪ/"},
        {"ASDFGHJKL:\"", U"ФЫВАПРОЛДЖЭ"},
        {"ZXCVBNM<>?", U"ЯЧСМИТЬБЮ,"},
        {" ", U" "},
    };
    std::string covered;
    for (const auto& row : rows) {
        ASSERT_EQ(row.keys.size(), row.russian.size()) << row.keys;
        for (std::size_t i = 0; i < row.keys.size(); ++i) {
            EXPECT_EQ(Translated(row.keys[i]), row.russian[i]) << "key " << row.keys[i];
            covered += row.keys[i];
        }
    }
    std::sort(covered.begin(), covered.end());
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) printable += c;
    EXPECT_EQ(covered, printable) << "the table names every printable key once";
}

// Every Russian letter, small and capital, comes from exactly one key, and no key gives a
// Latin letter any more: a slip in the layout shows up as a letter twice or missing.
TEST(KeyboardLayoutTest, EveryRussianLetterHasExactlyOneKey) {
    std::map<char32_t, std::string> keysOfLetter;
    for (int code = 0; code < 128; ++code) {
        const char32_t c = Translated(static_cast<char>(code));
        if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
            ADD_FAILURE() << "key " << char(code) << " still gives a Latin letter";
        if ((c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё') keysOfLetter[c] += char(code);
    }
    EXPECT_EQ(keysOfLetter.size(), 66u);
    for (const auto& [letter, keys] : keysOfLetter)
        EXPECT_EQ(keys.size(), 1u) << "U+" << std::hex << int(letter) << " from keys " << keys;
}

// Shift gives the capital of the letter the key gives without it.
TEST(KeyboardLayoutTest, ShiftGivesTheCapitalOfTheSameKey) {
    const std::string small = "qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
    const std::string shifted = "QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~";
    for (std::size_t i = 0; i < small.size(); ++i) {
        SCOPED_TRACE(small[i]);
        const unsigned char capital = TranslateKey(static_cast<unsigned char>(shifted[i]), true);
        EXPECT_NE(Cp1251ToLower(capital), capital);
        EXPECT_EQ(Cp1251ToLower(capital), TranslateKey(static_cast<unsigned char>(small[i]), true));
    }
}

// Digits, space, Enter, Backspace, Escape, Tab, Delete, the control codes, the signs that are
// the same in both layouts, and the bytes a Russian system layout already gives.
TEST(KeyboardLayoutTest, KeysOutsideTheLettersPassUnchanged) {
    std::string same = "0123456789 !%*()-_=+\\";
    for (int code = 0; code < 32; ++code) same += static_cast<char>(code);
    same += '\x7F';
    for (int code = 0x80; code < 0x100; ++code) same += static_cast<char>(code);
    for (char key : same) {
        const auto code = static_cast<unsigned char>(key);
        EXPECT_EQ(TranslateKey(code, true), code) << int(code);
    }
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<unsigned char>(code);
        EXPECT_EQ(TranslateKey(byte, false), byte) << code;
    }
}

// Nothing is translated until the answer field switches the layout on, then it stays on.
// Without a display the keyboard is taken to give Latin letters.
TEST(KeyboardLayoutTest, LayoutKeyTranslatesOnlyOnceActivated) {
    keyboardLayout = {};
    EXPECT_FALSE(RussianLayoutActive());
    EXPECT_EQ(LayoutKey('q'), 'q');
    EXPECT_EQ(LayoutKey(0xE9), 0xE9);
    ActivateRussianLayout();
    ActivateRussianLayout();
    EXPECT_TRUE(RussianLayoutActive());
    EXPECT_EQ(LayoutKey('q'), 0xE9);
    EXPECT_EQ(LayoutKey('Q'), 0xC9);
    EXPECT_EQ(LayoutKey(0xE9), 0xE9);
    EXPECT_EQ(LayoutKey('7'), '7');
    EXPECT_EQ(LayoutKey(kKeyBackspace), kKeyBackspace);
    keyboardLayout = {};
}

// The program asks libX11 for Windows-1251 unless the user has named a code page already.
TEST(KeyboardLayoutTest, TheKeyboardCodePageIsWindows1251UnlessTheUserChoseOne) {
    const char* before = std::getenv("_XKB_CHARSET");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;

    unsetenv("_XKB_CHARSET");
    UseWindows1251Keyboard();
    ASSERT_NE(std::getenv("_XKB_CHARSET"), nullptr);
    EXPECT_STREQ(std::getenv("_XKB_CHARSET"), "MICROSOFT-CP1251");

    setenv("_XKB_CHARSET", "KOI8-R", 1);
    UseWindows1251Keyboard();
    EXPECT_STREQ(std::getenv("_XKB_CHARSET"), "KOI8-R");

    if (saved)
        setenv("_XKB_CHARSET", saved->c_str(), 1);
    else
        unsetenv("_XKB_CHARSET");
}

}  // namespace
