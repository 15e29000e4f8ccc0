// The drag that turns the solid. The rotation follows the stored pointer position, not the
// place of a click: a press moves the pointer to the stored position, so the solid does not
// jump when a drag starts, and the hidden pointer keeps its wrap at the edges out of sight.
#include "viewer/drag.h"

#include "platform/keys.h"
#include "platform/pointer.h"
#include "state/app_state.h"
#include "viewer/cutting_plane.h"
#include "viewer/viewer_rules.h"

void ViewerMouse(int button, int state, int, int) {
    if (app.screen != ScreenViewer) return;
    // A wheel notch moves the cutting plane as Page Up and Page Down do; its release is
    // nothing of its own.
    if (button == kButtonWheelUp || button == kButtonWheelDown) {
        if (state == kButtonDown) MovePlane(button == kButtonWheelUp ? 1 : -1);
        return;
    }
    if (button != kButtonLeft) return;
    if (state == kButtonDown) {
        HidePointer();
        MovePointer(static_cast<int>(app.viewerMouseX), static_cast<int>(app.viewerMouseY));
        app.viewerMouseCaptured = true;
    } else if (state == kButtonUp) {
        ShowPointer();
        app.viewerMouseCaptured = false;
    }
}

// Does not look at the screen: a drag belongs to the viewer for as long as it lasts.
void OnMotion(int x, int y) {
    if (!app.viewerMouseCaptured) return;
    app.viewerMouseX = static_cast<float>(x);
    app.viewerMouseY = static_cast<float>(y);
}

void EndDrag() {
    if (!app.viewerMouseCaptured) return;
    ShowPointer();
    app.viewerMouseCaptured = false;
}

void WrapStoredPointer() {
    const PointerWrap wrap = WrapPointer(app.viewerMouseX, app.viewerMouseY);
    app.viewerMouseX = wrap.x;
    app.viewerMouseY = wrap.y;
    for (int i = 0; i < wrap.moveCount; ++i) MovePointer(wrap.moves[i].x, wrap.moves[i].y);
}
