// The intro screen and the rolling main menu.
#pragma once

#include <cstdint>

// Draw procedures; entered with the 3D view of SetProjection(true).
void DrawIntro();
void DrawMenu();
void DrawMenuPanels();
// One panel of the ring: a blue slab with its picture on the outer face, placed by the
// translation, then the rotations about X, Y and Z (degrees, in that order), then the scale.
void DrawMenuPanel(std::uint8_t index, bool highlighted, float tx, float ty, float tz, float sx,
                   float sy, float sz, float ax, float ay, float az);

// One step of the menu roll, once an idle call while the menu is shown.
void AnimateMenu();
void MenuKey(int key);

// The exit path: the process ends with status 1 (see platform/process_end.h).
void EndProgram();
