// The key numbers the screens receive: one code space of character and special keys, and the
// mouse's buttons. Screens and tests use these names, never bare numbers or a library's
// header; app/dispatch.cpp, the one file that includes GLUT to dispatch, checks them there.
#pragma once

// Character keys.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyDigit1 = 49;  // the digits 1..5 follow it
inline constexpr int kKeyDelete = 127;

// Special keys, in the same space as the characters: "e" (101) reaches a screen exactly as the
// up arrow does.
inline constexpr int kKeyF1 = 1;
inline constexpr int kKeyF2 = 2;
inline constexpr int kKeyF3 = 3;
inline constexpr int kKeyF4 = 4;
inline constexpr int kKeyF5 = 5;
inline constexpr int kKeyF6 = 6;
inline constexpr int kKeyF7 = 7;
inline constexpr int kKeyF8 = 8;
inline constexpr int kKeyF9 = 9;
inline constexpr int kKeyF10 = 10;
inline constexpr int kKeyF11 = 11;
inline constexpr int kKeyF12 = 12;
inline constexpr int kKeyLeft = 100;
inline constexpr int kKeyUp = 101;
inline constexpr int kKeyRight = 102;
inline constexpr int kKeyDown = 103;
inline constexpr int kKeyPageUp = 104;
inline constexpr int kKeyPageDown = 105;
inline constexpr int kKeyHome = 106;
inline constexpr int kKeyEnd = 107;
inline constexpr int kKeyInsert = 108;

// freeglut's extra special-key codes, which classic GLUT never sent: Num Lock, Begin, Delete,
// and the modifier keys Shift, Ctrl, Alt and Super, left and right.
inline constexpr int kKeyNumLock = 109;
inline constexpr int kKeyBegin = 110;
inline constexpr int kKeySpecialDelete = 111;  // the Delete key; kKeyDelete is the character
inline constexpr int kKeyShiftLeft = 112;
inline constexpr int kKeyShiftRight = 113;
inline constexpr int kKeyCtrlLeft = 114;
inline constexpr int kKeyCtrlRight = 115;
inline constexpr int kKeyAltLeft = 116;
inline constexpr int kKeyAltRight = 117;
inline constexpr int kKeySuperLeft = 118;
inline constexpr int kKeySuperRight = 119;

// They never reach a screen. The classic codes (F1..F12, the arrows, Page Up .. Insert) pass.
constexpr bool IsFreeglutExtraKey(int specialKey) {
    return specialKey >= kKeyNumLock && specialKey <= kKeySuperRight;
}

// The mouse callback's buttons and their two states.
inline constexpr int kButtonLeft = 0;
inline constexpr int kButtonMiddle = 1;
inline constexpr int kButtonRight = 2;
// The wheel, turned one notch up or down, as a press and a release of its own button.
inline constexpr int kButtonWheelUp = 3;
inline constexpr int kButtonWheelDown = 4;
inline constexpr int kButtonDown = 0;
inline constexpr int kButtonUp = 1;
