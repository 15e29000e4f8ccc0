// The lookup of a click in a screen's table of hit areas.
#include "state/hit_area.h"

#include <algorithm>

HitArea::HitArea(OverlayRect where, std::initializer_list<int> sent) : rect(where) {
    for (const int key : sent)
        if (keyCount < kHitKeysMax) keys[keyCount++] = key;
}

HitArea HitArea::Repeated(OverlayRect where, int key, int count, int last) {
    HitArea area(where, {});
    for (int i = 0; i < count && area.keyCount < kHitKeysMax; ++i) area.keys[area.keyCount++] = key;
    if (last != 0 && area.keyCount < kHitKeysMax) area.keys[area.keyCount++] = last;
    return area;
}

std::vector<int> KeysAt(const HitTable& table, float x, float y) {
    const auto hit = std::find_if(table.begin(), table.end(), [&](const HitArea& area) { return area.rect.Contains(x, y); });
    if (hit == table.end()) return {};
    return {hit->keys.begin(), hit->keys.begin() + hit->keyCount};
}

// The pixel's centre: pixel 0 of a 1024-pixel window is at 0.3125 units, its last at 639.6875.
float OverlayX(int windowX, int windowWidth) {
    if (windowWidth <= 0) return -1.0f;
    return static_cast<float>((windowX + 0.5) * kOverlayWidth / windowWidth);
}

float OverlayY(int windowY, int windowHeight) {
    if (windowHeight <= 0) return -1.0f;
    return static_cast<float>((windowY + 0.5) * kOverlayHeight / windowHeight);
}
