// One scripted tour through every screen of the program, in this process under an X server of
// its own, for the memory checker: tools/valgrind_tour.sh. Run from the data folder.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <chrono>

#include "app/app_state.h"
#include "app/startup.h"
#include "menu/menu.h"
#include "platform/keys.h"
#include "sweep/sweep_fixture.h"

namespace {

int exits = 0;

TEST(Tour, EveryScreenAndTheWayOut) {
    UseOwnXServer();
    static char name[] = "vellomir";
    static char* argv[] = {name, nullptr};
    Startup(1, argv);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (glutGet(GLUT_WINDOW_WIDTH) != glutGet(GLUT_SCREEN_WIDTH) && std::chrono::steady_clock::now() < deadline)
        glutMainLoopEvent();
    TourEveryScreen();
    endProgramInterceptor = [](int) { ++exits; };
    Press(kKeyEscape);  // on the menu: the way out
    EXPECT_EQ(exits, 1);
}

}  // namespace
