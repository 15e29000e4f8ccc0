// The way out of the program: Escape on the main menu takes the exit path with status 1;
// on the intro the same key only shows the menu.
#include <gtest/gtest.h>

#include <vector>

#include "app/dispatch.h"
#include "menu/menu.h"
#include "platform/keys.h"
#include "platform/process_end.h"
#include "state/app_state.h"

namespace {

std::vector<int> exits;

class ExitPathTest : public testing::Test {
protected:
    void SetUp() override {
        app = AppState{};
        app.screen = ScreenIntro;
        app.menuItem = 1;
        exits.clear();
        endProcessInterceptor = [](int status) { exits.push_back(status); };
    }
    void TearDown() override { endProcessInterceptor = nullptr; }
};

TEST_F(ExitPathTest, EscapeOnTheIntroShowsTheMenuAndTheNextEndsTheProgram) {
    OnKeyboard(kKeyEscape, 0, 0);
    EXPECT_EQ(app.screen, ScreenMenu);
    EXPECT_TRUE(exits.empty());
    OnKeyboard(kKeyEscape, 0, 0);
    EXPECT_EQ(exits, std::vector<int>{1});
}

}  // namespace
