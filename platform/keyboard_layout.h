// The keyboard's characters as the screens receive them: Windows-1251 from the system layout,
// and the Russian layout that the answer field switches on.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/cp1251.h"

// Lives for the whole run. On Linux, once the answer field has switched the Russian layout on
// it stays on (the stand-in translates keys and changes nothing of the user's); on Windows it
// is the system's layout, switched on while the field is open and back when it closes.
struct KeyboardLayoutState {
    bool russianActive = false;  // the letter keys of a Latin system layout give Cyrillic
};

extern KeyboardLayoutState keyboardLayout;

// Has the system's keyboard deliver Windows-1251 bytes, so that a Russian system layout gives
// Cyrillic letters and no key gives a Latin-1 byte that would read as another character. Must
// come before glutInit; a code page the user has chosen for X is left alone.
void UseWindows1251Keyboard();

// Switches the Russian layout on; nothing when it is on already, so that it may be asked on
// every frame the answer field is open.
void ActivateRussianLayout();
// The field has closed: on Windows the pupil's own layout is active again and a Russian one
// the program loaded is unloaded (also at the process's exit); nothing when it is not on, and
// nothing on Linux, whose stand-in has no layout of the user's to put back.
void RestoreKeyboardLayout();
bool RussianLayoutActive();

// The character the screens receive for one the keyboard callback delivered: translated by
// the Russian layout when it is active and the system layout gives Latin letters, since a
// Cyrillic system layout already gives the Russian characters of every key. The numeric
// keypad is never translated: its digits are digits on every layout, and its decimal key gives
// the decimal separator, the Russian comma while the Russian layout is active, a point before,
// never the letter «ю» of the main keyboard's point.
unsigned char LayoutKey(unsigned char delivered);

// Under X the keypad's decimal key is told from the main keyboard's point by the byte it is
// bound to deliver (platform/linux/keyboard_layout.cpp): the one Windows-1251 byte without a
// character, which no layout's key gives.
inline constexpr unsigned char kKeypadDecimalByte = 0x98;

namespace keyboard_layout_detail {

// The characters of a US keyboard and those of the same keys in the standard Russian layout,
// unshifted then shifted; the digit row's shifted signs that differ are at the end.
inline constexpr std::string_view kLatinKeys =
    "qwertyuiop[]asdfghjkl;'zxcvbnm,./`"
    "QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?~"
    "@#$^&|";
inline constexpr auto kRussianKeys = Cp1251(
    "йцукенгшщзхъфывапролджэячсмитьбю.ё"
    "ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,Ё"
    "\"№;:?/");
static_assert(kLatinKeys.size() == kRussianKeys.length, "one Russian character a Latin key");

consteval std::array<unsigned char, 256> RussianLayoutTable() {
    std::array<unsigned char, 256> table{};
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = static_cast<unsigned char>(code);
    for (std::size_t i = 0; i < kLatinKeys.size(); ++i)
        table[static_cast<unsigned char>(kLatinKeys[i])] = static_cast<unsigned char>(kRussianKeys.chars[i]);
    return table;
}

inline constexpr std::array<unsigned char, 256> kRussianLayout = RussianLayoutTable();

}  // namespace keyboard_layout_detail

// The Russian layout's character for the key that gives `delivered` on a US keyboard, when
// translate is set; otherwise, and for digits, space and control codes, `delivered` itself.
constexpr unsigned char TranslateKey(unsigned char delivered, bool translate) {
    return translate ? keyboard_layout_detail::kRussianLayout[delivered] : delivered;
}
