// The menu's roll and keys, and the way out of the program. The roll is a small machine on
// menuRollingUp, menuRollingDown and menuRollStep: idle, rolling one degree an idle call, idle
// again after 45 steps with menuItem moved by one. At rest panel menuItem faces the viewer:
// menuRollAngle = -(menuItem - 1) x 45 degrees, modulo 360.
#include "app/app_state.h"
#include "menu/menu.h"
#include "platform/keys.h"
#include "platform/process_end.h"

namespace {
constexpr float kRollDegrees = 45.0f;  // one panel
constexpr float kFullTurn = 360.0f;
constexpr std::uint8_t kItemPolyhedra = 1;
constexpr std::uint8_t kItemAbout = 3;
constexpr std::uint8_t kItemExit = 4;
constexpr std::uint8_t kPolyhedraLessons = 5;
constexpr std::uint8_t kRevolutionLessons = 3;

// The exit path: the process ends with the status of the pupil's leaving.
void EndProgram() {
    EndProcess(kLeaveExitStatus);
}
}  // namespace

void AnimateMenu() {
    // A request beyond the first or the last item is dropped before it moves the ring.
    if (app.menuItem == kItemExit) app.menuRollingDown = false;
    if (app.menuItem == kItemPolyhedra) app.menuRollingUp = false;
    if (app.menuRollStep >= kRollDegrees) {
        app.menuRollStep = 0.0f;
        app.menuRollingUp = false;
        --app.menuItem;
    } else if (app.menuRollStep <= -kRollDegrees) {
        app.menuRollStep = 0.0f;
        app.menuRollingDown = false;
        ++app.menuItem;
    }
    // Rolling up has priority: with both flags set, the roll up completes first.
    if (app.menuRollingUp) {
        app.menuRollStep += 1.0f;
        app.menuRollAngle += 1.0f;
    } else if (app.menuRollingDown) {
        app.menuRollStep -= 1.0f;
        app.menuRollAngle -= 1.0f;
    }
    if (app.menuRollAngle >= kFullTurn || app.menuRollAngle <= -kFullTurn) app.menuRollAngle = 0.0f;
}

// Enter acts on menuItem even in the middle of a roll, that is on the item being left.
void MenuKey(int key) {
    if (app.aboutVisible) {
        app.aboutVisible = false;
        return;
    }
    switch (key) {
    case kKeyEnter:
        if (app.menuItem == kItemExit) {
            EndProgram();
        } else if (app.menuItem == kItemAbout) {
            app.aboutVisible = true;
        } else {
            app.screen = ScreenLessons;
            app.section = app.menuItem;
            app.lessonCount = app.section == 1 ? kPolyhedraLessons : kRevolutionLessons;
        }
        break;
    case kKeyEscape: EndProgram(); break;
    case kKeyUp: app.menuRollingUp = true; break;
    case kKeyDown: app.menuRollingDown = true; break;
    default: break;
    }
}
