// A window of the program's title that is not the program's (as an Explorer window open on the
// install folder is titled): a plain top-level window away from the screen's corner, left open
// until the process is ended. The Wine tests start it before the program.
#include <windows.h>

namespace {
constexpr const char* kTitle = "Vellomir";
constexpr int kLeft = 200, kTop = 150, kWidth = 320, kHeight = 240;  // screen pixels
}  // namespace

int main() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "VellomirDecoy";
    if (RegisterClassA(&windowClass) == 0) return 2;
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, kLeft,
                                  kTop, kWidth, kHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) return 2;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
