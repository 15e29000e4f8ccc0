// The help and the about box over a screen, through the real dispatch and the real screens:
// while one is shown the keys and the clicks are its. No key but F1 reaches the screen beneath;
// Escape closes the help and does nothing else; the about box closes on any key.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/dispatch.h"
#include "app/init_state.h"
#include "common/question_records.h"
#include "common/temp_folder.h"
#include "journal/journal.h"
#include "lessons/lesson_state.h"
#include "platform/keys.h"
#include "platform/process_end.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_run.h"
#include "state/app_state.h"

namespace {

std::vector<int> exits;

// What a key that reached the screen beneath would have changed.
auto Beneath() {
    return std::make_tuple(app.screen, app.menuItem, app.menuRollingUp, app.menuRollingDown, app.section,
                           app.lessonIndex, app.lessonOpen, app.questionNumber, app.answersGiven,
                           app.selectedOption, app.testFinished, app.viewerOption, exits.size());
}

// A key as the window system delivers it: a character, or a special key (platform/keys.h) by
// the special-key callback with the window system's number of it.
struct Pressed {
    const char* name;
    bool special;
    int code;
};

void Press(const Pressed& key) {
    if (key.special)
        OnSpecialKey(SpecialNumberOf(key.code), 0, 0);
    else
        DispatchKeyboard(static_cast<unsigned char>(key.code), 0);
}

constexpr Pressed kEscape{"Escape", false, kKeyEscape};
const Pressed kKeys[] = {
    kEscape, {"Enter", false, kKeyEnter}, {"Up", true, kKeyUp}, {"Down", true, kKeyDown},
    {"Q", false, 'q'}, {"Space", false, kKeySpace}, {"F2", true, kKeyF2}, {"digit 3", false, '3'},
};

class OverlayKeysTest : public testing::Test {
protected:
    void SetUp() override {
        app = AppState{};
        InitState();
        lesson = LessonState{};
        journal = JournalState{};
        testFileFault.Clear();
        testRun = TestRun{};
        FixRunSeeds(1);
        exits.clear();
        endProcessInterceptor = [](int status) { exits.push_back(status); };
        folder.Write("geometry/test_1.VLM", Records(10));
    }
    void TearDown() override { endProcessInterceptor = nullptr; }

    TempFolder folder;
    WorkingDirectory inFolder{folder.Path()};
};

struct Place {
    const char* what;
    void (*open)();
};
const Place kPlaces[] = {
    {"the menu", [] { app.screen = ScreenMenu; }},
    {"a lesson list", [] {
         app.screen = ScreenLessons;
         app.menuItem = 1;
     }},
    {"a test question", [] {
         app.menuItem = 1;
         StartTestRun();
     }},
};

TEST_F(OverlayKeysTest, TheHelpTakesEveryKeyButF1AndEscapeOnlyClosesIt) {
    for (const Place& place : kPlaces) {
        for (const Pressed& key : kKeys) {
            SCOPED_TRACE(testing::Message() << place.what << ", " << key.name);
            SetUp();
            place.open();
            app.helpVisible = true;
            const auto before = Beneath();
            Press(key);
            EXPECT_EQ(Beneath(), before) << "nothing beneath the help changed";
            EXPECT_EQ(app.helpVisible, key.code != kKeyEscape);
        }
    }
}

TEST_F(OverlayKeysTest, F1OverTheHelpHidesItAndEscapeThenReachesTheScreen) {
    kPlaces[2].open();
    app.helpVisible = true;
    OnSpecialKey(SpecialF1, 0, 0);
    EXPECT_FALSE(app.helpVisible);
    Press(kEscape);
    EXPECT_TRUE(app.testFinished) << "Escape ends the test once the help is away";
}

TEST_F(OverlayKeysTest, AClickAnywhereOnTheHelpOrTheAboutBoxOnlyClosesIt) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.what);
        SetUp();
        place.open();
        app.helpVisible = true;
        const auto before = Beneath();
        ClickAt(320.0f, 300.0f);  // the middle of the help, over option 1 of a test
        EXPECT_EQ(Beneath(), before);
        EXPECT_FALSE(app.helpVisible);
    }
    SetUp();
    app.screen = ScreenMenu;
    app.aboutVisible = true;
    app.helpVisible = true;
    ClickAt(320.0f, 240.0f);
    EXPECT_FALSE(app.aboutVisible);
    EXPECT_TRUE(app.helpVisible) << "the click closed the about box over it, and only that";
    EXPECT_TRUE(exits.empty());
}

// The about box closes on any key, and that key does nothing else; with the help under it,
// Escape closes the about box first.
TEST_F(OverlayKeysTest, AnyKeyClosesTheAboutBoxAndDoesNothingElse) {
    for (const Pressed& key : kKeys) {
        SCOPED_TRACE(key.name);
        SetUp();
        app.screen = ScreenMenu;
        app.menuItem = 3;
        app.menuRollAngle = -90.0f;
        Press({"Enter", false, kKeyEnter});
        ASSERT_TRUE(app.aboutVisible);
        const auto before = Beneath();
        Press(key);
        EXPECT_FALSE(app.aboutVisible);
        EXPECT_EQ(Beneath(), before);
    }
    app.aboutVisible = true;
    app.helpVisible = true;
    Press(kEscape);
    EXPECT_FALSE(app.aboutVisible);
    EXPECT_TRUE(app.helpVisible);
    Press(kEscape);
    EXPECT_FALSE(app.helpVisible);
    EXPECT_TRUE(exits.empty());
    Press(kEscape);
    EXPECT_EQ(exits, std::vector<int>{1}) << "Escape on the bare menu ends the program";
}

}  // namespace
