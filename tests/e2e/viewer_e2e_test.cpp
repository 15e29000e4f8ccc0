// The real program's viewer: opened with Space on the cone lesson, the solid turned by a drag
// with the left button, and Escape back to the same page, during a drag as well.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kFrame{0, 0, 50};
constexpr Rgb kGrey{80, 80, 80};

// Pixels that differ between two screenshots inside an overlay rectangle.
int Differing(const Screenshot& a, const Screenshot& b, double x, double y, double w, double h) {
    int count = 0;
    for (double py = y; py < y + h; py += 0.5)
        for (double px = x; px < x + w; px += 0.5) count += a.Overlay(px, py) != b.Overlay(px, py);
    return count;
}

int InMiddle(const Screenshot& a, const Screenshot& b) {
    return Differing(a, b, 180, 100, 280, 280);
}

// The frame round the grey area and the button strip.
int InFrameAndStrip(const Screenshot& a, const Screenshot& b) {
    return Differing(a, b, 0, 0, 640, 10) + Differing(a, b, 0, 0, 10, 445) + Differing(a, b, 630, 0, 10, 445) +
           Differing(a, b, 0, 435, 640, 45);
}

int PageText(const Screenshot& shot) {
    return shot.CountInOverlay(5, 40, 630, 180, kWhite);
}

class ViewerE2E : public testing::Test {
protected:
    // The cone lesson's first page, from the menu as a pupil gets there.
    void OpenConeLesson() {
        ASSERT_TRUE(program_.WaitForFirstFrame()) << program_.StandardError();
        ShowMenuOnSolidsOfRevolution(program_);
        ASSERT_TRUE(program_.WaitUntilStill()) << "the ring's roll";
        program_.Keys({"Return", "Down", "Return"});
        page_ = program_.WaitForShot("page 1 of the cone", OnLessonPage);
    }

    // The viewer once it has come to rest (it draws the same picture until a drag turns it).
    Screenshot ViewerAtRest(const std::string& what) {
        program_.WaitForShot(what, InViewer);
        if (!program_.WaitUntilStill()) throw std::runtime_error(what + ": the viewer did not come to rest");
        return program_.Shot();
    }

    void Pointer(const std::vector<std::string>& command) {
        std::vector<std::string> argv = {"xdotool"};
        argv.insert(argv.end(), command.begin(), command.end());
        server_.Run(argv);
    }

    void LeaveProgram() {
        program_.Keys({"Escape", "Escape", "Escape"});
        EXPECT_EQ(program_.WaitForExit(), std::optional<int>(1));
        EXPECT_EQ(program_.StandardError(), "");
    }

    XServer server_;
    Program program_{server_};
    Screenshot page_;
};

// The press starts the drag from where the last one ended, so the solid does not jump; after
// Escape and Space again it keeps the turn.
TEST_F(ViewerE2E, ADragTurnsTheSolidAndEscapeGoesBackToThePage) {
    OpenConeLesson();
    const Screenshot page = page_;
    ASSERT_GT(PageText(page), 1000);

    program_.Keys({"space"});
    const Screenshot opened = ViewerAtRest("the viewer");
    EXPECT_EQ(opened.Overlay(5, 200), kFrame);
    EXPECT_EQ(opened.Overlay(20, 20), kGrey);
    EXPECT_NE(opened.Overlay(320, 240), kGrey) << "the cone in the middle";

    program_.PressInViewer(320, 240);
    const Screenshot pressed = ViewerAtRest("the viewer after the press");
    EXPECT_EQ(InMiddle(opened, pressed), 0) << "no jump at the press";
    Pointer({"mousemove", "420", "300"});
    Pointer({"mousemove", "460", "330"});
    Pointer({"mouseup", "1"});
    program_.WaitForShot("the solid turned", [&](const Screenshot& shot) { return InMiddle(opened, shot) > 0; });
    const Screenshot turned = ViewerAtRest("the viewer after the drag");
    EXPECT_GT(InMiddle(opened, turned), 2000);
    EXPECT_EQ(InFrameAndStrip(opened, turned), 0);

    program_.Keys({"Escape"});
    EXPECT_EQ(PageText(program_.WaitForShot("the page again", OnLessonPage)), PageText(page)) << "the same page";
    program_.Keys({"space"});
    EXPECT_EQ(InMiddle(turned, ViewerAtRest("the viewer again")), 0) << "the turn kept";
    program_.Keys({"Escape"});
    LeaveProgram();
}

// Escape with the button still held ends the drag: moving the mouse on the lesson page and
// releasing the button there leave the solid as it was.
TEST_F(ViewerE2E, EscapeDuringADragEndsIt) {
    OpenConeLesson();
    program_.Keys({"space"});
    const Screenshot opened = ViewerAtRest("the viewer");
    program_.PressInViewer(320, 240);  // the move must start from there
    Pointer({"mousemove", "380", "280"});
    program_.WaitForShot("the solid turned", [&](const Screenshot& shot) { return InMiddle(opened, shot) > 0; });
    const Screenshot held = ViewerAtRest("the viewer during the drag");
    program_.Keys({"Escape"});
    program_.WaitForShot("the page", OnLessonPage);
    Pointer({"mousemove", "150", "100"});
    Pointer({"mousemove", "100", "60"});
    Pointer({"mouseup", "1"});
    // Space comes after the pointer's moves and release, so the viewer it opens has taken them.
    program_.Keys({"space"});
    EXPECT_EQ(InMiddle(held, ViewerAtRest("the viewer again")), 0);
    program_.Keys({"Escape"});
    LeaveProgram();
}

}  // namespace
