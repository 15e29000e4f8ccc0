// What a click does: each screen's clickable pictures as rectangles of the overlay, each with
// the keys that a click there hands to the screen's key procedure, in order. A click does what
// those keys do and nothing else. No GL here: the tables are decided as data and tested so.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "base/overlay_rect.h"

// Enough for the longest walk a click stands for: from the first of five lesson lines or test
// options to the last, and Enter.
inline constexpr int kHitKeysMax = 6;

struct HitArea {
    OverlayRect rect{0, 0, 0, 0};
    std::array<int, kHitKeysMax> keys{};
    int keyCount = 0;

    HitArea() = default;
    HitArea(OverlayRect where, std::initializer_list<int> sent);
    // `count` times `key`, then `last` unless it is 0.
    static HitArea Repeated(OverlayRect where, int key, int count, int last);
};

// The first area of the table holding the point wins.
using HitTable = std::vector<HitArea>;

// The keys of the first area holding (x, y), in overlay units; none when no area holds it.
std::vector<int> KeysAt(const HitTable& table, float x, float y);

// A window pixel as a point of the overlay, which stretches over the whole window.
float OverlayX(int windowX, int windowWidth);
float OverlayY(int windowY, int windowHeight);
