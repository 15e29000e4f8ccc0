// The keys of a text field (the answer field, the pupil's name, and every field to come):
// which key types a character, and which keys a field reads at all.
#pragma once

#include "platform/cp1251.h"
#include "platform/keys.h"

// The rule every field's typing follows: a special key is never a character, nor Backspace,
// Enter or Escape, whatever its number; a field that is open takes it and does nothing with it.
// Only the keyboard callback's characters (the letters d, e, f, g among them) reach a field as
// themselves. Returns the code a field reads, or kNoFieldKey.
inline constexpr int kNoFieldKey = 0;
constexpr int FieldKey(Key key) {
    return key.IsCharacter() ? key.code : kNoFieldKey;
}

// A field key that types a character: one with a glyph. Escape, Tab and the other control codes
// (and Delete, and the one Windows-1251 byte without a character) have none and would sit in
// the text unseen.
constexpr bool TypesCharacter(int fieldKey) {
    if (fieldKey < kKeySpace || fieldKey > 0xFF || fieldKey == kKeyDelete) return false;
    return Cp1251ToUnicode(static_cast<unsigned char>(fieldKey)) != 0;
}
