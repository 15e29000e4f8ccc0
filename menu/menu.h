// The intro screen and the rolling main menu.
#pragma once

// Draws the screen; entered with the 3D view of SetProjection(true), which it leaves on.
void DrawIntro();
void DrawMenu();
// One key of the code space of platform/keys.h (menu_keys.cpp).
void MenuKey(int key);

// One step of the menu roll, once an idle call while the menu is shown.
void AnimateMenu();
