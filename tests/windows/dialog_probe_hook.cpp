// The measuring half of dialog_probe.exe, a DLL it hooks into the program whose dialog it
// measures: a font belongs to its process, so each text is measured there, with the font its
// control draws it in. The probe posts the registered message kProbeMessage to the dialog with a
// global atom naming the file to write; the hook measures every visible text of the dialog
// against its control, as the control draws it (word-wrapped in its width), writes a line a
// control with the sizes in pixels and in the dialog's units (of the part of the control its
// parents let show) and the pixels of its drawing that fall outside that part, each item of a
// tree against the tree's width, and a last line "whole" or "cut".
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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
        if (type == SS_CENTER) flags |= DT_CENTER;
        if (type == SS_RIGHT) flags |= DT_RIGHT;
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

// The part of the control's client area that shows: its parents clip what lies outside them.
RECT Visible(HWND control) {
    RECT shown;
    GetClientRect(control, &shown);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&shown), 2);
    for (HWND parent = GetParent(control); parent != nullptr; parent = GetParent(parent)) {
        RECT area;
        GetClientRect(parent, &area);
        MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&area), 2);
        IntersectRect(&shown, &shown, &area);
    }
    MapWindowPoints(nullptr, control, reinterpret_cast<POINT*>(&shown), 2);
    return shown;
}

// The dark pixels that fall outside the shown part of a label when its text is drawn as the label
// draws it (DrawText in its width) but unclipped, into a picture with room around it: what the
// label would cut off. A layout's measure and its drawing may differ by a pixel or three (the
// glyphs' drawn advances against the measured ones), so the drawing is what is judged.
long InkOutside(HDC like, HFONT font, const std::wstring& text, UINT flags, int width, const RECT& shown) {
    constexpr int kRoom = 64;  // pixels of picture around the label
    const int pictureWidth = width + 2 * kRoom, pictureHeight = static_cast<int>(shown.bottom) + 8 * kRoom;
    HDC picture = CreateCompatibleDC(like);
    HBITMAP bitmap = CreateCompatibleBitmap(like, pictureWidth, pictureHeight);
    const HGDIOBJ oldBitmap = SelectObject(picture, bitmap);
    const HGDIOBJ oldFont = SelectObject(picture, font);
    RECT all{0, 0, pictureWidth, pictureHeight};
    FillRect(picture, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(picture, RGB(0, 0, 0));
    SetBkMode(picture, TRANSPARENT);
    RECT place{kRoom, kRoom, kRoom + width, kRoom + shown.bottom};
    DrawTextW(picture, text.c_str(), -1, &place, (flags & ~DT_CALCRECT) | DT_NOCLIP);
    long outside = 0;
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x) {
            const bool inside = x >= kRoom && x < kRoom + shown.right && y >= kRoom && y < kRoom + shown.bottom;
            if (!inside && GetRValue(GetPixel(picture, x, y)) < 128) ++outside;
        }
    SelectObject(picture, oldFont);
    SelectObject(picture, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(picture);
    return outside;
}

// The items of a tree (the components page's list) against the tree's width: an item's text
// runs past it when the tree would have to be scrolled sideways to read it. Judged by the tree's
// layout: Wine draws an item's text a pixel or three wider than the place the tree measured for
// it, and so cuts the last letter of a long one at any width of the tree.
bool TreeItemsFit(HWND tree, FILE* out) {
    RECT client;
    GetClientRect(tree, &client);
    bool whole = true;
    for (auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); item != nullptr;
         item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        wchar_t text[256] = {};
        TVITEMW read{};
        read.mask = TVIF_TEXT;
        read.hItem = item;
        read.pszText = text;
        read.cchTextMax = static_cast<int>(std::size(text));
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read));
        RECT place{};  // the message takes the item in the rectangle's place
        std::memcpy(&place, &item, sizeof item);
        SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&place));
        const bool fits = place.right <= client.right;
        whole = whole && fits;
        std::fprintf(out, "tree item: text to %ld px in %ld px: %s: %s\n", place.right, client.right,
                     fits ? "whole" : "CUT", Utf8(text).c_str());
    }
    return whole;
}

bool Measure(HWND top, FILE* out) {
    std::vector<HWND> controls;
    EnumChildWindows(top, Collect, reinterpret_cast<LPARAM>(&controls));
    HDC screen = GetDC(nullptr);
    std::fprintf(out, "dpi %d\n", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    bool whole = true;
    for (HWND control : controls) {
        if (ClassOf(control) == WC_TREEVIEWW) {
            whole = TreeItemsFit(control, out) && whole;
            continue;
        }
        const std::wstring text = TextOf(control);
        UINT flags = 0;
        int width = 0;
        if (text.empty() || !Layout(control, flags, width)) continue;
        const RECT client = Visible(control);
        HDC dc = GetDC(control);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        const HGDIOBJ before = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SIZE alphabet{};  // the dialog's base units, as Windows takes them from its font
        GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
        const long baseX = (alphabet.cx / 26 + 1) / 2, baseY = metrics.tmHeight > 0 ? metrics.tmHeight : 1;
        RECT need{0, 0, width, 0};
        DrawTextW(dc, text.c_str(), -1, &need, flags);
        // A button centres its one line, which the measure alone judges.
        const long outside = ClassOf(control) == L"Static" ? InkOutside(dc, font, text, flags, width, client) : 0;
        SelectObject(dc, before);
        ReleaseDC(control, dc);
        const bool fits = need.right <= width && need.right <= client.right && need.bottom <= client.bottom && outside == 0;
        whole = whole && fits;
        const long shownWidth = std::min<long>(width, client.right);
        std::fprintf(out,
                     "%s id %d: %ld lines, text %ldx%ld px in %ldx%ld px shown (%ldx%ld of %ldx%ld dialog units), "
                     "%ld pixels drawn outside: %s: %s\n",
                     Utf8(ClassOf(control)).c_str(), GetDlgCtrlID(control), need.bottom / baseY, need.right,
                     need.bottom, shownWidth, client.bottom, need.right * 4 / baseX, need.bottom * 8 / baseY,
                     shownWidth * 4 / baseX, client.bottom * 8 / baseY, outside, fits ? "whole" : "CUT",
                     Utf8(text).c_str());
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
