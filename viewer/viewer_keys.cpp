// The viewer's keys: Left and Right choose a button, Enter switches it, Page Up and Page Down
// move the cutting plane and Home puts it back through the solid's centre, N unfolds the net
// and folds it back, 1..5 choose the regular polyhedron of its lesson, Escape goes back to the
// lesson page. "d" and "f" choose as the arrows do, "h" and "i" move the plane as the page keys
// do, and "j" is Home (platform/keys.h).
#include "platform/cp1251.h"
#include "platform/keys.h"
#include "state/app_state.h"
#include "state/figures.h"
#include "viewer/cutting_plane.h"
#include "viewer/drag.h"
#include "viewer/net.h"
#include "viewer/viewer.h"
#include "viewer/viewer_rules.h"

namespace {

constexpr int kPolyhedra = 5;

// The net's key: N, and on the Russian layout the letter of the same key.
bool IsNetKey(Key key) {
    return key == 'n' || key == 'N' || key == UnicodeToCp1251(U'т') || key == UnicodeToCp1251(U'Т');
}

// Options 1 (filled) and 2 (wire frame) are two faces of one switch: Enter on either leaves
// them opposite. Options 3 and 4, the cutting plane and the net switch alone.
void SwitchOption(int option) {
    if (option == kPlaneButton) {
        app.viewerPlaneOn = !app.viewerPlaneOn;
        return;
    }
    if (option == kNetButton) {
        app.viewerNetOn = !app.viewerNetOn;
        return;
    }
    app.viewerToggle[option] = !app.viewerToggle[option];
    if (option == 1) app.viewerToggle[2] = !app.viewerToggle[1];
    if (option == 2) app.viewerToggle[1] = !app.viewerToggle[2];
}

void ChoosePolyhedron(Key key) {
    if (FigureNumber(app.section, app.lessonIndex) != kFigureRegular) return;
    if (key.code >= kKeyDigit1 && key.code < kKeyDigit1 + kPolyhedra)
        app.viewerPolyhedron = static_cast<std::uint8_t>(key.code - kKeyDigit1 + 1);
}
}  // namespace

void ViewerKey(Key key) {
    int option = app.viewerOption;
    switch (NavigationKey(key).code) {
    case kKeyEnter: SwitchOption(option); break;
    case kKeyEscape:
        // A drag still held would otherwise leave the pointer hidden on the lesson page, and
        // its release, arriving there, would be ignored.
        EndDrag();
        app.screen = ScreenLessons;
        break;
    case kKeyLeft: --option; break;
    case kKeyRight: ++option; break;
    case kKeyPageUp: MovePlane(1); break;
    case kKeyPageDown: MovePlane(-1); break;
    case kKeyHome: ResetPlane(); break;
    default:
        if (IsNetKey(key)) app.viewerNetOn = !app.viewerNetOn;
        else ChoosePolyhedron(key);
        break;
    }
    if (option > kViewerButtons) option = 1;
    if (option < 1) option = kViewerButtons;
    app.viewerOption = static_cast<std::uint8_t>(option);
}


bool ViewerMoving() {
    return PlaneGliding() || NetMoving();
}
