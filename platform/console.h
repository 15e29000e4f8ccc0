// The console the program was started from.
#pragma once

// Blanks the terminal and puts its cursor at the top-left corner; nothing when standard
// output is not a terminal.
void ClearConsole();
