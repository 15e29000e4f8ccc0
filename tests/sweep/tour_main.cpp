// One scripted tour through every screen of the program, in this process under an X server of
// its own, for the memory checker: tests/valgrind/valgrind_tour.sh. Run from the data folder.
#include <gtest/gtest.h>

#include "common/program.h"
#include "menu/menu.h"
#include "platform/keys.h"
#include "platform/process_end.h"
#include "state/app_state.h"
#include "sweep/sweep_fixture.h"

namespace {

int exits = 0;

TEST(Tour, EveryScreenAndTheWayOut) {
    UseOwnXServer();
    StartProgram();
    TourEveryScreen();
    endProcessInterceptor = [](int) { ++exits; };
    Press(kKeyEscape);  // on the menu: the way out
    EXPECT_EQ(exits, 1);
}

}  // namespace
