// The pupil at the desk, in the corner of every screen past the intro while the journal is on:
// the class and the name on a plate beside the corner picture, and the button «Сменить ученика»
// where another pupil may sit down. Decided here, GL-free, for the drawing (overlays/) and for
// the clicks alike.
#pragma once

#include <string>

#include "base/overlay_rect.h"
#include "state/hit_area.h"

inline constexpr int kBadgeCharWidth = 7;   // overlay units a character of the plate's font
inline constexpr int kBadgeButtonWidth = 124;
inline constexpr int kBadgeButtonHeight = 20;

struct PupilBadge {
    bool shown = false;
    std::string text;            // Windows-1251: «10А · Иванов Пётр», cut with «…» where it would not fit
    OverlayRect plate{0, 0, 0, 0};
    int textX = 0, textY = 0;    // the text's baseline
    bool buttonShown = false;
    OverlayRect button{0, 0, 0, 0};
};

// As the state stands: at the bottom, right of the corner picture; in the viewer, whose bottom
// its buttons fill, at the top left, without the button.
PupilBadge DecidePupilBadge();

// The button's click, where it is shown: its key, F3.
HitTable PupilChangeHitAreas();
