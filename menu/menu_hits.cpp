// The menu's hit areas: the panels' pictures as the perspective shows them, the one nearest
// the eye first, and the about box.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "menu/menu_ring.h"
#include "platform/keys.h"
#include "render/projection.h"
#include "state/app_state.h"

namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;

struct PanelView {
    int panel;
    double facing;  // cosine of the panel's turn from the eye
    OverlayRect rect;
};

}  // namespace

OverlayRect MenuPanelRect(int panel, float ringAngle, double aspect) {
    const double turn = ((panel - 1) * kPanelSpacing + ringAngle) * kDegrees;
    // The picture: the slab's outer face, at kPanelOffset plus half the slab's thickness.
    const double radius = kPanelOffset + kSlabEdge / 2.0 * kPanelScaleZ;
    const double halfWidth = kSlabEdge / 2.0 * kPanelScaleX;
    const double halfHeight = kSlabEdge / 2.0 * kPanelScaleY;
    const double axisDepth = kEyeDistance - kRingDistance;
    // It faces the eye while the eye lies in front of its plane.
    if (axisDepth * std::cos(turn) <= radius) return {0, 0, 0, 0};
    const double focal = 1.0 / std::tan(kFieldOfView / 2.0 * kDegrees);
    double left = kOverlayWidth, right = 0.0, top = kOverlayHeight, bottom = 0.0;
    for (const double y : {-halfHeight, halfHeight}) {
        // Turned about the X axis: a positive turn moves the front of the ring down.
        const double up = y * std::cos(turn) - radius * std::sin(turn);
        const double depth = axisDepth - (y * std::sin(turn) + radius * std::cos(turn));
        for (const double x : {-halfWidth, halfWidth}) {
            const double ox = kOverlayWidth / 2.0 * (1.0 + focal * x / (aspect * depth));
            const double oy = kOverlayHeight / 2.0 * (1.0 - focal * up / depth);
            left = std::min(left, ox);
            right = std::max(right, ox);
            top = std::min(top, oy);
            bottom = std::max(bottom, oy);
        }
    }
    // The whole units that hold the picture.
    const int l = static_cast<int>(std::floor(left)), t = static_cast<int>(std::floor(top));
    return {l, t, static_cast<int>(std::ceil(right)) - l, static_cast<int>(std::ceil(bottom)) - t};
}

int MenuDestination() {
    int item = app.menuItem;
    const auto move = [&](int step) { item = std::clamp(item + step, 1, kMenuItemCount); };
    if (app.menuRollStep > 0.0f || (app.menuRollStep == 0.0f && app.menuRollingUp)) move(-1);
    else if (app.menuRollStep < 0.0f || app.menuRollingDown) move(1);
    for (int i = 0; i < app.menuQueueLength; ++i) move(app.menuQueue[i]);
    return item;
}

HitTable MenuHitAreas(double aspect) {
    std::vector<PanelView> views;
    for (int panel = 1; panel <= kMenuItemCount; ++panel) {
        const OverlayRect rect = MenuPanelRect(panel, app.menuRollAngle, aspect);
        if (rect.width <= 0) continue;
        views.push_back({panel, std::cos(((panel - 1) * kPanelSpacing + app.menuRollAngle) * kDegrees), rect});
    }
    std::sort(views.begin(), views.end(), [](const PanelView& a, const PanelView& b) { return a.facing > b.facing; });
    const int destination = MenuDestination();
    HitTable table;
    for (const PanelView& view : views) {
        const int steps = view.panel - destination;
        if (steps == 0) table.push_back(HitArea(view.rect, {kKeyEnter}));
        else table.push_back(HitArea::Repeated(view.rect, steps < 0 ? kKeyUp : kKeyDown, std::abs(steps), 0));
    }
    return table;
}
