// Key and click dispatch: the GLUT keyboard, special-key and mouse callbacks, each key to the
// current screen.
#pragma once

#include "platform/keys.h"
#include "state/hit_area.h"

// When set, the keys go to it instead of the screens, after the keyboard layout and the filter
// of freeglut's extra keys: a test sees every code that would reach a screen.
inline void (*keyInterceptor)(Key key) = nullptr;

void OnKeyboard(unsigned char key, int x, int y);
// The keyboard callback's work, with GLUT's modifier bits at the key.
void DispatchKeyboard(unsigned char key, int modifiers);
// The special-key callback: the window system's number of the key.
void OnSpecialKey(int number, int x, int y);

// GLUT mouse callback, window pixels: DispatchMouse with the window's size. In the viewer (and
// for a drag's release anywhere) the viewer's drag and wheel, but a left press on the viewer's
// button strip is a click; elsewhere a left press is a click.
void OnMouse(int button, int state, int x, int y);
void DispatchMouse(int button, int state, int x, int y, int windowWidth, int windowHeight);
// A click at an overlay point: the keys of the current screen's hit area there, dispatched as
// the keys would be (through the key interceptor too).
void ClickAt(float x, float y, double aspect = 4.0 / 3.0);
// The current screen's hit areas as the state stands.
HitTable ScreenHitAreas(double aspect = 4.0 / 3.0);
