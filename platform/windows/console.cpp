// The console. The program is linked for the GUI subsystem, so that started from its
// shortcut or from Explorer no console window opens beside the full-screen window; started
// from a console (cmd.exe, a teacher checking a lesson file), it attaches to that console at
// start, so that the report of a lesson or test file that cannot be read is printed there, as
// a console program's would be. Standard output and error that already go somewhere (a pipe, a
// file: a test's redirection) are left as they are. A console is cleared only when it is the
// program's own (no other process attached to it): a teacher's cmd window the program was
// started from keeps what it shows.
#include "platform/console.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool Redirected(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Runs before main: the stream set-up must precede the first line written.
struct ParentConsole {
    ParentConsole() {
        const bool out = Redirected(STD_OUTPUT_HANDLE);
        const bool err = Redirected(STD_ERROR_HANDLE);
        if (out && err) return;
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
        if (!out) std::freopen("CONOUT$", "w", stdout);
        if (!err) std::freopen("CONOUT$", "w", stderr);
    }
} parentConsole;

// freeglut takes the environment's DISPLAY, as X11 has it, for the name of a display device
// to measure the screen by. Windows sets no DISPLAY; a program Wine starts inherits the X
// server's, which names no Windows device, and freeglut would warn of a failed CreateDC at
// every start. The screen's size comes from the system's metrics either way.
struct NoDisplayName {
    NoDisplayName() { _putenv("DISPLAY="); }
} noDisplayName;

// Whether the console is this process's alone: the parent's console lists the parent too.
bool OwnConsole() {
    DWORD processes[2] = {};
    return GetConsoleProcessList(processes, 2) == 1;
}

}  // namespace

void ClearConsole() {
    if (!OwnConsole()) return;
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    // Not a console (a pipe, a file, none at all): nothing to clear.
    if (console == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(console, &info)) return;
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD home{0, 0};
    DWORD written = 0;
    FillConsoleOutputCharacterA(console, ' ', cells, home, &written);
    FillConsoleOutputAttribute(console, info.wAttributes, cells, home, &written);
    SetConsoleCursorPosition(console, home);
}
