// Key codes the screens share, and the keys that freeglut reports and classic GLUT never sent.
#pragma once

// Character keys of the one code space the screens receive.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyDelete = 127;

// freeglut's extra special-key codes: Num Lock 109, Begin 110, Delete 111, and the modifier
// keys Shift, Ctrl, Alt and Super, left and right, 112..119. They never reach a screen. The
// classic codes (F1..F12 = 1..12, arrows 100..103, Page Up .. Insert 104..108) pass.
constexpr bool IsFreeglutExtraKey(int specialKey) {
    return specialKey >= 109 && specialKey <= 119;
}
