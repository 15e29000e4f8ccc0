// Frame composition and key dispatch: the current screen's frame, and the GLUT keyboard and
// special-key callbacks.
#pragma once

// The frame of the current screen, composed into the back buffer (the frame loop then shows it).
void ComposeFrame();

// When set, the keys go to it instead of the screens, after the keyboard layout and the filter
// of freeglut's extra keys: a test sees every code that would reach a screen.
inline void (*keyInterceptor)(int key) = nullptr;

void OnKeyboard(unsigned char key, int x, int y);
void OnSpecialKey(int key, int x, int y);
