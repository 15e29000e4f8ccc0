// The Russian layout on Windows: ActivateKeyboardLayout with the Russian layout (0419 in both
// halves of the handle), loaded with LoadKeyboardLayoutA("00000419") where it is not installed.
// freeglut's window is an ANSI one, so its WM_CHAR gives the characters of the active layout
// in that layout's code page: Windows-1251 for the Russian one.
// Where the switch does not take (a machine where the layout cannot be loaded; Wine, whose keys
// come from the X server's own layout whatever the program activates), the letter keys of the
// Latin layout are translated by key position, as on Linux. Whether the active layout gives
// Latin letters is asked of the system itself: the character of the Q key.
#include "platform/keyboard_layout.h"

#include <windows.h>

KeyboardLayoutState keyboardLayout;

namespace {

constexpr const char* kRussianLayoutName = "00000419";
constexpr UINT kScanCodeQ = 0x10;

// The Q key gives a Latin letter in the layout the window's thread has now.
bool SystemLayoutLatin() {
    BYTE state[256] = {};
    WCHAR characters[4] = {};
    const int count = ToUnicodeEx('Q', kScanCodeQ, state, characters, 4, 0, GetKeyboardLayout(0));
    if (count <= 0) return true;
    return (characters[0] >= L'a' && characters[0] <= L'z') || (characters[0] >= L'A' && characters[0] <= L'Z');
}

}  // namespace

void UseWindows1251Keyboard() {}

void ActivateRussianLayout() {
    keyboardLayout.russianActive = true;
    static HKL russian = LoadKeyboardLayoutA(kRussianLayoutName, 0);
    if (russian != nullptr) ActivateKeyboardLayout(russian, 0);
}

bool RussianLayoutActive() {
    return keyboardLayout.russianActive;
}

unsigned char LayoutKey(unsigned char delivered) {
    if (!keyboardLayout.russianActive || TranslateKey(delivered, true) == delivered) return delivered;
    return TranslateKey(delivered, SystemLayoutLatin());
}
