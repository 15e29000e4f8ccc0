// The program's six fonts, made into AppState's font fields: which face, size and weight each
// is, in the order they are made.
#pragma once

// Makes the six fonts for the screen FontScreen names.
void CreateFonts();

// Makes the fonts anew for a screen of this size in pixels (the window's, once it is one of its
// own), unless they are made for it already.
void FitFonts(int width, int height);
