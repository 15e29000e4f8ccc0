// Where the program's data (images and geometry) is looked for: the working directory, unless
// the program's own folder holds the data, which then becomes the working directory.
#pragma once

// On Windows: when images\ and geometry\ stand beside vellomir.exe, that folder is made the
// working directory, so that a shortcut's "Start in", a cmd window elsewhere or a double click
// inside the zip still finds them. On Linux the launcher has changed to the data folder already.
void UseDataBesideProgram();
