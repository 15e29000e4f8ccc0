// Key dispatch: which key procedure gets which key, what the intro does with a key, when F1
// toggles the help, and the freeglut codes that never reach a screen.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/init_state.h"
#include "platform/keyboard_layout.h"
#include "platform/keys.h"
#include "state/app_state.h"
#include "unit/screen_spies.h"

namespace {

enum class Via { Character, Special };

// A character by the keyboard callback, or a special key (platform/keys.h) by the special-key
// callback, with the window system's number of that key.
void Press(Via via, int code) {
    if (via == Via::Character)
        DispatchKeyboard(static_cast<unsigned char>(code), 0);
    else
        OnSpecialKey(SpecialNumberOf(code), 0, 0);
}

// One key pressed on a screen reaches that screen's key procedure, once, as `received`, and
// the screen stays.
void ExpectReceived(Screen screen, Via via, int code, const char* procedure, int received) {
    SCOPED_TRACE(testing::Message() << procedure << " code " << code);
    app.screen = screen;
    spyCalls.clear();
    Press(via, code);
    ASSERT_EQ(spyCalls.size(), 1u);
    EXPECT_EQ(spyCalls[0].procedure, procedure);
    EXPECT_EQ(spyCalls[0].key, received);
    EXPECT_EQ(app.screen, screen);
}

class DispatchTest : public testing::Test {
protected:
    void SetUp() override {
        app = AppState{};
        InitState();
        keyboardLayout = {};
        spyCalls.clear();
    }
    void TearDown() override { keyboardLayout = {}; }
};

struct KeyRow {
    Screen screen;
    Via via;
    int code;
    const char* procedure;
};

// A character arrives as itself and a special key in the special keys' own range, so "e" and
// the up arrow, or Backspace and F8, arrive as different keys.
TEST_F(DispatchTest, EveryScreenButTheIntroGetsTheKeyAsItCame) {
    const KeyRow rows[] = {
        {ScreenMenu, Via::Character, 'e', "MenuKey"},
        {ScreenMenu, Via::Special, kKeyUp, "MenuKey"},
        {ScreenMenu, Via::Character, 'g', "MenuKey"},
        {ScreenMenu, Via::Special, kKeyDown, "MenuKey"},
        {ScreenLessons, Via::Character, 'd', "LessonKey"},
        {ScreenLessons, Via::Special, kKeyLeft, "LessonKey"},
        {ScreenLessons, Via::Character, 8, "LessonKey"},
        {ScreenLessons, Via::Special, kKeyF8, "LessonKey"},
        {ScreenLessons, Via::Character, 0xE9, "LessonKey"},  // й in Windows-1251
        {ScreenViewer, Via::Character, 'f', "ViewerKey"},
        {ScreenViewer, Via::Special, kKeyRight, "ViewerKey"},
        {ScreenTest, Via::Character, 13, "TestKey"},
        {ScreenTest, Via::Special, kKeyDown, "TestKey"},
        {ScreenTest, Via::Special, kKeyInsert, "TestKey"},
    };
    for (const KeyRow& row : rows) ExpectReceived(row.screen, row.via, row.code, row.procedure, row.code);
}

// Any key leaves the intro for the menu and is not passed on; only the special key F1
// toggles the help, so F1 on the intro shows the help on the first menu frame.
TEST_F(DispatchTest, AKeyOnTheIntroOnlyLeavesIt) {
    struct Row {
        Via via;
        int code;
        bool helpAfter;
    } rows[] = {
        {Via::Character, 'a', false},
        {Via::Character, 27, false},
        {Via::Character, 1, false},  // Ctrl+A has the code of F1 but is a character
        {Via::Special, kKeyUp, false},
        {Via::Special, kKeyF1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "code " << row.code);
        app.screen = ScreenIntro;
        app.helpVisible = false;
        spyCalls.clear();
        Press(row.via, row.code);
        EXPECT_EQ(app.screen, ScreenMenu);
        EXPECT_EQ(app.helpVisible, row.helpAfter);
        EXPECT_TRUE(spyCalls.empty());
    }
}

// F1 is toggled after the screen's own key procedure has run, on every screen.
TEST_F(DispatchTest, F1TogglesTheHelpAfterTheScreenSawTheKey) {
    for (Screen screen : {ScreenMenu, ScreenLessons, ScreenViewer, ScreenTest}) {
        SCOPED_TRACE(static_cast<int>(screen));
        app.screen = screen;
        app.helpVisible = false;
        spyCalls.clear();
        OnSpecialKey(SpecialF1, 0, 0);
        ASSERT_EQ(spyCalls.size(), 1u);
        EXPECT_EQ(spyCalls[0].key, kKeyF1);
        EXPECT_FALSE(spyCalls[0].helpVisibleAtCall);
        EXPECT_TRUE(app.helpVisible);
        OnSpecialKey(SpecialF1, 0, 0);
        EXPECT_FALSE(app.helpVisible);
    }
}

// Shift, Ctrl, Alt, Super, Num Lock, Begin and Delete as freeglut reports them: no screen
// sees them, not even the intro, and they toggle nothing.
TEST_F(DispatchTest, FreeglutExtraKeysReachNoScreen) {
    const int codes[] = {SpecialNumLock, SpecialBegin, SpecialDelete,
                         SpecialShiftLeft, SpecialShiftRight, SpecialCtrlLeft,
                         SpecialCtrlRight, SpecialAltLeft, SpecialAltRight,
                         SpecialSuperLeft, SpecialSuperRight};
    for (Screen screen : {ScreenIntro, ScreenMenu, ScreenLessons, ScreenViewer, ScreenTest}) {
        for (int code : codes) {
            SCOPED_TRACE(testing::Message() << "screen " << int(screen) << " code " << code);
            app.screen = screen;
            spyCalls.clear();
            OnSpecialKey(code, 0, 0);
            EXPECT_EQ(app.screen, screen);
            EXPECT_FALSE(app.helpVisible);
            EXPECT_TRUE(spyCalls.empty());
        }
    }
}

// The classic special codes next to freeglut's extra ones still pass.
TEST_F(DispatchTest, ClassicSpecialKeysAroundTheExtraCodesPass) {
    app.screen = ScreenMenu;
    for (int code : {kKeyF12, kKeyPageUp, kKeyInsert}) {
        spyCalls.clear();
        OnSpecialKey(SpecialNumberOf(code), 0, 0);
        ASSERT_EQ(spyCalls.size(), 1u) << code;
        EXPECT_EQ(spyCalls[0].key, code);
    }
}

// With the Russian layout on, a character reaches the screen as the Russian layout's character
// of its key; the special keys stay themselves, so the up arrow stays the up arrow while "e"
// becomes "у", and F8 and Backspace each arrive as themselves.
TEST_F(DispatchTest, TheRussianLayoutTranslatesCharactersButNotSpecialKeys) {
    ActivateRussianLayout();
    const struct {
        Screen screen;
        Via via;
        int code;
        const char* procedure;
        int received;
    } rows[] = {
        {ScreenLessons, Via::Character, 'e', "LessonKey", 0xF3},  // у
        {ScreenLessons, Via::Special, kKeyUp, "LessonKey", kKeyUp},
        {ScreenLessons, Via::Character, 'Q', "LessonKey", 0xC9},  // Й
        {ScreenLessons, Via::Character, ';', "LessonKey", 0xE6},  // ж
        {ScreenLessons, Via::Character, 8, "LessonKey", 8},
        {ScreenLessons, Via::Special, kKeyF8, "LessonKey", kKeyF8},
        {ScreenLessons, Via::Character, 0xE9, "LessonKey", 0xE9},  // й from a Russian system layout
        {ScreenMenu, Via::Character, 'g', "MenuKey", 0xEF},  // п
        {ScreenMenu, Via::Special, kKeyDown, "MenuKey", kKeyDown},
    };
    for (const auto& row : rows) ExpectReceived(row.screen, row.via, row.code, row.procedure, row.received);
}

// A field tells the two callbacks' keys apart by the key alone: a key of the keyboard callback
// is a character, one of the special-key callback never is, one after the other.
TEST_F(DispatchTest, EachKeyReachesTheScreenAsAKeyOfItsCallback) {
    app.screen = ScreenLessons;
    const struct {
        Via via;
        int code;
    } rows[] = {
        {Via::Character, 'd'},
        {Via::Special, kKeyLeft},
        {Via::Character, 'd'},
        {Via::Special, kKeyF8},
        {Via::Character, kKeyBackspace},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "code " << row.code);
        spyCalls.clear();
        Press(row.via, row.code);
        ASSERT_EQ(spyCalls.size(), 1u);
        EXPECT_EQ(spyCalls[0].key, row.code);
        EXPECT_EQ(Key(spyCalls[0].key).IsCharacter(), row.via == Via::Character);
    }
}

}  // namespace

