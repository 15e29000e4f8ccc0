// Frame composition and key dispatch: the GLUT display, keyboard and special-key callbacks.
#pragma once

void OnDisplay();
void OnKeyboard(unsigned char key, int x, int y);
void OnSpecialKey(int key, int x, int y);
