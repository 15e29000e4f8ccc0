// The Russian layout stand-in under X11. freeglut hands on the bytes XLookupString makes of a
// key's keysym, in the code page libX11 takes from _XKB_CHARSET (or else from the locale,
// which is "C" here: Latin-1, where a Cyrillic keysym has no byte and the key is dropped).
// With Windows-1251 named there, a Russian system layout gives the program's own codes.
#include "platform/keyboard_layout.h"

#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>

KeyboardLayoutState keyboardLayout;

namespace {

// libX11's name of the Windows-1251 converter.
constexpr const char* kWindows1251Charset = "MICROSOFT-CP1251";

// The keypad's decimal key is bound on the display's connection: for as long as it lasts, the
// whole run.
bool keypadBound = false;

// freeglut hands on the byte of a key and not its keysym, and the keypad's decimal key gives the
// byte of the main keyboard's point (or comma), which the position table would make «ю» (or
// «б»). Bound to a byte of its own, for this connection only, it stays a separator. The binding
// holds with the modifiers the keypad's level does not consume: none (Num Lock is consumed),
// and Caps Lock. libX11 takes the display's lock in XRebindKeysym and again in the lookup of a
// modifier's mask when the keyboard's map is not at hand, so the map is fetched first.
void BindKeypadDecimal(Display* display) {
    const unsigned char byte = kKeypadDecimalByte;
    KeySym capsLock[] = {XK_Caps_Lock};
    XkbKeysymToModifiers(display, XK_Caps_Lock);
    for (const KeySym keysym : {XK_KP_Decimal, XK_KP_Separator}) {
        XRebindKeysym(display, keysym, nullptr, 0, &byte, 1);
        XRebindKeysym(display, keysym, capsLock, 1, &byte, 1);
    }
}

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
    if (keyboardLayout.russianActive) return;
    keyboardLayout.russianActive = true;
    if (Display* display = glXGetCurrentDisplay(); display != nullptr && !keypadBound) {
        BindKeypadDecimal(display);
        keypadBound = true;
    }
}

void RestoreKeyboardLayout() {}

bool RussianLayoutActive() {
    return keyboardLayout.russianActive;
}

unsigned char LayoutKey(unsigned char delivered) {
    if (delivered == kKeypadDecimalByte) return keyboardLayout.russianActive ? ',' : '.';
    if (!keyboardLayout.russianActive || TranslateKey(delivered, true) == delivered) return delivered;
    return TranslateKey(delivered, SystemLayoutLatin());
}
