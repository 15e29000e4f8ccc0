// The initial application state: what InitState sets, in which order it builds the fonts,
// and what it must leave alone.
#include <gtest/gtest.h>

#include "app/init_state.h"
#include "render/program_fonts.h"
#include "state/app_state.h"
#include "unit/screen_spies.h"

namespace {

// The state and the record of spied calls are globals shared by the tests, so both are renewed
// before each one. spyFontScreen is not among them: the test that changes it puts it back itself.
class InitStateTest : public testing::Test {
protected:
    void SetUp() override {
        // Brings back the static initial values, which matter because InitState does not set every
        // field.
        app = AppState{};
        spyCalls.clear();
    }
};

// The expected values come from two places. The eight fields that the last test shows InitState
// leaving alone, such as lessonCount with its 5, hold what AppState itself starts with; a change
// to those defaults fails here too.
TEST_F(InitStateTest, SetsEveryFieldOfTheInitialTable) {
    InitState();
    EXPECT_EQ(app.screen, ScreenIntro);
    EXPECT_EQ(app.menuItem, 1);
    EXPECT_FALSE(app.menuRollingUp);
    EXPECT_FALSE(app.menuRollingDown);
    EXPECT_EQ(app.menuRollStep, 0.0f);
    EXPECT_EQ(app.menuRollAngle, 0.0f);
    EXPECT_EQ(app.introFade, 0.0f);
    EXPECT_FALSE(app.helpVisible);
    EXPECT_FALSE(app.aboutVisible);
    EXPECT_EQ(app.section, 1);
    EXPECT_EQ(app.lessonCount, 5);
    EXPECT_EQ(app.lessonIndex, 1);
    EXPECT_FALSE(app.lessonOpen);
    EXPECT_FALSE(app.caretVisible);
    EXPECT_EQ(app.viewerOption, 1);
    // The outer parentheses keep the commas of the template arguments and the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(app.viewerToggle, (OneBased<bool, 4>{{true, false, false, false}}));
    EXPECT_EQ(app.viewerMouseX, 320.0f);
    EXPECT_EQ(app.viewerMouseY, 240.0f);
    EXPECT_FALSE(app.viewerMouseCaptured);
    EXPECT_EQ(app.viewerFigure, 1);
    EXPECT_EQ(app.questionNumber, 1);
    EXPECT_EQ(app.correctCount, 0);
    EXPECT_EQ(app.selectedOption, 1);
    EXPECT_FALSE(app.testFinished);
}

// The titles are Windows-1251 bytes, as the fonts render them.
TEST_F(InitStateTest, FillsTheTopicTitlesInWindows1251) {
    InitState();
    // Column is the section and row the lesson within it; row 0 holds the section's own title. The
    // second section has three lessons, so its rows 4 and 5 must be empty.
    struct Row {
        int row, column;
        std::string_view bytes;
    };
    const Row rows[] = {
        {0, 1, "\xCC\xED\xEE\xE3\xEE\xE3\xF0\xE0\xED\xED\xE8\xEA\xE8"},  // Многогранники
        {0, 2, "\xD2\xE5\xEB\xE0 \xE2\xF0\xE0\xF9\xE5\xED\xE8\xFF"},  // Тела вращения
        {1, 2, "1. \xD6\xE8\xEB\xE8\xED\xE4\xF0"},                        // 1. Цилиндр
        {3, 1, "3. \xCF\xF0\xE8\xE7\xEC\xE0. \xCF\xE0\xF0\xE0\xEB\xEB\xE5\xEB\xE5\xEF"
               "\xE8\xEF\xE5\xE4. \xCA\xF3\xE1"},                         // 3. Призма. Параллелепипед. Куб
        {3, 2, "3. \xD8\xE0\xF0"},                                        // 3. Шар
        {5, 1, "5. \xCF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xE9 \xEC\xED\xEE\xE3\xEE\xE3"
               "\xF0\xE0\xED\xED\xE8\xEA"},                               // 5. Правильный многогранник
        {4, 2, ""},
        {5, 2, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(app.topicTitles[r.row][r.column].View(), r.bytes) << r.row << "," << r.column;
    // One byte per letter in Windows-1251 makes the size the number of characters; in UTF-8 each
    // Cyrillic letter would take two bytes and the count would be higher.
    EXPECT_EQ(app.topicTitles[2][1].View().size(), 35u);
    EXPECT_EQ(app.topicTitles[4][1].View().substr(0, 3), "4. ");
    EXPECT_EQ(app.topicTitles[2][2].View().substr(0, 3), "2. ");
}

TEST_F(InitStateTest, BuildsTheSixFontsInOrderIntoTheirFields) {
    InitState();
    // Exactly six calls also means that nothing was freed on the first build. ASSERT stops the
    // test here, before the loop could index past the end of a shorter record.
    ASSERT_EQ(spyCalls.size(), 6u);
    struct Font {
        int size;
        std::string_view face;
        int weight;
        // A pointer to member lets each row name the field its font must land in, read below
        // through app.*field.
        FontHandle AppState::*field;
    };
    const Font fonts[] = {
        {18, "Courier New", 700, &AppState::fontCourier18},
        {12, "Symbol", 400, &AppState::fontSymbol12},
        {18, "Symbol", 400, &AppState::fontSymbol18},
        {50, "Arial", 700, &AppState::fontArial50},
        {30, "Arial", 700, &AppState::fontArial30},
        {18, "Times New Roman", 700, &AppState::fontTimes18},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(fonts[i].face);
        EXPECT_EQ(spyCalls[i].procedure, "CreateBitmapFont");
        EXPECT_EQ(spyCalls[i].key, fonts[i].size);
        EXPECT_EQ(spyCalls[i].faceName, fonts[i].face);
        EXPECT_EQ(spyCalls[i].weight, fonts[i].weight);
        // The handles tell the builds apart: the third font, Symbol 18, must be 3000 in
        // fontSymbol18, so two fonts stored in each other's fields fail even where face or size
        // agree.
        EXPECT_EQ(app.*fonts[i].field, 1000 * (i + 1));  // the handle of the i-th build
    }
}

// A window of another size gets every font anew, each freed before it is made again; the same
// size again, or none (a window not yet mapped), changes nothing.
TEST_F(InitStateTest, FitFontsRemakesThemOnlyForAnotherSize) {
    // Set before InitState and equal to the first size passed to FitFonts below, so that call has
    // nothing to remake.
    spyFontScreen = {1024, 768};
    InitState();
    const FontHandle before = app.fontTimes18;
    // Drops the six builds of InitState, so that the record holds only what FitFonts does.
    spyCalls.clear();
    FitFonts(1024, 768);
    FitFonts(0, 0);
    EXPECT_TRUE(spyCalls.empty());

    FitFonts(768, 576);
    // Six deletions, then six creations: all the old fonts go before the first new one is made,
    // which the two loops check as calls 0 to 5 and 6 to 11.
    ASSERT_EQ(spyCalls.size(), 12u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(spyCalls[i].procedure, "DeleteBitmapFont");
    // For a deletion the spy's key is the handle, not a size as for a creation. Times is built
    // last, so its old handle is expected in the last deletion.
    EXPECT_EQ(spyCalls[5].key, static_cast<int>(before)) << "the old Times font freed";
    for (std::size_t i = 6; i < 12; ++i) EXPECT_EQ(spyCalls[i].procedure, "CreateBitmapFont");
    EXPECT_EQ(spyFontScreen, (FontPixels{768, 576})) << "made for the window's size";
    EXPECT_NE(app.fontTimes18, before);
    // The fixture does not reset this global, so the size is put back for the tests that follow.
    spyFontScreen = {1024, 768};
}

// These fields keep their static initial values: InitState must not reset them.
TEST_F(InitStateTest, LeavesTheStaticFieldsAlone) {
    // Each value differs from the one the first test expects after a fresh start, for example
    // lessonCount 3 against 5, so a reset of any of these fields would show. With equal values the
    // test would pass even if InitState wrote them.
    app.aboutVisible = true;
    app.menuRollStep = 12.0f;
    app.menuRollAngle = -90.0f;
    app.section = 2;
    app.lessonCount = 3;
    app.lessonIndex = 2;
    app.lessonOpen = true;
    app.caretVisible = true;
    InitState();
    EXPECT_TRUE(app.aboutVisible);
    EXPECT_EQ(app.menuRollStep, 12.0f);
    EXPECT_EQ(app.menuRollAngle, -90.0f);
    EXPECT_EQ(app.section, 2);
    EXPECT_EQ(app.lessonCount, 3);
    EXPECT_EQ(app.lessonIndex, 2);
    EXPECT_TRUE(app.lessonOpen);
    EXPECT_TRUE(app.caretVisible);
}

}  // namespace
