// The screen the program's window covers, by which the fonts are sized.
#pragma once

// Pixels across and down the screen; 0 before the window system is opened.
int ScreenWidth();
int ScreenHeight();
