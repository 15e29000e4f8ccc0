// Looks into the dialogs of another program for the Wine tests: the installer's pages and the
// launcher's message boxes. A window is named by a part of its title (UTF-8).
//   dialog_probe.exe wait TITLE TEXT SECONDS  until a visible window of that title shows a
//                                             control holding TEXT; 1 when none did in time
//   dialog_probe.exe texts TITLE FILE         the window's visible controls, "class<TAB>id<TAB>text"
//                                             a line, into FILE (UTF-8)
//   dialog_probe.exe fit TITLE FILE           each visible text of the window measured with its
//                                             own font against its control, as the control draws
//                                             it (word-wrapped in its width); a line a control
//                                             into FILE with the sizes in pixels and in the
//                                             dialog's units; 1 when a text does not fit
//   dialog_probe.exe click TITLE ID           presses the window's button ID (1 Next or OK, 2 Cancel)
// The probe takes the screen's real DPI (it is DPI aware), so what it measures is what is drawn.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kPollMs = 100;  // between two looks for a window

std::wstring Wide(const char* utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n - 1 : 0), L'\0');
    if (n > 1) MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), n);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text.data(), n, nullptr, nullptr);
    return text;
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK FindTitle(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (IsWindowVisible(window) && TextOf(window).find(search->title) != std::wstring::npos) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND WindowTitled(const std::wstring& title) {
    Search search{title};
    EnumWindows(FindTitle, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BOOL CALLBACK Collect(HWND window, LPARAM data) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
}

std::vector<HWND> Controls(HWND top) {
    std::vector<HWND> controls;
    EnumChildWindows(top, Collect, reinterpret_cast<LPARAM>(&controls));
    return controls;
}

// How the control lays its text out: DrawText's flags and the width its text has, or false for
// a control whose text is not drawn as a label (a picture, an edit field, a list).
bool Layout(HWND control, UINT& flags, int& width) {
    const std::wstring name = ClassOf(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    RECT client;
    GetClientRect(control, &client);
    width = client.right;
    flags = DT_CALCRECT | DT_EXPANDTABS;
    if (name == L"Static") {
        const LONG type = style & SS_TYPEMASK;
        if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT) flags |= DT_WORDBREAK;
        else if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) flags |= DT_SINGLELINE;
        else return false;
        if (style & SS_NOPREFIX) flags |= DT_NOPREFIX;
        return true;
    }
    if (name == L"Button") {
        const LONG type = style & BS_TYPEMASK;
        const bool box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                         type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
        if (type == BS_GROUPBOX || type == BS_OWNERDRAW) return false;
        flags |= (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
        // A push button's frame, a check box's box and the gap after it.
        width -= box ? GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE) * 2
                     : GetSystemMetrics(SM_CXEDGE) * 4;
        return true;
    }
    return false;
}

int Wait(const std::wstring& title, const std::wstring& text, int seconds) {
    for (DWORD waited = 0; waited < static_cast<DWORD>(seconds) * 1000; waited += kPollMs) {
        if (HWND top = WindowTitled(title))
            for (HWND control : Controls(top))
                if (TextOf(control).find(text) != std::wstring::npos) return 0;
        Sleep(kPollMs);
    }
    return 1;
}

int Texts(HWND top, FILE* out) {
    std::fprintf(out, "window\t0\t%s\n", Utf8(TextOf(top)).c_str());
    for (HWND control : Controls(top))
        std::fprintf(out, "%s\t%d\t%s\n", Utf8(ClassOf(control)).c_str(), GetDlgCtrlID(control),
                     Utf8(TextOf(control)).c_str());
    return 0;
}

int Fit(HWND top, FILE* out) {
    HDC screen = GetDC(nullptr);
    std::fprintf(out, "dpi %d\n", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    int cut = 0;
    for (HWND control : Controls(top)) {
        const std::wstring text = TextOf(control);
        UINT flags = 0;
        int width = 0;
        if (text.empty() || !Layout(control, flags, width)) continue;
        RECT client;
        GetClientRect(control, &client);
        HDC dc = GetDC(control);
        const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SIZE alphabet{};  // the dialog's base units, as Windows takes them from its font
        GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
        const int baseX = (alphabet.cx / 26 + 1) / 2, baseY = metrics.tmHeight;
        RECT need{0, 0, width, 0};
        DrawTextW(dc, text.c_str(), -1, &need, flags);
        SelectObject(dc, font);
        ReleaseDC(control, dc);
        const bool fits = need.right <= width && need.bottom <= client.bottom;
        cut += fits ? 0 : 1;
        std::fprintf(out, "%s id %d: text %ldx%ld px in %dx%ld px (%ldx%ld of %ldx%ld dialog units, %ld lines) %s: %s\n",
                     Utf8(ClassOf(control)).c_str(), GetDlgCtrlID(control), need.right, need.bottom, width,
                     client.bottom, need.right * 4 / baseX, need.bottom * 8 / baseY, width * 4L / baseX,
                     client.bottom * 8 / baseY, need.bottom / (metrics.tmHeight > 0 ? metrics.tmHeight : 1),
                     fits ? "whole" : "CUT", Utf8(text).c_str());
    }
    return cut == 0 ? 0 : 1;
}

int Click(HWND top, int id) {
    for (HWND control : Controls(top))
        if (GetDlgCtrlID(control) == id && ClassOf(control) == L"Button" && IsWindowEnabled(control)) {
            PostMessageW(control, BM_CLICK, 0, 0);
            return 0;
        }
    return 1;
}

}  // namespace

int main() {
    // Measured at the screen's DPI, as a DPI-aware installer draws (the call is Vista's).
    using DpiAware = BOOL(WINAPI*)();
    if (auto aware = reinterpret_cast<DpiAware>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDPIAware"))))
        aware();
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> argv;
    for (int i = 0; i < count; ++i) argv.push_back(Utf8(wide[i]));
    if (argv.size() < 4) return 2;
    const std::string& mode = argv[1];
    const std::wstring title = Wide(argv[2].c_str());
    if (mode == "wait" && argv.size() == 5) return Wait(title, Wide(argv[3].c_str()), std::atoi(argv[4].c_str()));
    HWND top = WindowTitled(title);
    if (top == nullptr) return 3;
    if (mode == "click") return Click(top, std::atoi(argv[3].c_str()));
    FILE* out = _wfopen(Wide(argv[3].c_str()).c_str(), L"w");
    if (out == nullptr) return 4;
    const int status = mode == "texts" ? Texts(top, out) : mode == "fit" ? Fit(top, out) : 2;
    std::fclose(out);
    return status;
}
