// Full screen for the program's one window.
#pragma once

// Makes the current GLUT window cover the whole screen from pixel (0, 0).
void EnterFullScreen();
