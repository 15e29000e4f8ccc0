// Looks into the dialogs of another program for the Wine tests: the installer's pages and the
// launcher's message boxes. A window is named by a part of its title (UTF-8).
//   dialog_probe.exe wait TITLE TEXT SECONDS  until a visible window of that title shows a
//                                             control holding TEXT; 1 when none did in time
//   dialog_probe.exe texts TITLE FILE         the window's visible controls, "class<TAB>id<TAB>text"
//                                             a line, into FILE (UTF-8)
//   dialog_probe.exe fit TITLE FILE           each visible text of the window measured with its
//                                             own font against its control, into FILE (UTF-8),
//                                             by dialog_probe_hook.dll inside the window's
//                                             program; 1 when a text does not fit
//   dialog_probe.exe click TITLE ID           presses the window's button ID (1 Next or OK, 2 Cancel)
//   dialog_probe.exe hover TITLE N            puts the pointer on the window's tree's item N (from 0)
#include <windows.h>
#include <shellapi.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kPollMs = 100;       // between two looks for a window or a file
constexpr DWORD kMeasureMs = 30000;  // for the hook's file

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

int Wait(const std::wstring& title, const std::wstring& text, int seconds) {
    for (DWORD waited = 0; waited < static_cast<DWORD>(seconds) * 1000; waited += kPollMs) {
        if (HWND top = WindowTitled(title))
            for (HWND control : Controls(top))
                if (TextOf(control).find(text) != std::wstring::npos) return 0;
        Sleep(kPollMs);
    }
    return 1;
}

void Texts(HWND top, FILE* out) {
    std::fprintf(out, "window\t0\t%s\n", Utf8(TextOf(top)).c_str());
    for (HWND control : Controls(top))
        std::fprintf(out, "%s\t%d\t%s\n", Utf8(ClassOf(control)).c_str(), GetDlgCtrlID(control),
                     Utf8(TextOf(control)).c_str());
}

// The hook DLL measures inside the dialog's own thread, where its fonts are; the probe waits for
// the file it writes.
int Fit(HWND top, const std::wstring& file) {
    std::wstring dll(MAX_PATH, L'\0');
    dll.resize(GetModuleFileNameW(nullptr, dll.data(), MAX_PATH));
    dll = dll.substr(0, dll.find_last_of(L"\\/") + 1) + L"dialog_probe_hook.dll";
    HMODULE module = LoadLibraryW(dll.c_str());
    const auto hook = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(module ? GetProcAddress(module, "DialogProbeHook") : nullptr));
    if (hook == nullptr) return 5;
    HHOOK hooked = SetWindowsHookExW(WH_GETMESSAGE, hook, module, GetWindowThreadProcessId(top, nullptr));
    if (hooked == nullptr) return 6;
    DeleteFileW(file.c_str());
    const ATOM atom = GlobalAddAtomW(file.c_str());
    PostMessageW(top, RegisterWindowMessageW(L"VellomirDialogProbe"), atom, 0);
    int status = 7;
    for (DWORD waited = 0; waited < kMeasureMs; waited += kPollMs) {
        if (FILE* in = _wfopen(file.c_str(), L"r")) {
            char line[4096] = {}, last[4096] = {};
            while (std::fgets(line, sizeof line, in)) std::snprintf(last, sizeof last, "%s", line);
            std::fclose(in);
            status = std::string(last).starts_with("whole") ? 0 : 1;
            break;
        }
        Sleep(kPollMs);
    }
    UnhookWindowsHookEx(hooked);
    GlobalDeleteAtom(atom);
    return status;
}

// The tree's items are rows of one height from its top; the pointer goes a few rows' heights in,
// past the check box, onto the item's text.
int Hover(HWND top, int item) {
    for (HWND control : Controls(top))
        if (ClassOf(control) == L"SysTreeView32") {
            const auto row = static_cast<int>(SendMessageW(control, TVM_GETITEMHEIGHT, 0, 0));
            RECT place;
            GetWindowRect(control, &place);
            return SetCursorPos(place.left + 4 * row, place.top + row * item + row / 2 + 2) ? 0 : 1;
        }
    return 1;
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
    if (mode == "hover") return Hover(top, std::atoi(argv[3].c_str()));
    if (mode == "fit") return Fit(top, Wide(argv[3].c_str()));
    if (mode != "texts") return 2;
    FILE* out = _wfopen(Wide(argv[3].c_str()).c_str(), L"w");
    if (out == nullptr) return 4;
    Texts(top, out);
    std::fclose(out);
    return 0;
}
