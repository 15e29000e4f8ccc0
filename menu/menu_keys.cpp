// The menu's roll and keys, and the way out of the program. The roll is a small machine on
// menuRollingUp, menuRollingDown and menuRollStep: idle, rolling one degree an idle call, idle
// again after 45 steps with menuItem moved by one. At rest panel menuItem faces the viewer:
// menuRollAngle = -(menuItem - 1) x 45 degrees, modulo 360. Up and Down pressed while it rolls
// are kept, two at most, and rolled in turn after it; Enter then opens where the ring is going.
#include "lessons/lesson_table.h"
#include "menu/menu.h"
#include "menu/menu_ring.h"
#include "platform/keys.h"
#include "platform/process_end.h"
#include "state/app_state.h"

namespace {
constexpr float kRollDegrees = 45.0f;  // one panel
constexpr float kFullTurn = 360.0f;
constexpr std::int8_t kRollUp = -1;
constexpr std::int8_t kRollDown = 1;
constexpr std::uint8_t kItemPolyhedra = 1;
constexpr std::uint8_t kItemAbout = 3;
constexpr std::uint8_t kItemExit = 4;

// The exit path: the process ends with the status of the pupil's leaving.
void EndProgram() {
    EndProcess(kLeaveExitStatus);
}

bool Rolling() {
    return app.menuRollingUp || app.menuRollingDown || app.menuRollStep != 0.0f;
}

// A roll asked for: at once when the ring is at rest, kept for later while it rolls (a third
// one while two wait is dropped, as a fourth press would overshoot what the pupil sees).
void AskRoll(std::int8_t direction) {
    if (!Rolling()) {
        (direction == kRollUp ? app.menuRollingUp : app.menuRollingDown) = true;
    } else if (app.menuQueueLength < app.menuQueue.size()) {
        app.menuQueue[app.menuQueueLength++] = direction;
    }
}

// The next kept roll, once the ring is at rest.
void StartKeptRoll() {
    if (Rolling() || app.menuQueueLength == 0) return;
    (app.menuQueue[0] == kRollUp ? app.menuRollingUp : app.menuRollingDown) = true;
    app.menuQueue[0] = app.menuQueue[1];
    --app.menuQueueLength;
}

// Enter during a roll: the ring stands at once where it was going, nothing more kept.
void FinishRolls() {
    app.menuItem = static_cast<std::uint8_t>(MenuDestination());
    app.menuRollingUp = false;
    app.menuRollingDown = false;
    app.menuRollStep = 0.0f;
    app.menuQueueLength = 0;
    app.menuRollAngle = -(app.menuItem - 1) * kRollDegrees;
}
}  // namespace

void AnimateMenu() {
    if (app.menuRollStep >= kRollDegrees) {
        app.menuRollStep = 0.0f;
        app.menuRollingUp = false;
        --app.menuItem;
    } else if (app.menuRollStep <= -kRollDegrees) {
        app.menuRollStep = 0.0f;
        app.menuRollingDown = false;
        ++app.menuItem;
    }
    StartKeptRoll();
    // A request beyond the first or the last item, pressed or kept, is dropped before it moves
    // the ring.
    if (app.menuItem == kItemExit) app.menuRollingDown = false;
    if (app.menuItem == kItemPolyhedra) app.menuRollingUp = false;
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

void AdvanceMenu(int steps) {
    for (int i = 0; i < steps; ++i) AnimateMenu();
}

// While the about box is shown its keys never come here (app/dispatch.cpp closes it).
void MenuKey(Key key) {
    switch (NavigationKey(key).code) {
    case kKeyEnter:
        FinishRolls();
        if (app.menuItem == kItemExit) {
            EndProgram();
        } else if (app.menuItem == kItemAbout) {
            app.aboutVisible = true;
        } else {
            app.screen = ScreenLessons;
            app.section = app.menuItem;
            app.lessonCount = static_cast<std::uint8_t>(LessonsInSection(app.section));
        }
        break;
    case kKeyEscape: EndProgram(); break;
    case kKeyUp: AskRoll(kRollUp); break;
    case kKeyDown: AskRoll(kRollDown); break;
    default: break;
    }
}