namespace {

// A click hands the keys of the area under it to the screen's key procedure, in order, each
// the key it is (the arrows special keys, as their pictures stand for them); a point outside
// every area, or a click on the intro, does what it does with no key.
TEST_F(DispatchTest, AClickSendsItsAreasKeysInOrder) {
    spyHitTable = {HitArea({100, 100, 50, 20}, {kKeyDown, kKeyDown, kKeyEnter}), HitArea({100, 100, 400, 300}, {'q'})};
    const struct Row {
        Screen screen;
        float x, y;
        const char* procedure;
        std::vector<int> keys;
    } rows[] = {
        {ScreenMenu, 120.0f, 110.0f, "MenuKey", {kKeyDown, kKeyDown, kKeyEnter}},
        {ScreenLessons, 149.9f, 119.9f, "LessonKey", {kKeyDown, kKeyDown, kKeyEnter}},
        {ScreenLessons, 150.0f, 110.0f, "LessonKey", {'q'}},
        {ScreenTest, 499.0f, 399.0f, "TestKey", {'q'}},
        {ScreenTest, 500.0f, 399.0f, "TestKey", {}},
        {ScreenMenu, 99.9f, 110.0f, "MenuKey", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.procedure << " at " << row.x << ", " << row.y);
        app.screen = row.screen;
        spyCalls.clear();
        ClickAt(row.x, row.y);
        std::vector<int> keys;
        for (const SpyCall& call : spyCalls) {
            EXPECT_EQ(call.procedure, row.procedure);
            keys.push_back(call.key);
            const bool arrow = call.key == kKeyDown;
            EXPECT_EQ(Key(call.key).IsCharacter(), !arrow) << call.key;
        }
        EXPECT_EQ(keys, row.keys);
        EXPECT_EQ(app.screen, row.screen);
    }
    app.screen = ScreenIntro;
    spyCalls.clear();
    ClickAt(600.0f, 20.0f);
    EXPECT_EQ(app.screen, ScreenMenu) << "a click on the intro shows the menu, as any key does";
    EXPECT_TRUE(spyCalls.empty());
    spyHitTable.clear();
}

// Window pixels as overlay units, whatever the window's size: the overlay stretches over it.
// Alt+Enter leaves full screen and comes back, on any screen, and no screen sees that Enter;
// Enter alone, or with Ctrl, is the screen's.
TEST_F(DispatchTest, AltEnterSwitchesFullScreenAndReachesNoScreen) {
    spyFullScreen = true;
    app.screen = ScreenLessons;
    DispatchKeyboard('\r', GLUT_ACTIVE_ALT);
    ASSERT_EQ(spyCalls.size(), 1u);
    EXPECT_EQ(spyCalls[0].procedure, "LeaveFullScreen");
    app.screen = ScreenTest;
    DispatchKeyboard('\r', GLUT_ACTIVE_ALT | GLUT_ACTIVE_SHIFT);
    ASSERT_EQ(spyCalls.size(), 2u);
    EXPECT_EQ(spyCalls[1].procedure, "EnterFullScreen");
    DispatchKeyboard('\r', 0);
    DispatchKeyboard('\r', GLUT_ACTIVE_CTRL);
    ASSERT_EQ(spyCalls.size(), 4u);
    EXPECT_EQ(spyCalls[2].procedure, "TestKey");
    EXPECT_EQ(spyCalls[3].procedure, "TestKey");
    DispatchKeyboard('a', GLUT_ACTIVE_ALT);
    ASSERT_EQ(spyCalls.size(), 5u);
    EXPECT_EQ(spyCalls[4].procedure, "TestKey") << "Alt with another key is that key";
    EXPECT_TRUE(spyFullScreen);
}

TEST(OverlayPoint, FollowsTheWindowsSize) {
    const struct Row {
        int pixel, windowSize;
        float overlayWidthUnits, overlayHeightUnits;
    } rows[] = {
        {0, 1024, 0.3125f, 0.234375f},
        {1023, 1024, 639.6875f, 479.765625f},
        {512, 1024, 320.3125f, 240.234375f},
        {959, 1920, 319.8333f, 239.875f},
        {0, 0, -1.0f, -1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pixel << " of " << row.windowSize);
        EXPECT_NEAR(OverlayX(row.pixel, row.windowSize), row.overlayWidthUnits, 1e-3);
        EXPECT_NEAR(OverlayY(row.pixel, row.windowSize), row.overlayHeightUnits, 1e-3);
    }
}

}  // namespace

