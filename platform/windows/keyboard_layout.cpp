// The Russian layout on Windows: while the answer field is open the Russian layout (0419 in
// both halves of the handle) is the thread's active one, loaded with LoadKeyboardLayoutA
// where the user has not installed it; when the field closes, and when the program ends
// however it ends through exit(), the layout the pupil had is active again and a Russian
// layout the program loaded is unloaded, so that the user's list of layouts stays as it was.
// The layout services are called on a change only, never on every frame.
// freeglut's window is an ANSI one, so its WM_CHAR gives the characters of the active layout
// in that layout's code page: Windows-1251 for the Russian one.
// Where the switch does not take (a machine where the layout cannot be loaded; Wine, whose keys
// come from the X server's own layout whatever the program activates), the letter keys of the
// Latin layout are translated by key position, as on Linux. Whether the active layout gives
// Latin letters is asked once a switch, of the layout's own table (MapVirtualKeyExW), which
// leaves a dead key the pupil has pressed pending.
#include "platform/keyboard_layout.h"

#include <windows.h>

#include <cstdlib>

KeyboardLayoutState keyboardLayout;

namespace {

constexpr const char* kRussianLayoutName = "00000419";
constexpr UINT kVirtualKeyQ = 'Q';
constexpr LANGID kRussianLanguage = 0x0419;
constexpr int kMostLayouts = 64;

// Lives for the whole run: what the switch changed, to put it back.
struct LayoutSwitch {
    HKL previous = nullptr;     // the pupil's layout before the field opened
    HKL russian = nullptr;      // the Russian layout activated
    bool loadedByUs = false;    // not in the user's list before: unloaded when put back
    bool latin = true;          // the active layout gives Latin letters: translated by position
    bool exitHandler = false;   // the restore at exit is registered
};

LayoutSwitch layoutSwitch;

bool GivesLatin(HKL layout) {
    const UINT character = MapVirtualKeyExW(kVirtualKeyQ, MAPVK_VK_TO_CHAR, layout);
    return (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z');
}

// The Russian layout among those the user has installed, or null.
HKL InstalledRussian() {
    HKL layouts[kMostLayouts] = {};
    const int count = GetKeyboardLayoutList(kMostLayouts, layouts);
    for (int i = 0; i < count; ++i)
        if (LOWORD(reinterpret_cast<UINT_PTR>(layouts[i])) == kRussianLanguage) return layouts[i];
    return nullptr;
}

void RestoreAtExit() {
    RestoreKeyboardLayout();
}

}  // namespace

void UseWindows1251Keyboard() {}

void ActivateRussianLayout() {
    if (keyboardLayout.russianActive) return;
    keyboardLayout.russianActive = true;
    layoutSwitch.previous = GetKeyboardLayout(0);
    layoutSwitch.russian = InstalledRussian();
    layoutSwitch.loadedByUs = false;
    if (layoutSwitch.russian == nullptr) {
        // KLF_NOTELLSHELL: the shell's language bar is not told of a layout that is only lent.
        layoutSwitch.russian = LoadKeyboardLayoutA(kRussianLayoutName, KLF_NOTELLSHELL);
        layoutSwitch.loadedByUs = layoutSwitch.russian != nullptr;
    }
    if (layoutSwitch.russian != nullptr) ActivateKeyboardLayout(layoutSwitch.russian, 0);
    layoutSwitch.latin = GivesLatin(GetKeyboardLayout(0));
    if (!layoutSwitch.exitHandler) layoutSwitch.exitHandler = std::atexit(RestoreAtExit) == 0;
}

void RestoreKeyboardLayout() {
    if (!keyboardLayout.russianActive) return;
    keyboardLayout.russianActive = false;
    if (layoutSwitch.previous != nullptr) ActivateKeyboardLayout(layoutSwitch.previous, 0);
    if (layoutSwitch.loadedByUs && layoutSwitch.russian != layoutSwitch.previous)
        UnloadKeyboardLayout(layoutSwitch.russian);
    layoutSwitch = LayoutSwitch{nullptr, nullptr, false, true, layoutSwitch.exitHandler};
}

bool RussianLayoutActive() {
    return keyboardLayout.russianActive;
}

namespace {

// The key state is the one of the message being handled (GetKeyState follows the thread's
// queue), so the keypad's decimal key is told from the main keyboard's point by its own key.
bool KeypadDecimalDown() {
    constexpr SHORT kDown = static_cast<SHORT>(0x8000);
    return (GetKeyState(VK_DECIMAL) & kDown) != 0 || (GetKeyState(VK_SEPARATOR) & kDown) != 0;
}

}  // namespace

unsigned char LayoutKey(unsigned char delivered) {
    if ((delivered == '.' || delivered == ',') && KeypadDecimalDown())
        return keyboardLayout.russianActive ? ',' : delivered;
    if (!keyboardLayout.russianActive || TranslateKey(delivered, true) == delivered) return delivered;
    return TranslateKey(delivered, layoutSwitch.latin);
}
