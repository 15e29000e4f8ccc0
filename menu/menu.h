// The intro screen and the rolling main menu.
#pragma once

#include <optional>

#include "platform/keys.h"
#include "render/kept_layer.h"

// Once a frame, before it is drawn: the intro's fade by `steps` frames (nothing once it has
// ended), the menu's roll by as many steps (menu_keys.cpp).
void AdvanceIntro(int steps);
void AdvanceMenu(int steps);

// Draws the screen, changing nothing; entered with the 3D view of SetProjection(true), which it
// leaves on.
void DrawIntro();
void DrawMenu();
// One key (platform/keys.h; menu_keys.cpp).
void MenuKey(Key key);

// One step of the menu roll: one a frame while the menu is shown, and one more for every frame
// period that passed without one (app/frame_pace.h).
void AnimateMenu();

// Everything the next frame of the intro depends on, once its fade has ended (none before: every
// frame of the fade differs); the menu's, from the ring's angle and the highlighted item.
std::optional<LayerSignature> IntroSignature();
LayerSignature MenuSignature();
