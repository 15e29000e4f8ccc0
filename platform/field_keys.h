// The keys of a text field (the answer field, and every field to come): which key types a
// character, and which keys a field reads at all.
#pragma once

#include <cstdint>

#include "platform/cp1251.h"
#include "platform/keys.h"

// The callback a key came by. The two share one code space (platform/keys.h): the left arrow
// is 100, the code of "d", and F8 is 8, the code of Backspace.
enum class KeyOrigin : std::uint8_t { Keyboard, Special };

// The origin of the key being handled: the dispatch sets it before the key reaches a screen,
// for the whole of that key's handling; a test that calls a screen's key procedure sets it as
// the callback would. Lives for the whole run.
inline KeyOrigin keyOrigin = KeyOrigin::Keyboard;

// The rule every field's typing follows: a key from the special-key callback is never a
// character, nor Backspace, Enter or Escape, whatever its code; a field that is open takes it
// and does nothing with it. Only the keyboard callback's keys (the letters d, e, f, g typed
// on the keyboard among them) reach a field as themselves. Returns the code a field reads, or
// kNoFieldKey.
inline constexpr int kNoFieldKey = 0;
constexpr int FieldKey(int key, KeyOrigin origin) {
    return origin == KeyOrigin::Special ? kNoFieldKey : key;
}

// A field key that types a character: one with a glyph. Escape, Tab and the other control codes
// (and Delete, and the one Windows-1251 byte without a character) have none and would sit in
// the text unseen.
constexpr bool TypesCharacter(int fieldKey) {
    if (fieldKey < kKeySpace || fieldKey > 0xFF || fieldKey == kKeyDelete) return false;
    return Cp1251ToUnicode(static_cast<unsigned char>(fieldKey)) != 0;
}
