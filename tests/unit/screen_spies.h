// Spies in place of the screens' keys and hit tables and of the font builder: each call is
// recorded with the key it received and the state of the help flag at that moment.
#pragma once

#include <string>
#include <vector>

#include "platform/keys.h"
#include "render/fonts.h"
#include "state/hit_area.h"

struct SpyCall {
    std::string procedure;  // "MenuKey", "DrawHelp", "CreateBitmapFont", ...
    int key = 0;            // the key's code, or the font size
    bool helpVisibleAtCall = false;
    std::string faceName;   // fonts only
    int weight = 0;         // fonts only
};

extern std::vector<SpyCall> spyCalls;

// What the spies of the screens' hit tables give, the same for every screen.
extern HitTable spyHitTable;

// The font builder's screen (a 1024 x 768 one until set) and the window's full-screen state
// (on until a spy of LeaveFullScreen).
extern FontPixels spyFontScreen;
extern bool spyFullScreen;
