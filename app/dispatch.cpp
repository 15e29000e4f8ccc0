// The screen state machine: every frame and every key goes to the current screen.
#include "app/dispatch.h"

#include <GL/freeglut.h>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/hit_area.h"
#include "app/projection.h"
#include "lessons/lesson_screen.h"
#include "menu/menu.h"
#include "menu/menu_ring.h"
#include "lessons/lesson_layout.h"
#include "platform/field_keys.h"
#include "platform/full_screen.h"
#include "platform/keyboard_layout.h"
#include "platform/keys.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_screen.h"
#include "viewer/drag.h"
#include "viewer/viewer_hits.h"
#include "viewer/viewer.h"

// The key numbers of platform/keys.h are GLUT's own: checked here, in the one file that
// includes GLUT to dispatch, so that keys.h needs no GLUT header.
static_assert(kKeyF1 == GLUT_KEY_F1 && kKeyF2 == GLUT_KEY_F2 && kKeyF3 == GLUT_KEY_F3 && kKeyF4 == GLUT_KEY_F4);
static_assert(kKeyF5 == GLUT_KEY_F5 && kKeyF6 == GLUT_KEY_F6 && kKeyF7 == GLUT_KEY_F7 && kKeyF8 == GLUT_KEY_F8);
static_assert(kKeyF9 == GLUT_KEY_F9 && kKeyF10 == GLUT_KEY_F10 && kKeyF11 == GLUT_KEY_F11 &&
              kKeyF12 == GLUT_KEY_F12);
static_assert(kKeyLeft == GLUT_KEY_LEFT && kKeyUp == GLUT_KEY_UP && kKeyRight == GLUT_KEY_RIGHT &&
              kKeyDown == GLUT_KEY_DOWN);
static_assert(kKeyPageUp == GLUT_KEY_PAGE_UP && kKeyPageDown == GLUT_KEY_PAGE_DOWN && kKeyHome == GLUT_KEY_HOME &&
              kKeyEnd == GLUT_KEY_END && kKeyInsert == GLUT_KEY_INSERT);
static_assert(kKeyNumLock == GLUT_KEY_NUM_LOCK && kKeyBegin == GLUT_KEY_BEGIN && kKeySpecialDelete == GLUT_KEY_DELETE);
static_assert(kKeyShiftLeft == GLUT_KEY_SHIFT_L && kKeyShiftRight == GLUT_KEY_SHIFT_R &&
              kKeyCtrlLeft == GLUT_KEY_CTRL_L && kKeyCtrlRight == GLUT_KEY_CTRL_R);
static_assert(kKeyAltLeft == GLUT_KEY_ALT_L && kKeyAltRight == GLUT_KEY_ALT_R && kKeySuperLeft == GLUT_KEY_SUPER_L &&
              kKeySuperRight == GLUT_KEY_SUPER_R);
static_assert(kButtonLeft == GLUT_LEFT_BUTTON && kButtonMiddle == GLUT_MIDDLE_BUTTON &&
              kButtonRight == GLUT_RIGHT_BUTTON && kButtonDown == GLUT_DOWN && kButtonUp == GLUT_UP);

namespace {

// The help and the about box lie over the screen: while one is shown the keys are its, and
// none but F1 reaches the screen beneath, where Escape would end the test or the program and
// Enter answer a question the pupil cannot see. The about box closes on any key; the help on
// Escape, and F1 toggles it after the dispatch, as on every screen. True when it took the key.
bool OverlayKey(int key, KeyOrigin origin) {
    if (app.screen == ScreenIntro) return false;
    if (app.aboutVisible) {
        app.aboutVisible = false;
        return true;
    }
    if (!app.helpVisible || (key == kKeyF1 && origin == KeyOrigin::Special)) return false;
    if (key == kKeyEscape && origin == KeyOrigin::Keyboard) app.helpVisible = false;
    return true;
}

// Character codes and special-key codes share one code space here: "e" (101) reaches a
// screen exactly as the up arrow does. Only a text field tells them apart, by the key's origin
// (platform/field_keys.h), which is set here for every key.
void DispatchKey(int key, KeyOrigin origin) {
    keyOrigin = origin;
    if (keyInterceptor) {
        keyInterceptor(key);
        return;
    }
    if (OverlayKey(key, origin)) return;
    switch (app.screen) {
    case ScreenIntro:   app.screen = ScreenMenu; break;
    case ScreenMenu:    MenuKey(key); break;
    case ScreenLessons: LessonKey(key); break;
    case ScreenViewer:  ViewerKey(key); break;
    case ScreenTest:    TestKey(key); break;
    }
}

// The callback a key sent by a click would have come by: the arrows and the other special
// keys by the special-key callback, as their pictures stand for those keys.
KeyOrigin ClickedKeyOrigin(int key) {
    return (key >= kKeyLeft && key <= kKeyInsert) || (key >= kKeyF1 && key <= kKeyF12) ? KeyOrigin::Special
                                                                                        : KeyOrigin::Keyboard;
}

void DrawScreen() {
    switch (app.screen) {
    case ScreenIntro:   DrawIntro(); break;
    case ScreenMenu:    DrawMenu(); break;
    case ScreenLessons: DrawLessons(); break;
    case ScreenViewer:  DrawViewer(); break;
    case ScreenTest:    DrawTest(); break;
    }
}

}  // namespace

void ComposeFrame() {
    DrawFrame(DrawScreen);
}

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
    DispatchKey(LayoutKey(key), KeyOrigin::Keyboard);
}

void OnSpecialKey(int key, int, int) {
    if (IsFreeglutExtraKey(key)) return;
    DispatchKey(key, KeyOrigin::Special);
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
    for (const int key : KeysAt(ScreenHitAreas(aspect), x, y)) DispatchKey(key, ClickedKeyOrigin(key));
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
    DispatchMouse(button, state, x, y, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}
