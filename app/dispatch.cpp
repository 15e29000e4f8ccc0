// The screen state machine: every key and every click goes to the current screen.
#include "app/dispatch.h"

#include <GL/freeglut.h>

#include "lessons/lesson_layout.h"
#include "lessons/lesson_screen.h"
#include "menu/menu.h"
#include "menu/menu_ring.h"
#include "platform/full_screen.h"
#include "platform/keyboard_layout.h"
#include "platform/keys.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_screen.h"
#include "render/projection.h"
#include "state/app_state.h"
#include "state/hit_area.h"
#include "state/window_size.h"
#include "viewer/drag.h"
#include "viewer/viewer.h"
#include "viewer/viewer_hits.h"

// The special-key numbers of platform/keys.h are GLUT's own: checked here, in the one file that
// includes GLUT to dispatch, so that keys.h needs no GLUT header.
static_assert(SpecialF1 == GLUT_KEY_F1 && SpecialF2 == GLUT_KEY_F2 && SpecialF3 == GLUT_KEY_F3 &&
              SpecialF4 == GLUT_KEY_F4 && SpecialF5 == GLUT_KEY_F5 && SpecialF6 == GLUT_KEY_F6 &&
              SpecialF7 == GLUT_KEY_F7 && SpecialF8 == GLUT_KEY_F8 && SpecialF9 == GLUT_KEY_F9 &&
              SpecialF10 == GLUT_KEY_F10 && SpecialF11 == GLUT_KEY_F11 && SpecialF12 == GLUT_KEY_F12);
static_assert(SpecialLeft == GLUT_KEY_LEFT && SpecialUp == GLUT_KEY_UP && SpecialRight == GLUT_KEY_RIGHT &&
              SpecialDown == GLUT_KEY_DOWN);
static_assert(SpecialPageUp == GLUT_KEY_PAGE_UP && SpecialPageDown == GLUT_KEY_PAGE_DOWN &&
              SpecialHome == GLUT_KEY_HOME && SpecialEnd == GLUT_KEY_END && SpecialInsert == GLUT_KEY_INSERT);
static_assert(SpecialNumLock == GLUT_KEY_NUM_LOCK && SpecialBegin == GLUT_KEY_BEGIN &&
              SpecialDelete == GLUT_KEY_DELETE);
static_assert(SpecialShiftLeft == GLUT_KEY_SHIFT_L && SpecialShiftRight == GLUT_KEY_SHIFT_R &&
              SpecialCtrlLeft == GLUT_KEY_CTRL_L && SpecialCtrlRight == GLUT_KEY_CTRL_R);
static_assert(SpecialAltLeft == GLUT_KEY_ALT_L && SpecialAltRight == GLUT_KEY_ALT_R &&
              SpecialSuperLeft == GLUT_KEY_SUPER_L && SpecialSuperRight == GLUT_KEY_SUPER_R);
static_assert(kButtonLeft == GLUT_LEFT_BUTTON && kButtonMiddle == GLUT_MIDDLE_BUTTON &&
              kButtonRight == GLUT_RIGHT_BUTTON && kButtonDown == GLUT_DOWN && kButtonUp == GLUT_UP);

namespace {

// The help and the about box lie over the screen: while one is shown the keys are its, and
// none but F1 reaches the screen beneath, where Escape would end the test or the program and
// Enter answer a question the pupil cannot see. The about box closes on any key; the help on
// Escape, and F1 toggles it after the dispatch, as on every screen. True when it took the key.
bool OverlayKey(Key key) {
    if (app.screen == ScreenIntro) return false;
    if (app.aboutVisible) {
        app.aboutVisible = false;
        return true;
    }
    if (!app.helpVisible || key == kKeyF1) return false;
    if (key == kKeyEscape) app.helpVisible = false;
    return true;
}

// A key reaches the current screen's key procedure as it came: a character, or a special key in
// the special keys' own range.
void DispatchKey(Key key) {
    if (keyInterceptor) {
        keyInterceptor(key);
        return;
    }
    if (OverlayKey(key)) return;
    switch (app.screen) {
    case ScreenIntro:   app.screen = ScreenMenu; break;
    case ScreenMenu:    MenuKey(key); break;
    case ScreenLessons: LessonKey(key); break;
    case ScreenViewer:  ViewerKey(key); break;
    case ScreenTest:    TestKey(key); break;
    }
}

}  // namespace

// Only Enter has a modifier that means something of its own.
void OnKeyboard(unsigned char key, int, int) {
    DispatchKeyboard(key, key == '\r' ? glutGetModifiers() : 0);
}

// Alt+Enter, on every screen: full screen or a window; no screen sees that Enter.
void DispatchKeyboard(unsigned char key, int modifiers) {
    if (key == '\r' && (modifiers & GLUT_ACTIVE_ALT) != 0) {
        if (FullScreenOn())
            LeaveFullScreen();
        else
            EnterFullScreen();
        return;
    }
    DispatchKey(LayoutKey(key));
}

void OnSpecialKey(int number, int, int) {
    if (IsFreeglutExtraKey(number)) return;
    const Key key = KeyOfSpecial(number);
    DispatchKey(key);
    if (key == kKeyF1) app.helpVisible = !app.helpVisible;
}

HitTable ScreenHitAreas(double aspect) {
    // A click on the help or the about box is a key to it: Escape, which closes it.
    if (app.screen != ScreenIntro && (app.helpVisible || app.aboutVisible))
        return {HitArea({0, 0, 640, 480}, {kKeyEscape})};
    switch (app.screen) {
    case ScreenIntro:   return {HitArea({0, 0, 640, 480}, {kKeyEnter})};
    case ScreenMenu:    return MenuHitAreas(aspect);
    case ScreenLessons: return LessonHitAreas();
    case ScreenViewer:  return ViewerHitAreas();
    case ScreenTest:    return TestHitAreas();
    }
    return {};
}

// The keys are taken from the table as it stands at the click: each goes to the screen as its
// key would, and the screen's own procedure decides what it does.
void ClickAt(float x, float y, double aspect) {
    for (const int key : KeysAt(ScreenHitAreas(aspect), x, y)) DispatchKey(key);
}

// A left press in the viewer starts a drag of the solid, unless it lands on the button strip,
// where it is a click; the strip's releases then end nothing.
void DispatchMouse(int button, int state, int x, int y, int windowWidth, int windowHeight) {
    const bool leftPress = button == kButtonLeft && state == kButtonDown;
    const float overlayX = OverlayX(x, windowWidth), overlayY = OverlayY(y, windowHeight);
    if (app.screen == ScreenViewer && !app.viewerMouseCaptured && leftPress && PressOnViewerStrip(overlayX, overlayY)) {
        ClickAt(overlayX, overlayY, WindowAspect(windowWidth, windowHeight));
        return;
    }
    // The viewer's drag and wheel, and a drag's end wherever its release arrives.
    if (app.screen == ScreenViewer || app.viewerMouseCaptured) {
        ViewerMouse(button, state, x, y);
        return;
    }
    if (leftPress) ClickAt(overlayX, overlayY, WindowAspect(windowWidth, windowHeight));
}

void OnMouse(int button, int state, int x, int y) {
    DispatchMouse(button, state, x, y, windowSize.width, windowSize.height);
}
