// Keys that freeglut reports and classic GLUT never sent.
#pragma once

// freeglut's extra special-key codes: Num Lock 109, Begin 110, Delete 111, and the modifier
// keys Shift, Ctrl, Alt and Super, left and right, 112..119. They never reach a screen. The
// classic codes (F1..F12 = 1..12, arrows 100..103, Page Up .. Insert 104..108) pass.
constexpr bool IsFreeglutExtraKey(int specialKey) {
    return specialKey >= 109 && specialKey <= 119;
}
