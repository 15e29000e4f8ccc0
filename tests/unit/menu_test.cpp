// The main menu as data: the roll run to rest after sequences of keys, the items' Enter, the
// about box and the way out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/init_state.h"
#include "menu/menu.h"
#include "platform/keys.h"
#include "platform/process_end.h"
#include "state/app_state.h"

namespace {

// Lives at namespace scope so that the interceptor set in SetUp can reach it without a capture;
// SetUp empties it.
std::vector<int> exits;

// The angle at which panel `item` faces the viewer, within (-360, 360).
float RestAngle(int item) { return -(item - 1) * 45.0f; }

// A press still waiting in the queue counts as movement, so RunToRest does not stop in the gap
// between two rolls.
bool AtRest() {
    return !app.menuRollingUp && !app.menuRollingDown && app.menuRollStep == 0.0f && app.menuQueueLength == 0;
}

// Idle calls until the roll stops; false when it never does.
bool RunToRest() {
    // One roll needs 46 calls, so even three in a row end after about 138; 1000 only bounds a roll
    // that never settles.
    for (int i = 0; i < 1000; ++i) {
        AnimateMenu();
        if (AtRest()) return true;
    }
    return false;
}

// The app state and the interceptor are global, so SetUp rebuilds the state from nothing and
// TearDown takes the interceptor away before other tests run. Tests with a table call SetUp
// themselves for each row, because the framework runs it once per test, not once per row.
class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        app = AppState{};
        InitState();
        app.screen = ScreenMenu;
        exits.clear();
        endProcessInterceptor = [](int status) { exits.push_back(status); };
    }
    void TearDown() override { endProcessInterceptor = nullptr; }

    // Item and angle have to be set together: a roll moves the ring relative to where it stands,
    // so a mismatched pair would never come to rest on RestAngle. Item 3, for example, needs -90.
    // Call it after SetUp, which resets both.
    static void StartAt(int item) {
        app.menuItem = static_cast<std::uint8_t>(item);
        app.menuRollAngle = RestAngle(item);
    }
};

// A script of the pupil's hands: U and D press the arrows, a number lets that many idle calls
// pass, E presses Enter; a space, one idle call.
void Play(const std::string& script) {
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == 'U') MenuKey(kKeyUp);
        else if (c == 'D') MenuKey(kKeyDown);
        else if (c == 'E') MenuKey(kKeyEnter);
        else if (c == ' ') AnimateMenu();
        else if (c >= '0' && c <= '9') {
            std::size_t end = i;
            while (end < script.size() && script[end] >= '0' && script[end] <= '9') ++end;
            for (int n = std::stoi(script.substr(i, end - i)); n > 0; --n) AnimateMenu();
            // Stops on the last digit because the loop's own increment steps past it: in "D10U"
            // the number begins at index 1, end is 3, i becomes 2, and the next character read is
            // the U.
            i = end - 1;
        }
    }
}

struct RollRow {
    const char* name;
    int startItem;
    const char* script;
    int restItem;
};

// The numbers in the scripts are chosen around the 46 calls of a roll. "D50D50D" lets each roll
// finish before the next press, while "D10D" presses during one. In "U5D5D5D" from item 2 the up
// leads to 1 and two kept downs lead to 3; a third one kept would end on 4. With "D46D" from item
// 3 the roll has just finished, so the second down meets the last item.
TEST_F(MenuTest, RollsEndOnTheRightItemWithTheRingFacingIt) {
    const RollRow rows[] = {
        {"down from the first item", 1, "D", 2},
        {"down three times, one roll after the other", 1, "D50D50D", 4},
        {"up from the last item", 4, "U", 3},
        {"up on the first item does nothing", 1, "U", 1},
        {"down on the last item does nothing", 4, "D", 4},
        {"up then down during one roll, from item 2", 2, "U10D", 2},
        {"up then down during one roll, from item 3", 3, "U10D", 3},
        {"down then up during one roll, from item 2", 2, "D10U", 2},
        {"down then up during one roll, from item 3", 3, "D10U", 3},
        {"a second down during a roll is kept", 1, "D10D", 3},
        {"two downs kept, rolled one after the other", 1, "D10D10D", 4},
        {"a third press kept is one too many", 2, "U5D5D5D", 3},
        {"downs pressed before the first idle call", 1, "DD", 3},
        {"a kept down beyond the last item is dropped", 3, "D10D10U", 3},
        {"a down kept after an up dropped at the first item", 1, "UD", 2},
        {"down on item 3 held over item 4's end", 3, "D46D", 4},
    };
    for (const RollRow& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        StartAt(row.startItem);
        Play(row.script);
        ASSERT_TRUE(RunToRest());
        EXPECT_EQ(app.menuItem, row.restItem);
        EXPECT_FLOAT_EQ(app.menuRollAngle, RestAngle(row.restItem));
    }
}

// One degree an idle call; the highlight moves on the 46th call, the one that finds 45.
TEST_F(MenuTest, ARollTakesFortyFiveDegreesAndMovesTheItemAfterThem) {
    MenuKey(kKeyDown);
    Play("45");
    // After 45 calls the ring already faces item 2 while the item is still 1; angle and item agree
    // again only after the next call.
    EXPECT_EQ(app.menuItem, 1);
    EXPECT_FLOAT_EQ(app.menuRollAngle, -45.0f);
    AnimateMenu();
    EXPECT_EQ(app.menuItem, 2);
    EXPECT_TRUE(AtRest());
}

