// The Russian layout stand-in under X11. freeglut hands on the bytes XLookupString makes of a
// key's keysym, in the code page libX11 takes from _XKB_CHARSET (or else from the locale,
// which is "C" here: Latin-1, where a Cyrillic keysym has no byte and the key is dropped).
// With Windows-1251 named there, a Russian system layout gives the program's own codes.
#include "platform/keyboard_layout.h"

#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdlib>

KeyboardLayoutState keyboardLayout;

namespace {

// libX11's name of the Windows-1251 converter.
constexpr const char* kWindows1251Charset = "MICROSOFT-CP1251";

// Whether the keyboard group in effect gives Latin letters: a Russian (or any other
// non-Latin) group gives its own characters, which the stand-in must not translate again,
// or its "." and "," would become "ю" and "б". Without a display or XKB the keys are taken
// as Latin.
bool SystemLayoutLatin() {
    Display* display = glXGetCurrentDisplay();
    if (display == nullptr) return true;
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return true;
    int minKeycode = 0;
    int maxKeycode = 0;
    XDisplayKeycodes(display, &minKeycode, &maxKeycode);
    for (int keycode = minKeycode; keycode <= maxKeycode; ++keycode) {
        const KeySym keysym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), state.group, 0);
        if (keysym >= XK_a && keysym <= XK_z) return true;
    }
    return false;
}

}  // namespace

void UseWindows1251Keyboard() {
    setenv("_XKB_CHARSET", kWindows1251Charset, 0);
}

void ActivateRussianLayout() {
    keyboardLayout.russianActive = true;
}

void RestoreKeyboardLayout() {}

bool RussianLayoutActive() {
    return keyboardLayout.russianActive;
}

unsigned char LayoutKey(unsigned char delivered) {
    if (!keyboardLayout.russianActive || TranslateKey(delivered, true) == delivered) return delivered;
    return TranslateKey(delivered, SystemLayoutLatin());
}
