/*
 * Stands in for the screens' input handlers, hit tables, font builder and full-screen switch, so a
 * test can see what the program called. Handlers append to one shared log in call order, while
 * queries answer from globals the test may set beforehand. Log and globals outlive a test, and
 * nothing here resets them.
 */
#include "unit/screen_spies.h"

#include "lessons/lesson_layout.h"
#include "lessons/lesson_screen.h"
#include "menu/menu.h"
#include "menu/menu_ring.h"
#include "platform/full_screen.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_screen.h"
#include "render/fonts.h"
#include "state/app_state.h"
#include "viewer/drag.h"
#include "viewer/viewer.h"
#include "viewer/viewer_hits.h"

std::vector<SpyCall> spyCalls;
HitTable spyHitTable;
FontPixels spyFontScreen{1024, 768};
bool spyFullScreen = true;

namespace {
void Record(const char* procedure, int key = 0) {
    // The help flag is copied now, so later changes to it leave the entry alone.
    spyCalls.push_back({procedure, key, app.helpVisible, {}, 0});
}
}  // namespace

void MenuKey(Key key) { Record("MenuKey", key.code); }
void LessonKey(Key key) { Record("LessonKey", key.code); }
void ViewerKey(Key key) { Record("ViewerKey", key.code); }
void TestKey(Key key) { Record("TestKey", key.code); }
void ViewerMouse(int button, int, int, int) { Record("ViewerMouse", button); }

HitTable MenuHitAreas(double) { return spyHitTable; }
HitTable LessonHitAreas() { return spyHitTable; }
HitTable TestHitAreas() { return spyHitTable; }
HitTable ViewerHitAreas() { return spyHitTable; }
// The edge counts as the strip: 445.0 is on it, 444.9 is not.
bool PressOnViewerStrip(double, double y) { return y >= 445.0; }

void DeleteBitmapFont(FontHandle handle) { Record("DeleteBitmapFont", static_cast<int>(handle)); }
FontPixels FontScreen() { return spyFontScreen; }
void SetFontScreen(int width, int height) { spyFontScreen = {width, height}; }

void EnterFullScreen() { spyFullScreen = true, Record("EnterFullScreen", 0); }
void LeaveFullScreen() { spyFullScreen = false, Record("LeaveFullScreen", 0); }
bool FullScreenOn() { return spyFullScreen; }

FontHandle CreateBitmapFont(int size, std::string_view faceName, int weight) {
    spyCalls.push_back({"CreateBitmapFont", size, false, std::string(faceName), weight});
    // Counted after the push, so a font logged third gets 3000; clearing the log makes handles
    // repeat.
    return static_cast<FontHandle>(1000 * spyCalls.size());
}
