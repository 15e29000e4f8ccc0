// The viewer's logic without a display: its keys, the mouse capture of a drag, the pointer's
// wrap at the window's edges, and which picture each option button shows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/keys.h"
#include "state/app_state.h"
#include "unit/pointer_spies.h"
#include "viewer/cutting_plane.h"
#include "viewer/drag.h"
#include "viewer/viewer.h"
#include "viewer/viewer_rules.h"

namespace {

using Toggles = OneBased<bool, 4>;

// Enter and Escape reach ViewerKey as their character codes, through the same parameter as
// letters, digits and the kKey constants.
constexpr int kEnter = 13;
constexpr int kEscape = 27;

// Builds the expected record of a pointer move, so that a test compares the kind of call and its
// target in one go.
PointerCall Moved(int x, int y) {
    return {PointerCall::Move, x, y};
}

class ViewerTest : public testing::Test {
protected:
    // The viewer as the lesson screen opens it at the first visit.
    void SetUp() override {
        app = AppState{};
        app.screen = ScreenViewer;
        app.section = 2;
        app.menuItem = 2;
        app.lessonIndex = 2;
        app.lessonOpen = true;
        app.viewerOption = 1;
        app.viewerToggle = {{true, false, false, false}};
        app.viewerMouseX = 320.0f;
        app.viewerMouseY = 240.0f;
        app.viewerMouseCaptured = false;
        app.viewerPlaneOn = false;
        app.viewerPlaneHeights = {};
        app.viewerPlaneShownSolid = -1;
        app.viewerPolyhedron = 1;
        pointerCalls.clear();
    }
};

// One key press with the state before and after it. Options run from 1 to 5 but there are four
// toggles: option 5 is the plane's button, whose switch is kept outside them.
struct KeyRow {
    const char* what;
    int option;
    Toggles toggles;
    int key;
    int optionAfter;
    Toggles togglesAfter;
    Screen screenAfter;
};

// Every key changes at most the option, the switches and the screen, and nothing else.
TEST_F(ViewerTest, KeysChooseSwitchAndLeave) {
    const Toggles filled{{true, false, false, false}};
    const Toggles wire{{false, true, false, false}};
    const KeyRow rows[] = {
        {"Left on option 1 wraps to the net's button", 1, filled, kKeyLeft, 6, filled, ScreenViewer},
        {"Right on option 4 goes on to the plane's button", 4, filled, kKeyRight, 5, filled, ScreenViewer},
        {"Right on the plane's button goes on to the net's", 5, filled, kKeyRight, 6, filled, ScreenViewer},
        {"Right on the net's button wraps to 1", 6, filled, kKeyRight, 1, filled, ScreenViewer},
        {"Left", 3, filled, kKeyLeft, 2, filled, ScreenViewer},
        {"Right", 2, filled, kKeyRight, 3, filled, ScreenViewer},
        {"'d' is Left", 1, filled, 'd', 6, filled, ScreenViewer},
        {"'f' is Right", 6, filled, 'f', 1, filled, ScreenViewer},
        {"Enter on the plane's button leaves the options", 5, wire, kEnter, 5, wire, ScreenViewer},
        {"Enter on the net's button leaves the options", 6, wire, kEnter, 6, wire, ScreenViewer},
        {"Up does nothing", 2, filled, kKeyUp, 2, filled, ScreenViewer},
        {"Space does nothing", 2, filled, ' ', 2, filled, ScreenViewer},
        {"Enter on 1, filled: the wire frame", 1, filled, kEnter, 1, wire, ScreenViewer},
        {"Enter on 1, wire frame: filled", 1, wire, kEnter, 1, filled, ScreenViewer},
        {"Enter on 2, filled: the wire frame", 2, filled, kEnter, 2, wire, ScreenViewer},
        {"Enter on 2, wire frame: filled", 2, wire, kEnter, 2, filled, ScreenViewer},
        {"Enter on 1 keeps 3 and 4", 1, {{true, false, true, true}}, kEnter, 1, {{false, true, true, true}},
         ScreenViewer},
        {"Enter on 3 switches 3 alone", 3, filled, kEnter, 3, {{true, false, true, false}}, ScreenViewer},
        {"Enter on 3 switches it off", 3, {{false, true, true, true}}, kEnter, 3, {{false, true, false, true}},
         ScreenViewer},
        {"Enter on 4 switches 4 alone", 4, wire, kEnter, 4, {{false, true, false, true}}, ScreenViewer},
        {"Escape goes back, nothing else changes", 3, {{false, true, true, false}}, kEscape, 3,
         {{false, true, true, false}}, ScreenLessons},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        app.viewerOption = static_cast<std::uint8_t>(row.option);
        app.viewerToggle = row.toggles;
        app.viewerMouseX = 123.0f;
        app.viewerMouseY = 45.0f;
        const AppState before = app;
        ViewerKey(row.key);
        EXPECT_EQ(app.viewerOption, row.optionAfter);
        EXPECT_EQ(app.viewerToggle, row.togglesAfter);
        EXPECT_EQ(app.screen, row.screenAfter);
        EXPECT_EQ(app.viewerMouseX, before.viewerMouseX);
        EXPECT_EQ(app.viewerMouseY, before.viewerMouseY);
        EXPECT_EQ(app.viewerMouseCaptured, before.viewerMouseCaptured);
        EXPECT_EQ(app.section, before.section);
        EXPECT_EQ(app.lessonIndex, before.lessonIndex);
        EXPECT_EQ(app.lessonOpen, before.lessonOpen);
        EXPECT_TRUE(pointerCalls.empty()) << "no drag, no pointer call";
    }
}

// The cutting plane: Enter on the fifth button switches it; Page Up and Page Down (and "h",
// "i", their codes) and the wheel move it a step of 0.05 units within the solid, Home (and
// "j") puts it back through the centre, only while it is on; 1..5 choose the regular
// polyhedron, only in its lesson. The sphere reaches 0.7 units either way, whatever the turn.
TEST_F(ViewerTest, ThePlaneMovesWithinTheSolidAndDigitsChooseAPolyhedron) {
    enum Via { Key, Press, Release };
    const struct {
        const char* what;
        int section, lessonIndex;
        bool on;
        double before;
        Via via;
        int code;
        bool onAfter;
        double after;
        int polyhedronAfter;
    } rows[] = {
        {"Page Up", 2, 3, true, 0, Key, kKeyPageUp, true, 0.05, 1},
        {"Page Down", 2, 3, true, 0, Key, kKeyPageDown, true, -0.05, 1},
        {"'h' is Page Up", 2, 3, true, 0, Key, 'h', true, 0.05, 1},
        {"'i' is Page Down", 2, 3, true, 0, Key, 'i', true, -0.05, 1},
        {"Page Up near the top stops there", 2, 3, true, 0.68, Key, kKeyPageUp, true, 0.7, 1},
        {"Page Up at the top stays", 2, 3, true, 0.7, Key, kKeyPageUp, true, 0.7, 1},
        {"Page Down at the bottom stays", 2, 3, true, -0.7, Key, kKeyPageDown, true, -0.7, 1},
        {"Home through the centre", 2, 3, true, 0.4, Key, kKeyHome, true, 0, 1},
        {"'j' is Home", 2, 3, true, -0.4, Key, 'j', true, 0, 1},
        {"Home with the plane off", 2, 3, false, 0.4, Key, kKeyHome, false, 0.4, 1},
        {"Page Down with the plane off", 2, 3, false, 0.1, Key, kKeyPageDown, false, 0.1, 1},
        {"wheel down", 2, 3, true, 0.1, Press, kButtonWheelDown, true, 0.05, 1},
        {"wheel up", 2, 3, true, 0.1, Press, kButtonWheelUp, true, 0.15, 1},
        {"the wheel's release", 2, 3, true, 0.1, Release, kButtonWheelUp, true, 0.1, 1},
        {"wheel with the plane off", 2, 3, false, 0.1, Press, kButtonWheelUp, false, 0.1, 1},
        {"Enter on the plane's button", 2, 3, false, 0.1, Key, kEnter, true, 0.1, 1},
        {"Enter again keeps the height", 2, 3, true, -0.3, Key, kEnter, false, -0.3, 1},
        {"Escape keeps the plane", 2, 3, true, -0.3, Key, kEscape, true, -0.3, 1},
        {"4 in the regular polyhedra's lesson", 1, 5, false, 0, Key, '4', false, 0, 4},
        {"5 there", 1, 5, false, 0, Key, '5', false, 0, 5},
        {"6 there is nothing", 1, 5, false, 0, Key, '6', false, 0, 1},
        {"0 there is nothing", 1, 5, false, 0, Key, '0', false, 0, 1},
        {"4 in the cone's lesson is nothing", 2, 2, false, 0, Key, '4', false, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        app.section = static_cast<std::uint8_t>(row.section);
        app.menuItem = app.section;
        app.lessonIndex = static_cast<std::uint8_t>(row.lessonIndex);
        app.viewerOption = kPlaneButton;
        app.viewerPlaneOn = row.on;
        PutPlane(row.before);
        if (row.via == Key) ViewerKey(row.code);
        else ViewerMouse(row.code, row.via == Press ? kButtonDown : kButtonUp, 0, 0);
        EXPECT_EQ(app.viewerPlaneOn, row.onAfter);
        EXPECT_NEAR(PlaneTarget(), row.after, 1e-6);
        EXPECT_EQ(app.viewerPolyhedron, row.polyhedronAfter);
        EXPECT_EQ(app.viewerToggle, (Toggles{{true, false, false, false}}));
        EXPECT_FALSE(app.viewerMouseCaptured);
        EXPECT_TRUE(pointerCalls.empty());
    }
}

// The cube seen face on (its tilt cancels the plane's lean) spans 1 unit: 20 presses of Page
// Up take the plane from its bottom to its top, 19 do not; a drag that turns the cube's corner
// up widens the reach to the corners' and the height stays where it was.
TEST_F(ViewerTest, TwentyPressesCrossTheCubeFaceOn) {
    app.section = 1, app.menuItem = 1, app.lessonIndex = 3;
    app.viewerPlaneOn = true;
    app.viewerMouseY = 380.0f;  // tilt 30 degrees, the plane's lean
    EXPECT_NEAR(PlaneExtent().low, -0.5, 1e-9);
    EXPECT_NEAR(PlaneExtent().high, 0.5, 1e-9);
    PutPlane(-0.5);
    for (int i = 0; i < 19; ++i) ViewerKey(kKeyPageUp);
    EXPECT_LT(PlaneTarget(), 0.5 - 0.01) << "19 presses";
    ViewerKey(kKeyPageUp);
    EXPECT_NEAR(PlaneTarget(), 0.5, 1e-5) << "20 presses";
    PutPlane(0.3);
    app.viewerMouseY = 470.0f;  // tilted 45 degrees past face on: an edge up
    EXPECT_NEAR(PlaneExtent().high, std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(PlaneHeight(), 0.3, 1e-6);
}

// A press moves the target at once; the drawn plane glides after it a little every frame, never
// backwards, and arrives within a sixth of a second. Each solid keeps its own height.
TEST_F(ViewerTest, ThePlaneGlidesToItsHeightAndEachSolidKeepsItsOwn) {
    app.section = 1, app.menuItem = 1, app.lessonIndex = 3;
    app.viewerPlaneOn = true;
    StepPlane();
    for (int i = 0; i < 3; ++i) ViewerKey(kKeyPageUp);
    EXPECT_NEAR(PlaneTarget(), 0.15, 1e-6);
    EXPECT_EQ(PlaneHeight(), 0.0) << "no frame yet";
    EXPECT_TRUE(PlaneGliding());
    double last = 0;
    int frames = 0;
    while (PlaneGliding() && frames < 10) {
        StepPlane();
        ++frames;
        EXPECT_GT(PlaneHeight(), last);
        last = PlaneHeight();
    }
    EXPECT_GT(frames, 1) << "a glide, not a jump";
    EXPECT_FALSE(PlaneGliding()) << "arrived within ten frames";
    EXPECT_EQ(PlaneHeight(), PlaneTarget());

    app.lessonIndex = 4;  // the pyramid's tetrahedron: its own height, through its centre
    EXPECT_EQ(PlaneTarget(), 0.0);
    EXPECT_EQ(PlaneHeight(), 0.0) << "another solid's height is not glided from";
    ViewerKey(kKeyPageDown);
    app.lessonIndex = 3;
    EXPECT_NEAR(PlaneTarget(), 0.15, 1e-6) << "the cube's kept";
    app.section = 2, app.menuItem = 2, app.lessonIndex = 3;
    EXPECT_EQ(PlaneTarget(), 0.0) << "the sphere's own";
}

// Switched on at the first visit, the plane cuts every solid at once, through its centre; its
// mark stands halfway up the scale of a solid symmetric about its centre.
TEST_F(ViewerTest, ThePlaneSwitchedOnCutsEverySolidAtOnce) {
    const struct {
        int section, lessonIndex, polyhedron;
    } rows[] = {{1, 3, 1}, {1, 4, 1}, {1, 5, 1}, {1, 5, 2}, {1, 5, 3}, {1, 5, 4}, {1, 5, 5},
                {2, 1, 1}, {2, 2, 1}, {2, 3, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.section << "." << row.lessonIndex << " polyhedron " << row.polyhedron);
        app = AppState{};
        app.screen = ScreenViewer;
        app.section = static_cast<std::uint8_t>(row.section);
        app.menuItem = app.section;
        app.lessonIndex = static_cast<std::uint8_t>(row.lessonIndex);
        app.viewerPolyhedron = static_cast<std::uint8_t>(row.polyhedron);
        app.viewerMouseX = 320.0f;
        app.viewerMouseY = 240.0f;
        app.viewerPlaneShownSolid = -1;
        app.viewerOption = kPlaneButton;
        ViewerKey(kEnter);
        ASSERT_TRUE(app.viewerPlaneOn);
        EXPECT_NE(ViewerSection().name, SectionName::None);
        EXPECT_GT(ViewerSection().outline.size(), 2u);
    }
    app.section = 2, app.menuItem = 2, app.lessonIndex = 3;
    EXPECT_NEAR(PlaneScaleFraction(), 0.5, 1e-9) << "the sphere through its centre";
    PutPlane(0.7);
    EXPECT_NEAR(PlaneScaleFraction(), 1.0, 1e-6);
    PutPlane(-0.35);
    EXPECT_NEAR(PlaneScaleFraction(), 0.25, 1e-6);
}

// Escape with the left button still held: without an end to the drag the pupil would come back
// to the lesson page with a hidden pointer, and the release, arriving there, would be ignored.
TEST_F(ViewerTest, EscapeDuringADragEndsItAndShowsThePointer) {
    ViewerMouse(kButtonLeft, kButtonDown, 0, 0);
    OnMotion(400, 200);
    pointerCalls.clear();
    ViewerKey(kEscape);
    EXPECT_EQ(app.screen, ScreenLessons);
    EXPECT_FALSE(app.viewerMouseCaptured);
    EXPECT_EQ(pointerCalls, (std::vector<PointerCall>{{PointerCall::Show}}));

    pointerCalls.clear();
    OnMotion(10, 10);
    ViewerMouse(kButtonLeft, kButtonUp, 0, 0);
    EXPECT_EQ(app.viewerMouseX, 400.0f) << "the solid keeps the turn the drag gave it";
    EXPECT_EQ(app.viewerMouseY, 200.0f);
    EXPECT_TRUE(pointerCalls.empty());
}

// One button event with the capture flag and pointer calls expected after it. An empty list of
// calls means the pointer must be left alone.
struct MouseRow {
    const char* what;
    Screen screen;
    bool capturedBefore;
    int button, state;
    bool capturedAfter;
    std::vector<PointerCall> calls;
};

// A press starts the drag from the stored position, not from the click: the pointer goes there.
TEST_F(ViewerTest, OnlyTheLeftButtonOnTheViewerCapturesThePointer) {
    const MouseRow rows[] = {
        {"left press", ScreenViewer, false, kButtonLeft, kButtonDown, true,
         {{PointerCall::Hide}, Moved(250, 130)}},
        {"left release", ScreenViewer, true, kButtonLeft, kButtonUp, false, {{PointerCall::Show}}},
        {"right press", ScreenViewer, false, kButtonRight, kButtonDown, false, {}},
        {"middle press", ScreenViewer, false, kButtonMiddle, kButtonDown, false, {}},
        {"right release during a drag", ScreenViewer, true, kButtonRight, kButtonUp, true, {}},
        {"left press on a lesson page", ScreenLessons, false, kButtonLeft, kButtonDown, false, {}},
        {"left press in the menu", ScreenMenu, false, kButtonLeft, kButtonDown, false, {}},
        {"left release on a lesson page", ScreenLessons, true, kButtonLeft, kButtonUp, true, {}},
    };
    for (const MouseRow& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        app.screen = row.screen;
        app.viewerMouseCaptured = row.capturedBefore;
        app.viewerMouseX = 250.0f;
        app.viewerMouseY = 130.0f;
        ViewerMouse(row.button, row.state, 600, 20);
        EXPECT_EQ(app.viewerMouseCaptured, row.capturedAfter);
        EXPECT_EQ(pointerCalls, row.calls);
        EXPECT_EQ(app.viewerMouseX, 250.0f);
        EXPECT_EQ(app.viewerMouseY, 130.0f);
        EXPECT_EQ(app.screen, row.screen);
    }
}

TEST_F(ViewerTest, MotionMovesTheStoredPositionOnlyDuringADrag) {
    OnMotion(500, 400);
    EXPECT_EQ(app.viewerMouseX, 320.0f) << "no drag";
    EXPECT_EQ(app.viewerMouseY, 240.0f);

    // The flag is set directly instead of through a press, which would record pointer calls and
    // spoil the last check of this test.
    app.viewerMouseCaptured = true;
    OnMotion(500, 400);
    EXPECT_EQ(app.viewerMouseX, 500.0f);
    EXPECT_EQ(app.viewerMouseY, 400.0f);

    // Unlike the buttons, motion depends on the capture flag and not on the screen. Positions
    // outside the window are stored as they come, since wrapping is a separate step.
    app.screen = ScreenLessons;
    OnMotion(-3, 700);
    EXPECT_EQ(app.viewerMouseX, -3.0f) << "a drag is the viewer's wherever its events arrive";
    EXPECT_EQ(app.viewerMouseY, 700.0f);
    EXPECT_TRUE(pointerCalls.empty());
}

// A stored position, what it becomes, and the pointer moves expected in order. An empty list means
// that no edge was reached.
struct WrapRow {
    float x, y;
    float xAfter, yAfter;
    std::vector<PointerCall> moves;
};

// The pointer lands 360 pixels from the edge it crossed; across a corner both wraps happen, the
// vertical one with the x the horizontal one stored.
TEST_F(ViewerTest, ThePointerWrapsAtTheWindowsEdges) {
    // The edges themselves wrap: 0 and 640 do, 1 and 639 do not. The stored coordinate goes to the
    // middle while the pointer goes elsewhere. From (-5, 500) the pointer first moves to (360,
    // 500) and x is stored as 320; then it moves to (320, 120) and y is stored as 240.
    const WrapRow rows[] = {
        {1, 1, 1, 1, {}},
        {639, 479, 639, 479, {}},
        {0, 100, 320, 100, {Moved(360, 100)}},
        {-25, 100, 320, 100, {Moved(360, 100)}},
        {640, 300, 320, 300, {Moved(280, 300)}},
        {900, 300, 320, 300, {Moved(280, 300)}},
        {200, 480, 200, 240, {Moved(200, 120)}},
        {200, 700, 200, 240, {Moved(200, 120)}},
        {200, 0, 200, 240, {Moved(200, 360)}},
        {200, -8, 200, 240, {Moved(200, 360)}},
        {-5, 500, 320, 240, {Moved(360, 500), Moved(320, 120)}},
        {650, -1, 320, 240, {Moved(280, -1), Moved(320, 360)}},
    };
    for (const WrapRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "from (" << row.x << ", " << row.y << ")");
        SetUp();
        app.viewerMouseX = row.x;
        app.viewerMouseY = row.y;
        // Takes no arguments: it reads and rewrites the position in app, which is why the row is
        // stored there first.
        WrapStoredPointer();
        EXPECT_EQ(app.viewerMouseX, row.xAfter);
        EXPECT_EQ(app.viewerMouseY, row.yAfter);
        EXPECT_EQ(pointerCalls, row.moves);
    }
}

// Off pictures 1..4, on pictures 5..8 for the polyhedra; 9..16 for the solids of revolution.
TEST(ViewerButtons, EachOptionShowsItsOwnPictureOffAndOn) {
    struct Row {
        int menuItem, option;
        bool toggled;
        int picture;
    };
    // The picture is the option, plus 4 when it is on, plus 8 for menu item 2. Option 2 switched
    // on there gives 2 + 4 + 8 = 14. The rows cover both ends of the first three groups of four.
    const Row rows[] = {
        {1, 1, false, 1}, {1, 4, false, 4}, {1, 1, true, 5}, {1, 4, true, 8},
        {2, 1, false, 9}, {2, 3, false, 11}, {2, 2, true, 14}, {2, 4, true, 16},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ButtonPicture(row.menuItem, row.option, row.toggled), row.picture)
            << "menu item " << row.menuItem << ", option " << row.option << (row.toggled ? " on" : " off");
}

// The strip's buttons as a pointer finds them: each rectangle holds its own centre and
// corners, and no point of two; the gaps and the strip around them hold none.
TEST(ViewerButtons, APointFindsTheButtonItLiesOn) {
    for (int i = 1; i <= kViewerButtons; ++i) {
        SCOPED_TRACE(testing::Message() << "button " << i);
        const OverlayRect& r = ViewerButtonRect(i);
        EXPECT_EQ(ViewerButtonAt(r.left + r.width / 2.0, r.top + r.height / 2.0), i);
        EXPECT_EQ(ViewerButtonAt(r.left, r.top), i) << "top left corner";
        EXPECT_EQ(ViewerButtonAt(r.left + r.width - 0.01, r.top + r.height - 0.01), i) << "bottom right";
        EXPECT_LE(r.left + r.width, 640) << "inside the overlay";
        EXPECT_GE(r.top, 445) << "on the strip";
        if (i > 1) {
            EXPECT_GE(r.left, ViewerButtonRect(i - 1).left + ViewerButtonRect(i - 1).width) << "no overlap";
        }
    }
    const struct {
        double x, y;
        int button;
    } rows[] = {
        {188, 460, 2},    // the edge between two options belongs to the right one
        {187.99, 460, 1},
        {454, 460, 0},    // the gap before the plane's button
        {546, 460, 0},    // the gap before the net's
        {590, 460, 6},
        {590, 448, 0},    // the strip above the buttons
        {590, 476, 0},    // and below
        {50, 460, 0},     // the corner mark's end of the strip
        {638, 460, 0},
        {320, 240, 0},    // the solid's area
    };
    for (const auto& row : rows)
        EXPECT_EQ(ViewerButtonAt(row.x, row.y), row.button) << row.x << ", " << row.y;
}

}  // namespace

// The section shown follows the plane's switch and height for the open lesson's solid.
TEST(ViewerSection, OnlyWhileThePlaneIsOnAndCuts) {
    app = AppState{};
    app.section = 1;
    app.lessonIndex = 3;  // the cube
    app.viewerMouseX = 320.0f;
    app.viewerMouseY = 240.0f;
    app.viewerPolyhedron = 1;
    app.viewerPlaneHeights = {};
    app.viewerPlaneShownSolid = -1;
    app.viewerPlaneOn = false;
    EXPECT_EQ(ViewerSection().name, SectionName::None) << "off";
    app.viewerPlaneOn = true;
    EXPECT_EQ(ViewerSection().sides, 4) << "the cube tilted about one axis, through its centre";
    PutPlane(1.0);
    EXPECT_EQ(ViewerSection().name, SectionName::None) << "at the cube's top, held to it";
    app.lessonIndex = 5;
    app.viewerPolyhedron = 4;
    EXPECT_GE(ViewerSection().sides, 6) << "the dodecahedron through its centre";
    app.section = 2;
    app.lessonIndex = 3;
    EXPECT_EQ(ViewerSection().name, SectionName::Circle) << "the sphere";
}
