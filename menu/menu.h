// The intro screen and the rolling main menu.
#pragma once

#include <optional>

#include "platform/keys.h"
#include "render/kept_layer.h"

// Draws the screen; entered with the 3D view of SetProjection(true), which it leaves on.
void DrawIntro();
void DrawMenu();
// One key (platform/keys.h; menu_keys.cpp).
void MenuKey(Key key);

// One step of the menu roll, once an idle call while the menu is shown, and once more for every
// frame period that passed without one (app/frame_pace.h).
void AnimateMenu();
// One step of the intro's fade, as drawing the intro takes; nothing once the fade has ended.
void StepIntroFade();

// Everything the next frame of the intro depends on, once its fade has ended (none before: every
// frame of the fade differs); the menu's, from the ring's angle and the highlighted item.
std::optional<LayerSignature> IntroSignature();
LayerSignature MenuSignature();
