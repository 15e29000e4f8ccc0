// The measuring half of dialog_probe.exe, a DLL it hooks into the program whose dialog it
// measures: a font belongs to its process, so each text is measured there, with the font its
// control draws it in. The probe posts the registered message kProbeMessage to the dialog with a
// global atom naming the file to write; the hook measures every visible text of the dialog
// against its control, as the control draws it (word-wrapped in its width), writes a line a
// control with the sizes in pixels and in the dialog's units, and a last line "whole" or "cut".
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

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

BOOL CALLBACK Collect(HWND window, LPARAM data) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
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

bool Measure(HWND top, FILE* out) {
    std::vector<HWND> controls;
    EnumChildWindows(top, Collect, reinterpret_cast<LPARAM>(&controls));
    HDC screen = GetDC(nullptr);
    std::fprintf(out, "dpi %d\n", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    bool whole = true;
    for (HWND control : controls) {
        const std::wstring text = TextOf(control);
        UINT flags = 0;
        int width = 0;
        if (text.empty() || !Layout(control, flags, width)) continue;
        RECT client;
        GetClientRect(control, &client);
        HDC dc = GetDC(control);
        const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SIZE alphabet{};  // the dialog's base units, as Windows takes them from its font
        GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
        const long baseX = (alphabet.cx / 26 + 1) / 2, baseY = metrics.tmHeight > 0 ? metrics.tmHeight : 1;
        RECT need{0, 0, width, 0};
        DrawTextW(dc, text.c_str(), -1, &need, flags);
        SelectObject(dc, before);
        ReleaseDC(control, dc);
        const bool fits = need.right <= width && need.bottom <= client.bottom;
        whole = whole && fits;
        std::fprintf(out, "%s id %d: %ld lines, text %ldx%ld px in %dx%ld px (%ldx%ld of %ldx%ld dialog units) %s: %s\n",
                     Utf8(ClassOf(control)).c_str(), GetDlgCtrlID(control), need.bottom / baseY, need.right,
                     need.bottom, width, client.bottom, need.right * 4 / baseX, need.bottom * 8 / baseY,
                     width * 4L / baseX, client.bottom * 8 / baseY, fits ? "whole" : "CUT", Utf8(text).c_str());
    }
    std::fprintf(out, "%s\n", whole ? "whole" : "cut");
    return whole;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK DialogProbeHook(int code, WPARAM removed, LPARAM data) {
    const auto* message = reinterpret_cast<const MSG*>(data);
    if (code == HC_ACTION && removed == PM_REMOVE && message->message == RegisterWindowMessageW(L"VellomirDialogProbe")) {
        wchar_t file[MAX_PATH] = {};
        GlobalGetAtomNameW(static_cast<ATOM>(message->wParam), file, MAX_PATH);
        // Written beside its name and then renamed, so that the probe never reads half of it.
        const std::wstring part = std::wstring(file) + L".part";
        if (FILE* out = _wfopen(part.c_str(), L"w")) {
            Measure(message->hwnd, out);
            std::fclose(out);
            MoveFileExW(part.c_str(), file, MOVEFILE_REPLACE_EXISTING);
        }
    }
    return CallNextHookEx(nullptr, code, removed, data);
}