namespace {

// In the viewer a left press on the button strip is a click and never a drag; any other press
// there, and every release, is the viewer's; elsewhere only a left press counts, as a click.
TEST_F(DispatchTest, AViewerPressOnTheStripIsAClickAndElsewhereTheDrags) {
    spyHitTable = {HitArea({0, 445, 640, 35}, {kKeyEnter})};
    const struct Row {
        const char* what;
        Screen screen;
        int button, state, y;  // window pixels of a 1024 x 768 window
        std::vector<std::string> calls;
    } rows[] = {
        {"a press on the strip", ScreenViewer, kButtonLeft, kButtonDown, 760, {"ViewerKey"}},
        {"a press on the solid", ScreenViewer, kButtonLeft, kButtonDown, 300, {"ViewerMouse"}},
        {"a release on the strip", ScreenViewer, kButtonLeft, kButtonUp, 760, {"ViewerMouse"}},
        {"the wheel over the strip", ScreenViewer, kButtonWheelUp, kButtonDown, 760, {"ViewerMouse"}},
        {"a left press on a page", ScreenLessons, kButtonLeft, kButtonDown, 760, {"LessonKey"}},
        {"a right press on a page", ScreenLessons, kButtonRight, kButtonDown, 760, {}},
        {"a release on a page", ScreenLessons, kButtonLeft, kButtonUp, 760, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        app.screen = row.screen;
        spyCalls.clear();
        DispatchMouse(row.button, row.state, 512, row.y, 1024, 768);
        std::vector<std::string> calls;
        for (const SpyCall& call : spyCalls) calls.push_back(call.procedure);
        EXPECT_EQ(calls, row.calls);
    }
    app.screen = ScreenViewer;
    app.viewerMouseCaptured = true;
    spyCalls.clear();
    DispatchMouse(kButtonLeft, kButtonDown, 512, 760, 1024, 768);
    ASSERT_EQ(spyCalls.size(), 1u);
    EXPECT_EQ(spyCalls[0].procedure, "ViewerMouse") << "a drag in progress keeps its events";
    spyHitTable.clear();
}

}  // namespace
