// The real program's viewer: opened with Space on the cone lesson, the solid turned by a drag
// with the left button, and Escape back to the same page, during a drag as well; the cutting
// plane moved through the cube until it cuts a square, and the regular polyhedra chosen by
// their keys.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kFrame{0, 0, 50};
constexpr Rgb kGrey{80, 80, 80};
constexpr Rgb kSection{60, 230, 110};  // the section and its label

// Characters of the label lines in the grey area's corner: the names of the solid and of the
// section, from x 20, baselines 32 and 54.
int Label(const Screenshot& shot, double baseline, Rgb colour) {
    return LineCharacters(shot, 20, baseline, colour);
}

int SectionInMiddle(const Screenshot& shot) {
    return shot.CountInOverlay(180, 100, 280, 280, kSection);
}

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

    // A page of a polyhedra lesson, 1..5, from the menu.
    void OpenPolyhedraLesson(int lessonIndex) {
        ASSERT_TRUE(program_.WaitForFirstFrame()) << program_.StandardError();
        program_.Keys({"space"});
        program_.WaitForShot("the menu", OnMenu);
        ASSERT_TRUE(program_.WaitUntilStill()) << "the menu at rest";
        program_.Keys({"Return"});
        program_.WaitForShot("the polyhedra's lessons", OnLessonList);
        for (int i = 1; i < lessonIndex; ++i) program_.Keys({"Down"});
        program_.Keys({"Return"});
        page_ = program_.WaitForShot("the lesson's first page", OnLessonPage);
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

// The cube lesson: the fifth button on, then Page Down, a step at a time, until the label
// says «Сечение: квадрат» (16 characters); a drag turns the cube and the label changes.
TEST_F(ViewerE2E, ThePlaneCutsTheCubeAndTheLabelNamesTheSection) {
    OpenPolyhedraLesson(3);
    program_.Keys({"space"});
    const Screenshot opened = ViewerAtRest("the viewer");
    program_.Keys({"Left", "Left", "Return"});  // from the first button by the sixth to the fifth, and on
    Screenshot shot = ViewerAtRest("the plane on, above the cube");
    EXPECT_EQ(SectionInMiddle(shot), 0) << "above the cube the plane cuts nothing";
    EXPECT_EQ(Label(shot, 32, kSection), 0) << "no section, no label";
    EXPECT_EQ(InMiddle(opened, shot), 0) << "the whole cube, as before";

    // Down to the cube's top: nothing changes on the screen until the plane cuts. The plane
    // starts at least 13 steps above the top the cube has at its first tilt.
    program_.Keys(std::vector<std::string>(10, "Next"));
    shot = ViewerAtRest("ten steps down");
    EXPECT_EQ(SectionInMiddle(shot), 0) << "still above the cube";
    int presses = 10;
    while (SectionInMiddle(shot) == 0) {
        ASSERT_LT(++presses, 40) << "the plane never reached the cube";
        program_.Keys({"Next"});
        shot = ViewerAtRest("a step down");
    }
    // Cutting, every step changes the section: each is waited for before the next.
    while (Label(shot, 32, kSection) != 16) {
        ASSERT_LT(++presses, 80) << "no square on the way down; the label had " << Label(shot, 32, kSection);
        const Screenshot before = shot;
        program_.Keys({"Next"});
        program_.WaitForShot("the next section", [&](const Screenshot& s) { return InMiddle(before, s) > 0; });
        shot = ViewerAtRest("a step down");
        ASSERT_GT(Label(shot, 32, kSection), 0) << "a section has a label";
    }
    const Screenshot square = shot;
    program_.PressInViewer(320, 240);
    Pointer({"mousemove", "340", "255"});
    Pointer({"mousemove", "365", "271"});
    Pointer({"mouseup", "1"});
    program_.WaitForShot("the cube turned", [&](const Screenshot& s) {
        return Differing(square, s, 12, 15, 400, 25) > 0;
    });
    const Screenshot turned = ViewerAtRest("the viewer after the drag");
    EXPECT_GT(Label(turned, 32, kSection), 0) << "still a section";
    EXPECT_NE(Label(turned, 32, kSection), 16) << "no longer a square";
    EXPECT_GT(SectionInMiddle(turned), 1000);

    program_.Keys({"Escape"});
    program_.WaitForShot("the page", OnLessonPage);
    LeaveProgram();
}

// The regular polyhedra's lesson opens the viewer too; 4 shows the dodecahedron, «Додекаэдр»
// (9 characters) in the corner, and Escape goes back to the page.
TEST_F(ViewerE2E, TheRegularPolyhedraLessonShowsTheFiveByTheirKeys) {
    OpenPolyhedraLesson(5);
    const Screenshot page = page_;
    program_.Keys({"space"});
    const Screenshot tetrahedron = ViewerAtRest("the viewer");
    EXPECT_EQ(Label(tetrahedron, 32, kWhite), 8) << "«Тетраэдр»";
    EXPECT_NE(tetrahedron.Overlay(320, 240), kGrey) << "a solid in the middle";
    program_.Keys({"4"});
    program_.WaitForShot("the dodecahedron's name", [](const Screenshot& s) {
        return Label(s, 32, kWhite) == 9;
    });
    EXPECT_GT(InMiddle(tetrahedron, ViewerAtRest("the dodecahedron")), 1000);
    program_.Keys({"Escape"});
    EXPECT_EQ(PageText(program_.WaitForShot("the page again", OnLessonPage)), PageText(page)) << "the same page";
    LeaveProgram();
}

}  // namespace
