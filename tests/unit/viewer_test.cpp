// The viewer's logic without a display: its keys, the mouse capture of a drag, the pointer's
// wrap at the window's edges, and which picture each option button shows.
#include <gtest/gtest.h>

#include <vector>

#include "app/app_state.h"
#include "platform/keys.h"
#include "unit/pointer_spies.h"
#include "viewer/cutting_plane.h"
#include "viewer/drag.h"
#include "viewer/viewer.h"
#include "viewer/viewer_rules.h"

namespace {

using Toggles = OneBased<bool, 4>;

constexpr int kEnter = 13;
constexpr int kEscape = 27;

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
        app.viewerPlaneStep = kPlaneTopStep;
        app.viewerPolyhedron = 1;
        pointerCalls.clear();
    }
};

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
// "i", their codes) and the wheel move it a step within the solid's reach, only while it is
// on; 1..5 choose the regular polyhedron, only in its lesson. The cone reaches 0.71 units:
// 37 steps of 0.02 either way.
TEST_F(ViewerTest, ThePlaneMovesWithinTheSolidsReachAndDigitsChooseAPolyhedron) {
    enum Via { Key, Press, Release };
    const struct {
        const char* what;
        int section, lessonIndex;
        bool on;
        int stepBefore;
        Via via;
        int code;
        bool onAfter;
        int stepAfter, polyhedronAfter;
    } rows[] = {
        {"Page Down from above the solid", 2, 2, true, kPlaneTopStep, Key, kKeyPageDown, true, 36, 1},
        {"Page Up at the top stays", 2, 2, true, 37, Key, kKeyPageUp, true, 37, 1},
        {"Page Down at the bottom stays", 2, 2, true, -37, Key, kKeyPageDown, true, -37, 1},
        {"Page Up", 2, 2, true, 0, Key, kKeyPageUp, true, 1, 1},
        {"'i' is Page Down", 2, 2, true, 0, Key, 'i', true, -1, 1},
        {"Page Down with the plane off", 2, 2, false, 5, Key, kKeyPageDown, false, 5, 1},
        {"wheel down", 2, 2, true, 5, Press, kButtonWheelDown, true, 4, 1},
        {"wheel up", 2, 2, true, 5, Press, kButtonWheelUp, true, 6, 1},
        {"the wheel's release", 2, 2, true, 5, Release, kButtonWheelUp, true, 5, 1},
        {"wheel with the plane off", 2, 2, false, 5, Press, kButtonWheelUp, false, 5, 1},
        {"Enter on the plane's button", 2, 2, false, 5, Key, kEnter, true, 5, 1},
        {"Enter again keeps the height", 2, 2, true, -3, Key, kEnter, false, -3, 1},
        {"Escape keeps the plane", 2, 2, true, -3, Key, kEscape, true, -3, 1},
        {"4 in the regular polyhedra's lesson", 1, 5, false, 5, Key, '4', false, 5, 4},
        {"5 there", 1, 5, false, 5, Key, '5', false, 5, 5},
        {"6 there is nothing", 1, 5, false, 5, Key, '6', false, 5, 1},
        {"0 there is nothing", 1, 5, false, 5, Key, '0', false, 5, 1},
        {"4 in the cone's lesson is nothing", 2, 2, false, 5, Key, '4', false, 5, 1},
        {"the tetrahedron reaches 1.0: 51 steps", 1, 4, true, kPlaneTopStep, Key, kKeyPageUp, true, 51, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        app.section = static_cast<std::uint8_t>(row.section);
        app.menuItem = app.section;
        app.lessonIndex = static_cast<std::uint8_t>(row.lessonIndex);
        app.viewerOption = kPlaneButton;
        app.viewerPlaneOn = row.on;
        app.viewerPlaneStep = static_cast<std::int16_t>(row.stepBefore);
        if (row.via == Key) ViewerKey(row.code);
        else ViewerMouse(row.code, row.via == Press ? kButtonDown : kButtonUp, 0, 0);
        EXPECT_EQ(app.viewerPlaneOn, row.onAfter);
        EXPECT_EQ(app.viewerPlaneStep, row.stepAfter);
        EXPECT_EQ(app.viewerPolyhedron, row.polyhedronAfter);
        EXPECT_EQ(app.viewerToggle, (Toggles{{true, false, false, false}}));
        EXPECT_FALSE(app.viewerMouseCaptured);
        EXPECT_TRUE(pointerCalls.empty());
    }
}

// The net unfolds and folds back by Enter on the sixth button or by its key, N, which on the
// Russian layout is the letter т; the unfolding itself is the frames' business.
TEST_F(ViewerTest, EnterOnTheSixthButtonAndTheNetsKeySwitchTheNet) {
    const struct {
        const char* what;
        int option;
        bool before;
        int key;
        bool after;
    } rows[] = {
        {"Enter on the net's button", 6, false, kEnter, true},
        {"Enter there again", 6, true, kEnter, false},
                {"n", 1, false, 'n', true},
        {"N", 3, true, 'N', false},
        {"т", 2, false, 0xF2, true},
        {"Т", 2, true, 0xD2, false},
        {"m is nothing", 2, false, 'm', false},
        {"Escape keeps it", 6, true, kEscape, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        app.viewerOption = static_cast<std::uint8_t>(row.option);
        app.viewerNetOn = row.before;
        ViewerKey(row.key);
        EXPECT_EQ(app.viewerNetOn, row.after);
        EXPECT_EQ(app.viewerOption, row.option);
        EXPECT_FALSE(app.viewerPlaneOn);
        EXPECT_EQ(app.viewerToggle, (Toggles{{true, false, false, false}}));
    }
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

    app.viewerMouseCaptured = true;
    OnMotion(500, 400);
    EXPECT_EQ(app.viewerMouseX, 500.0f);
    EXPECT_EQ(app.viewerMouseY, 400.0f);

    app.screen = ScreenLessons;
    OnMotion(-3, 700);
    EXPECT_EQ(app.viewerMouseX, -3.0f) << "a drag is the viewer's wherever its events arrive";
    EXPECT_EQ(app.viewerMouseY, 700.0f);
    EXPECT_TRUE(pointerCalls.empty());
}

struct WrapRow {
    float x, y;
    float xAfter, yAfter;
    std::vector<PointerCall> moves;
};

// The pointer lands 360 pixels from the edge it crossed; across a corner both wraps happen, the
// vertical one with the x the horizontal one stored.
TEST_F(ViewerTest, ThePointerWrapsAtTheWindowsEdges) {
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
    app.viewerPlaneStep = 0;
    app.viewerPlaneOn = false;
    EXPECT_EQ(ViewerSection().name, SectionName::None) << "off";
    app.viewerPlaneOn = true;
    EXPECT_EQ(ViewerSection().sides, 4) << "the cube tilted about one axis, through its centre";
    app.viewerPlaneStep = kPlaneTopStep;
    EXPECT_EQ(ViewerSection().name, SectionName::None) << "above the cube";
    app.lessonIndex = 5;
    app.viewerPolyhedron = 4;
    app.viewerPlaneStep = 0;
    EXPECT_GE(ViewerSection().sides, 6) << "the dodecahedron through its centre";
    app.section = 2;
    app.lessonIndex = 3;
    EXPECT_EQ(ViewerSection().name, SectionName::Circle) << "the sphere";
}
