// The console: cleared with the terminal's escape sequences.
#include "platform/console.h"

#include <unistd.h>

#include <cstdio>

void ClearConsole() {
    if (!isatty(STDOUT_FILENO)) return;
    // Cursor home, erase the screen, erase the scroll-back.
    std::fputs("\033[H\033[2J\033[3J", stdout);
    std::fflush(stdout);
}
