// The viewer's keys: Left and Right choose an option, Enter switches it, Escape goes back to
// the lesson page. Character codes and special-key codes share one code space, so "d" and
// "f" choose as the arrows do.
#include "app/app_state.h"
#include "platform/keys.h"
#include "viewer/drag.h"
#include "viewer/viewer.h"
#include "viewer/viewer_rules.h"

namespace {

// Options 1 (filled) and 2 (wire frame) are two faces of one switch: Enter on either leaves
// them opposite. Options 3 and 4 switch alone.
void SwitchOption(int option) {
    app.viewerToggle[option] = !app.viewerToggle[option];
    if (option == 1) app.viewerToggle[2] = !app.viewerToggle[1];
    if (option == 2) app.viewerToggle[1] = !app.viewerToggle[2];
}
}  // namespace

void ViewerKey(int key) {
    int option = app.viewerOption;
    switch (key) {
    case kKeyEnter: SwitchOption(option); break;
    case kKeyEscape:
        // A drag still held would otherwise leave the pointer hidden on the lesson page, and
        // its release, arriving there, would be ignored.
        EndDrag();
        app.screen = ScreenLessons;
        break;
    case kKeyLeft: --option; break;
    case kKeyRight: ++option; break;
    default: break;
    }
    if (option > kViewerOptions) option = 1;
    if (option < 1) option = kViewerOptions;
    app.viewerOption = static_cast<std::uint8_t>(option);
}
