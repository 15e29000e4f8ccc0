// AppState: the one record of application state, global for the whole run. Screens talk
// to each other only through its fields.
#pragma once

#include <array>
#include <cstdint>

#include "base/fixed_text.h"
#include "base/one_based.h"

// The value of AppState::screen.
enum Screen : std::uint8_t {
    ScreenIntro = 0,
    ScreenMenu = 1,
    ScreenLessons = 2,
    ScreenViewer = 3,
    ScreenTest = 4,
};

using Title = FixedText<50>;
using FontHandle = std::uint32_t;  // display-list name of the glyph of code 32

// Fields with an initialiser have that static value at process start; the others are zero
// until InitState sets them.
struct AppState {
    Screen screen;                 // the screen drawn and given the keys
    std::uint8_t menuItem;         // the menu's item: 1 polyhedra, 2 solids of revolution, 3 about, 4 exit
    bool menuRollingUp;            // a roll towards menuItem - 1 is in progress or requested
    bool menuRollingDown;          // a roll towards menuItem + 1 is in progress or requested
    float menuRollStep = 0.0f;     // degrees turned in the current roll, -45..45
    float menuRollAngle = 0.0f;    // degrees of the menu ring, within (-360, 360)
    // Up and Down pressed while the ring rolls, carried out in order after it: -1 up, +1 down.
    std::array<std::int8_t, 2> menuQueue{};
    std::uint8_t menuQueueLength = 0;  // kept rolls in menuQueue, 0..2
    float introFade;               // alpha of the intro picture, 0.0 .. just above 1.0
    bool helpVisible;              // help overlay shown (F1)
    bool aboutVisible = false;     // about box shown
    std::uint8_t section = 1;      // the open section, for every screen past the menu: 1 polyhedra, 2 revolution
    std::uint8_t lessonCount = 5;  // lessons in the section, 5 or 3
    std::uint8_t lessonIndex = 1;  // selected lesson, 1..lessonCount
    bool lessonOpen = false;       // a lesson's pages are shown rather than the list
    bool caretVisible = false;     // blink phase of the answer caret, flips every 200 ms
    std::uint8_t viewerOption;     // highlighted viewer button, 1..4 the options, 5 the cutting plane, 6 the net
    OneBased<bool, 4> viewerToggle;  // switches of the four viewer options
    bool viewerPlaneOn;            // the cutting plane is shown (the fifth button)
    // Per solid of the viewer (10: the cube, the pyramid's tetrahedron, the five regular
    // polyhedra, the cylinder, the cone, the sphere): the height the plane was moved to, units
    // above the solid's centre along the plane's normal; 0 through the centre.
    std::array<double, 10> viewerPlaneHeights;
    double viewerPlaneShown;       // the height the plane is drawn at, gliding towards the open solid's
    std::int8_t viewerPlaneShownSolid;  // the solid viewerPlaneShown belongs to, -1 none
    bool viewerNetOn;              // the solid unfolds into its net (the sixth button); false: it folds back
    float viewerNetPhase;          // how far the net is unfolded, 0 the solid .. 1 the flat net
    std::uint8_t viewerPolyhedron; // regular polyhedron of lesson 5, 1 tetrahedron .. 5 icosahedron
    float viewerMouseX;            // pointer x while a solid is dragged, window pixels
    float viewerMouseY;            // pointer y while a solid is dragged, window pixels
    bool viewerMouseCaptured;      // a left-button drag is in progress
    std::uint8_t viewerFigure;     // figure shown: (section - 1) * 5 + lessonIndex
    std::uint8_t questionNumber;   // current test question, 1..10
    std::int32_t correctCount;     // right answers in this test run
    std::uint8_t answersGiven;     // questions answered in this test run, 0..10
    std::uint8_t selectedOption;   // highlighted answer option, 1..5
    bool optionPicked;             // the pupil picked the highlighted option (a click, its digit): a click on it answers
    bool testFinished;             // the results window is shown
    // [row][column]: column 1 polyhedra, 2 solids of revolution; row 0 the section title,
    // rows 1..5 the lesson titles.
    std::array<OneBased<Title, 2>, 6> topicTitles;
    FontHandle fontCourier18;      // text of DrawTextBlock
    FontHandle fontSymbol12;       // small mode of DrawTextBlock
    FontHandle fontSymbol18;       // symbol mode of DrawTextBlock
    FontHandle fontArial50;        // page number
    FontHandle fontArial30;        // page count
    FontHandle fontTimes18;        // DrawText
    bool dataFoldersMissing;       // started where neither images nor geometry is: the intro says so

    friend bool operator==(const AppState&, const AppState&) = default;
};

// The whole run; InitState (app/init_state.h) gives it its values at start-up.
extern AppState app;
