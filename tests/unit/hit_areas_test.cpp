// The screens' hit areas as data: which keys a click at a point of the overlay sends on the
// menu, the lesson list and page, and the test, as the state stands; and clicks carried out by
// the screens' own key procedures.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/dispatch.h"
#include "app/init_state.h"
#include "common/question_records.h"
#include "common/temp_folder.h"
#include "journal/journal.h"
#include "lessons/lesson_layout.h"
#include "lessons/lesson_state.h"
#include "menu/menu.h"
#include "menu/menu_ring.h"
#include "platform/keys.h"
#include "platform/process_end.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_review.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_screen.h"
#include "state/app_state.h"
#include "unit/test_screen_state.h"
#include "viewer/viewer_buttons.h"
#include "viewer/viewer_hits.h"

namespace {

constexpr int kQ = 'q';

struct ClickRow {
    const char* what;
    float x, y;
    std::vector<int> keys;
};

void ExpectKeys(const HitTable& table, const ClickRow& row) {
    SCOPED_TRACE(testing::Message() << row.what << " at " << row.x << ", " << row.y);
    EXPECT_EQ(KeysAt(table, row.x, row.y), row.keys);
}

class HitAreasTest : public testing::Test {
protected:
    void SetUp() override {
        app = AppState{};
        InitState();
        lesson = LessonState{};
        testFileFault.Clear();
        testReview = TestReview{};
        journal.naming = false;
        testSettings.draw = kFixedTest;
        endProcessInterceptor = [](int) {};
    }
    void TearDown() override {
        endProcessInterceptor = nullptr;
        testSettings = TestSettings{};
    }
};

// The panel in front covers about 368 x 74 units at the centre, its neighbours show above and
// below it tilted, and a panel a quarter turn away shows only its edge: nothing to click.
TEST_F(HitAreasTest, MenuPanelsAreWhereThePerspectiveShowsThem) {
    const OverlayRect front = MenuPanelRect(1, 0.0f);
    EXPECT_NEAR(front.left + front.width / 2.0, 320.0, 1.0);
    EXPECT_NEAR(front.top + front.height / 2.0, 240.0, 1.0);
    EXPECT_NEAR(front.width, 368, 2);
    EXPECT_NEAR(front.height, 74, 2);

    const OverlayRect below = MenuPanelRect(2, 0.0f);
    const OverlayRect above = MenuPanelRect(8, 0.0f);
    EXPECT_GT(below.top, front.top + front.height) << "panel 2 sits below panel 1";
    EXPECT_LT(above.top + above.height, front.top) << "panel 8 sits above it";
    EXPECT_NEAR(above.top + above.height, 480 - below.top, 1.0) << "the two mirror each other";
    EXPECT_LT(below.width, front.width) << "farther from the eye";
    EXPECT_EQ(MenuPanelRect(3, 0.0f).width, 0);
    EXPECT_EQ(MenuPanelRect(5, 0.0f).width, 0) << "the far side of the ring";
}

// On a 16:9 screen the ring keeps its true shape while the overlay stretches: the front panel
// is 368 x 9/16 x 4/3 = 276 units wide, as high as on 4:3, still at the centre.
TEST_F(HitAreasTest, MenuPanelsFollowTheWindowsShape) {
    const OverlayRect wide = MenuPanelRect(1, 0.0f, 16.0 / 9.0);
    EXPECT_NEAR(wide.width, 276, 2);
    EXPECT_NEAR(wide.height, 74, 2);
    EXPECT_NEAR(wide.left + wide.width / 2.0, 320.0, 1.0);
}

TEST_F(HitAreasTest, MenuPanelsOpenTheirItemOrRollTheRingToIt) {
    const ClickRow atItemOne[] = {
        {"the front panel", 320.0f, 240.0f, {kKeyEnter}},
        {"the front panel's left end", 140.0f, 220.0f, {kKeyEnter}},
        {"the panel below", 320.0f, 370.0f, {kKeyDown}},
        {"the filler above", 320.0f, 110.0f, {}},
        {"beside the ring", 20.0f, 240.0f, {}},
    };
    for (const ClickRow& row : atItemOne) ExpectKeys(MenuHitAreas(), row);

    app.menuItem = 3;
    app.menuRollAngle = -90.0f;
    const ClickRow atItemThree[] = {
        {"the front panel", 320.0f, 240.0f, {kKeyEnter}},
        {"the panel above", 320.0f, 110.0f, {kKeyUp}},
        {"the panel below", 320.0f, 370.0f, {kKeyDown}},
    };
    for (const ClickRow& row : atItemThree) ExpectKeys(MenuHitAreas(), row);

    // Ten degrees into a roll from item 1 down: item 2, where the ring is going, opens; item 1
    // rolls it back.
    app.menuItem = 1;
    app.menuRollAngle = -10.0f;
    app.menuRollStep = -10.0f;
    app.menuRollingDown = true;
    const HitTable rolling = MenuHitAreas();
    const OverlayRect one = MenuPanelRect(1, -10.0f);
    const OverlayRect two = MenuPanelRect(2, -10.0f);
    ExpectKeys(rolling, {"the panel left", one.left + one.width / 2.0f, one.top + one.height / 2.0f, {kKeyUp}});
    ExpectKeys(rolling, {"the panel ahead", two.left + two.width / 2.0f, two.top + two.height - 1.0f, {kKeyEnter}});

    app.screen = ScreenMenu;
    app.aboutVisible = true;
    ExpectKeys(ScreenHitAreas(), {"anywhere over the about box", 5.0f, 470.0f, {kKeyEscape}});
}

// The menu driven by clicks alone: the panel below rolls the ring, the front panel then opens
// the solids of revolution.
TEST_F(HitAreasTest, ClicksRollTheMenuAndOpenASection) {
    app.screen = ScreenMenu;
    ClickAt(320.0f, 370.0f);
    for (int i = 0; i < 100 && (app.menuRollingDown || app.menuRollStep != 0.0f); ++i) AnimateMenu();
    ASSERT_EQ(app.menuItem, 2);
    ClickAt(320.0f, 240.0f);
    EXPECT_EQ(app.screen, ScreenLessons);
    EXPECT_EQ(app.section, 2);
}

TEST_F(HitAreasTest, LessonLinesOpenTheirLessonAndTheTestPictureStartsTheTest) {
    app.section = 2;
    app.lessonCount = 3;
    const float line1 = ListLineRect(1).top + 10.0f, line3 = ListLineRect(3).top + 10.0f;
    const ClickRow fromTheFirst[] = {
        {"the selected lesson", 300.0f, line1, {kKeyEnter}},
        {"the third lesson", 600.0f, line3, {kKeyDown, kKeyDown, kKeyEnter}},
        {"the third lesson's baseline", 300.0f, static_cast<float>(kListFirstBaseline + 2 * kListLineStep), {kKeyDown, kKeyDown, kKeyEnter}},
        {"below the last lesson", 300.0f, ListLineRect(4).top + 10.0f, {}},
        {"the section's title", 300.0f, 145.0f, {}},
        {"the test's picture", 540.0f, 70.0f, {kQ}},
    };
    for (const ClickRow& row : fromTheFirst) ExpectKeys(LessonHitAreas(), row);
    app.lessonIndex = 3;
    ExpectKeys(LessonHitAreas(), {"the first from the third", 300.0f, line1, {kKeyUp, kKeyUp, kKeyEnter}});
}

// The arrows turn the page; the solid's picture opens the model where the lesson has one; an
// exercise's closed field opens; the open field lets nothing else be clicked (a click on the
// picture would type the space of its key into the answer).
TEST_F(HitAreasTest, PageArrowsTurnThePageAndTheFieldOpens) {
    app.lessonOpen = true;
    app.section = 2;
    app.lessonIndex = 1;
    lesson.lessonPage = 1;
    lesson.lessonPageCount = 8;
    const ClickRow theory[] = {
        {"the left arrow", 35.0f, 315.0f, {kKeyLeft}},
        {"the right arrow", 200.0f, 315.0f, {kKeyRight}},
        {"between the arrows", 110.0f, 315.0f, {}},
        {"the solid's picture", 100.0f, 410.0f, {kKeySpace}},
        {"the field's place on a theory page", 400.0f, 250.0f, {}},
    };
    for (const ClickRow& row : theory) ExpectKeys(LessonHitAreas(), row);

    app.section = 1;
    ExpectKeys(LessonHitAreas(), {"the first lesson has no solid", 100.0f, 410.0f, {}});

    lesson.lessonPage = 5;
    lesson.lessonPageCount = 7;
    ExpectKeys(LessonHitAreas(), {"the closed field", 400.0f, 250.0f, {kKeyEnter}});
    lesson.exerciseTyping = true;
    for (const ClickRow& row : {ClickRow{"the open field", 400.0f, 250.0f, {}},
                                ClickRow{"an arrow while typing", 200.0f, 315.0f, {}}})
        ExpectKeys(LessonHitAreas(), row);
    lesson.exerciseTyping = false;
    lesson.exerciseVerdict = VerdictRight;
    ExpectKeys(LessonHitAreas(), {"the field of a solved exercise", 400.0f, 250.0f, {}});
}

// A click on an option picks it (its digit), a click on the option picked answers, and so does
// «Ответить»; the first option, highlighted from the start, takes two clicks as every other
// does. On the results only the two buttons are clicked; an unreadable test file offers nothing.
TEST_F(HitAreasTest, TestOptionsArePickedThenAnsweredAndOnlyTheResultsButtonsClose) {
    const auto band = [](int option) { return OptionBandRect(option).top + 15.0f; };
    const float answerX = kAnswerButton.left + 10.0f, answerY = kAnswerButton.top + 15.0f;
    const ClickRow fromTheStart[] = {
        {"the first option, highlighted but not picked", 320.0f, band(1), {'1'}},
        {"the fourth option", 10.0f, band(4), {'4'}},
        {"the last option's bottom edge", 630.0f, OptionBandRect(5).top + 29.9f, {'5'}},
        {"below the last option, left of the button", 320.0f, OptionBandRect(5).top + 30.0f, {}},
        {"«Ответить»", answerX, answerY, {kKeyEnter}},
        {"the question", 320.0f, 120.0f, {}},
    };
    for (const ClickRow& row : fromTheStart) ExpectKeys(TestHitAreas(), row);
    app.selectedOption = 5;
    app.optionPicked = true;
    ExpectKeys(TestHitAreas(), {"the first when the last is picked", 320.0f, band(1), {'1'}});
    ExpectKeys(TestHitAreas(), {"the last, picked", 320.0f, band(5), {kKeyEnter}});

    app.testFinished = true;
    const OverlayRect exit = kResultsExitButton, review = kResultsReviewButton;
    const ClickRow results[] = {
        {"«Выход»", exit.left + 5.0f, exit.top + 12.0f, {kKeyEscape}},
        {"«F2 — разбор теста»", review.left + review.width - 5.0f, review.top + 12.0f, {kKeyF2}},
        {"the window's middle", 320.0f, 240.0f, {}},
        {"between the buttons", exit.left + exit.width + 3.0f, exit.top + 12.0f, {}},
        {"beside the window, where option 5 was", 10.0f, band(5), {}},
        {"where «Ответить» was", answerX, answerY, {}},
    };
    for (const ClickRow& row : results) ExpectKeys(TestHitAreas(), row);

    app.testFinished = false;
    journal.naming = true;
    ExpectKeys(TestHitAreas(), {"an option's place while the name is typed", 320.0f, band(1), {}});
    journal.naming = false;
    testFileFault.Assign("geometry\\test_2.VLM");
    ExpectKeys(TestHitAreas(), {"an option's place, no file", 320.0f, band(1), {}});
    ExpectKeys(TestHitAreas(), {"«Ответить»'s place, no file", answerX, answerY, {}});
}

// A test answered by the mouse alone: one click on any option, the first one included, answers
// nothing; a second click on it, or «Ответить», answers it. On the results a click beside the
// buttons keeps them, the review's button opens the review and «Выход» goes back to the list.
TEST_F(HitAreasTest, ATestByTheMouseAnswersNoOptionWithOneClick) {
    TempFolder folder;
    const WorkingDirectory inFolder(folder.Path());
    folder.Write("geometry/test_1.VLM", Records(10));
    FixRunSeeds(1);
    app.menuItem = 1;
    StartTestRun();
    const auto click = [](int option) { ClickAt(320.0f, OptionBandRect(option).top + 15.0f); };
    for (int option : {1, 3}) {
        SCOPED_TRACE(option);
        const int given = app.answersGiven;
        click(option);
        EXPECT_EQ(app.answersGiven, given) << "one click answers nothing";
        EXPECT_EQ(app.selectedOption, option);
        click(option);
        EXPECT_EQ(app.answersGiven, given + 1) << "the second answers";
        EXPECT_EQ(testRun.asked[static_cast<std::size_t>(given + 1)].chosen, option);
    }
    click(2);
    click(4);
    EXPECT_EQ(app.answersGiven, 2) << "a click on another option moves the pick";
    ClickAt(kAnswerButton.left + 10.0f, kAnswerButton.top + 15.0f);
    EXPECT_EQ(app.answersGiven, 3);
    EXPECT_EQ(testRun.asked[3].chosen, 4) << "«Ответить» answers the option picked";
    DispatchKeyboard('2', 0);
    click(2);
    EXPECT_EQ(testRun.asked[4].chosen, 2) << "its digit picks an option as a click does";

    while (!app.testFinished) DispatchKeyboard(kKeyEnter, 0);
    ClickAt(320.0f, 240.0f);
    ClickAt(10.0f, 10.0f);
    EXPECT_TRUE(app.testFinished);
    EXPECT_EQ(app.screen, ScreenTest) << "a click beside the buttons keeps the results";
    ClickAt(kResultsReviewButton.left + 20.0f, kResultsReviewButton.top + 12.0f);
    EXPECT_TRUE(testReview.shown);
    ClickAt(320.0f, 240.0f);
    EXPECT_FALSE(testReview.shown) << "a click on the review goes back to the results";
    ClickAt(kResultsExitButton.left + 20.0f, kResultsExitButton.top + 12.0f);
    EXPECT_EQ(app.screen, ScreenLessons);
}

// A button switches its option: the focus moves to it, as Left or Right would, and Enter
// switches it; the strip around the buttons is the strip's, not the solid's.
TEST_F(HitAreasTest, ViewerButtonsSwitchTheirOptions) {
    const auto middle = [](int button) {
        const OverlayRect& r = ViewerButtonRect(button);
        return std::pair<float, float>(r.left + r.width / 2.0f, r.top + r.height / 2.0f);
    };
    const auto keysOn = [&](int button) { return KeysAt(ViewerHitAreas(), middle(button).first, middle(button).second); };
    app.viewerOption = 1;
    EXPECT_EQ(keysOn(1), (std::vector<int>{kKeyEnter}));
    EXPECT_EQ(keysOn(6), (std::vector<int>{kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyEnter}));
    app.viewerOption = 4;
    EXPECT_EQ(keysOn(2), (std::vector<int>{kKeyLeft, kKeyLeft, kKeyEnter}));
    EXPECT_TRUE(KeysAt(ViewerHitAreas(), 50.0f, 460.0f).empty()) << "the corner mark's end of the strip";
    EXPECT_TRUE(PressOnViewerStrip(50.0, 460.0));
    EXPECT_TRUE(PressOnViewerStrip(middle(3).first, middle(3).second));
    EXPECT_FALSE(PressOnViewerStrip(320.0, 444.9)) << "the grey area above it is the solid's";

    // Through the viewer's own keys: the wire frame's button, then the plane's.
    app.screen = ScreenViewer;
    app.viewerOption = 1;
    app.viewerToggle = {{true, false, false, false}};
    ClickAt(middle(2).first, middle(2).second);
    EXPECT_EQ(app.viewerOption, 2);
    EXPECT_EQ(app.viewerToggle, (OneBased<bool, 4>{{false, true, false, false}}));
    ClickAt(middle(kPlaneButton).first, middle(kPlaneButton).second);
    EXPECT_EQ(app.viewerOption, kPlaneButton);
    EXPECT_TRUE(app.viewerPlaneOn);
    EXPECT_EQ(app.screen, ScreenViewer);
}

}  // namespace