TEST_F(MenuTest, UpOnTheFirstItemNeverMovesTheRing) {
    MenuKey(kKeyUp);
    AnimateMenu();
    EXPECT_FLOAT_EQ(app.menuRollAngle, 0.0f);
    EXPECT_FALSE(app.menuRollingUp);
}

// Enter in the middle of a roll opens the item the ring is rolling to, the kept rolls
// counted, and the ring stands at rest there: back on the menu it rolls no further.
TEST_F(MenuTest, EnterDuringARollOpensTheItemTheRingRollsTo) {
    const struct Row {
        const char* name;
        int startItem;
        const char* script;
        Screen screen;
        int section;
        bool about;
    } rows[] = {
        {"down from the first", 1, "D10E", ScreenLessons, 2, false},
        {"down before an idle call", 1, "DE", ScreenLessons, 2, false},
        {"up from the second", 2, "U44E", ScreenLessons, 1, false},
        {"down with a down kept", 1, "D10DE", ScreenMenu, 1, true},
        {"down and back up kept", 1, "D30UE", ScreenLessons, 1, false},
        {"up on the first, dropped", 1, "UE", ScreenLessons, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        StartAt(row.startItem);
        Play(row.script);
        EXPECT_EQ(app.screen, row.screen);
        EXPECT_EQ(app.aboutVisible, row.about);
        // The section is compared only where a lesson list opens; in the about box row its value
        // is just a filler.
        if (row.screen == ScreenLessons) {
            EXPECT_EQ(app.section, row.section);
        }
        EXPECT_TRUE(AtRest());
        // Items 1 and 2 open the sections of the same number, so the section doubles as the
        // expected item; the about box is item 3.
        const int item = row.about ? 3 : row.section;
        EXPECT_EQ(app.menuItem, item);
        EXPECT_FLOAT_EQ(app.menuRollAngle, RestAngle(item));
        app.screen = ScreenMenu;
        app.aboutVisible = false;
        // Two kept rolls would take 92 calls, so 100 are enough to expose one that Enter failed to
        // clear.
        Play("100");
        EXPECT_EQ(app.menuItem, item) << "nothing kept to roll afterwards";
    }
}

// The roll fields are set directly because items 1 to 4 rest between 0 and -135, far from a full
// turn. One call adds or takes one degree, so 359 reaches 360 and -359 reaches -360, and both must
// read 0. Item 2 has a neighbour on either side, so a roll is possible both ways.
TEST_F(MenuTest, TheAngleGoesBackToZeroAtAFullTurn) {
    struct Row {
        float angle;
        bool up;
    } rows[] = {{359.0f, true}, {-359.0f, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        app.menuItem = 2;
        app.menuRollAngle = row.angle;
        app.menuRollStep = 0.0f;
        app.menuRollingUp = row.up;
        app.menuRollingDown = !row.up;
        AnimateMenu();
        EXPECT_FLOAT_EQ(app.menuRollAngle, 0.0f);
    }
}

// For items 3 and 4 the section and lesson count are those SetUp leaves, which shows that Enter
// there does not touch them.
struct EnterRow {
    int item;
    Screen screen;
    int section, lessonCount;
    bool about;
    std::vector<int> exits;
};

TEST_F(MenuTest, EnterOpensASectionShowsTheAboutBoxOrEndsTheProgram) {
    const EnterRow rows[] = {
        {1, ScreenLessons, 1, 5, false, {}},
        {2, ScreenLessons, 2, 3, false, {}},
        {3, ScreenMenu, 1, 5, true, {}},
        {4, ScreenMenu, 1, 5, false, {1}},
    };
    for (const EnterRow& row : rows) {
        SCOPED_TRACE(row.item);
        SetUp();
        // Set after SetUp, which would wipe it, and before Enter, so that a selection reset by
        // opening a section would be noticed.
        app.lessonIndex = 2;
        StartAt(row.item);
        MenuKey(kKeyEnter);
        EXPECT_EQ(app.screen, row.screen);
        EXPECT_EQ(app.section, row.section);
        EXPECT_EQ(app.lessonCount, row.lessonCount);
        EXPECT_EQ(app.aboutVisible, row.about);
        EXPECT_EQ(exits, row.exits);
        EXPECT_EQ(app.lessonIndex, 2) << "the lesson list keeps its own selection";
    }
}

// Section 2 goes first so that the count has to return from 3 to 5; opening section 1 straight
// away would prove nothing, as 5 is already the starting count.
TEST_F(MenuTest, SectionsSetTheirLessonCountEachTime) {
    StartAt(2);
    MenuKey(kKeyEnter);
    EXPECT_EQ(app.lessonCount, 3);
    app.screen = ScreenMenu;
    StartAt(1);
    MenuKey(kKeyEnter);
    EXPECT_EQ(app.section, 1);
    EXPECT_EQ(app.lessonCount, 5);
}

TEST_F(MenuTest, F1OverTheAboutBoxClosesItAndTogglesTheHelp) {
    StartAt(3);
    MenuKey(kKeyEnter);
    // Goes through the program's special key handler instead of MenuKey, since the one press must
    // both close the box and show the help.
    OnSpecialKey(SpecialF1, 0, 0);
    EXPECT_FALSE(app.aboutVisible);
    EXPECT_TRUE(app.helpVisible);
}

}  // namespace
