// The keys the screens receive and the mouse's buttons. A key is one small value: a character
// from the keyboard callback (0..255, Windows-1251), or a special key from the special-key
// callback in a range of its own (kSpecialKeys and up), so that no screen can take the up
// arrow for "e" or F2 for Ctrl+B. Screens and tests use these names, never bare numbers or a
// library's header; app/dispatch.cpp, the one file that includes GLUT to dispatch, checks the
// window system's numbers there.
#pragma once

// A special key's code is kSpecialKeys + the number the special-key callback gave it.
inline constexpr int kSpecialKeys = 256;

struct Key {
    int code = 0;

    constexpr Key() = default;
    // A key is made from its code: a character's, or one of the kKey... names below.
    constexpr Key(int keyCode) : code(keyCode) {}

    constexpr bool IsCharacter() const { return code >= 0 && code < kSpecialKeys; }
    friend constexpr bool operator==(Key, Key) = default;
};

// Character keys.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyDigit1 = 49;  // the digits 1..5 follow it
inline constexpr int kKeyDelete = 127;

// The special-key callback's numbers, the window system's own: GLUT's classic ones, then
// freeglut's extra ones, which classic GLUT never sent (Num Lock, Begin, Delete, and the
// modifier keys Shift, Ctrl, Alt and Super, left and right).
enum SpecialKey : int {
    SpecialF1 = 1,
    SpecialF2,
    SpecialF3,
    SpecialF4,
    SpecialF5,
    SpecialF6,
    SpecialF7,
    SpecialF8,
    SpecialF9,
    SpecialF10,
    SpecialF11,
    SpecialF12,
    SpecialLeft = 100,
    SpecialUp,
    SpecialRight,
    SpecialDown,
    SpecialPageUp,
    SpecialPageDown,
    SpecialHome,
    SpecialEnd,
    SpecialInsert,
    SpecialNumLock,
    SpecialBegin,
    SpecialDelete,  // the Delete key; kKeyDelete is the character
    SpecialShiftLeft,
    SpecialShiftRight,
    SpecialCtrlLeft,
    SpecialCtrlRight,
    SpecialAltLeft,
    SpecialAltRight,
    SpecialSuperLeft,
    SpecialSuperRight,
};

// The extra ones never reach a screen. The classic ones (F1..F12, the arrows, Page Up ..
// Insert) pass.
constexpr bool IsFreeglutExtraKey(int specialNumber) {
    return specialNumber >= SpecialNumLock && specialNumber <= SpecialSuperRight;
}

// The key of a special key's number, and the number of a special key.
constexpr Key KeyOfSpecial(int specialNumber) {
    return Key(kSpecialKeys + specialNumber);
}
constexpr int SpecialNumberOf(Key key) {
    return key.code - kSpecialKeys;
}

// Special keys.
inline constexpr int kKeyF1 = kSpecialKeys + SpecialF1;
inline constexpr int kKeyF2 = kSpecialKeys + SpecialF2;
inline constexpr int kKeyF3 = kSpecialKeys + SpecialF3;
inline constexpr int kKeyF4 = kSpecialKeys + SpecialF4;
inline constexpr int kKeyF5 = kSpecialKeys + SpecialF5;
inline constexpr int kKeyF6 = kSpecialKeys + SpecialF6;
inline constexpr int kKeyF7 = kSpecialKeys + SpecialF7;
inline constexpr int kKeyF8 = kSpecialKeys + SpecialF8;
inline constexpr int kKeyF9 = kSpecialKeys + SpecialF9;
inline constexpr int kKeyF10 = kSpecialKeys + SpecialF10;
inline constexpr int kKeyF11 = kSpecialKeys + SpecialF11;
inline constexpr int kKeyF12 = kSpecialKeys + SpecialF12;
inline constexpr int kKeyLeft = kSpecialKeys + SpecialLeft;
inline constexpr int kKeyUp = kSpecialKeys + SpecialUp;
inline constexpr int kKeyRight = kSpecialKeys + SpecialRight;
inline constexpr int kKeyDown = kSpecialKeys + SpecialDown;
inline constexpr int kKeyPageUp = kSpecialKeys + SpecialPageUp;
inline constexpr int kKeyPageDown = kSpecialKeys + SpecialPageDown;
inline constexpr int kKeyHome = kSpecialKeys + SpecialHome;
inline constexpr int kKeyEnd = kSpecialKeys + SpecialEnd;
inline constexpr int kKeyInsert = kSpecialKeys + SpecialInsert;

// The screens' keys were first made with characters and special keys in one code space, in
// which the letters d, e, f and g had the numbers of the arrows and h, i, j, k and l those of
// Page Up, Page Down, Home, End and Insert; the letters still act so where a screen moves by
// those keys ("e" rolls the menu up, "h" moves the viewer's plane). A screen reads the keys it
// moves by through this; a text field never does, and every other key is itself.
constexpr Key NavigationKey(Key key) {
    return key.code >= SpecialLeft && key.code <= SpecialInsert ? KeyOfSpecial(key.code) : key;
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
