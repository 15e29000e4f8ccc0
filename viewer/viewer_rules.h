// The viewer's decisions as data: which picture an option button shows, and how the stored
// pointer position wraps at the window's edges. No GL here, so both are tested as tables.
#pragma once

#include <array>

#include "viewer/viewer_buttons.h"

// The drag's angles: 1 degree of turn a horizontal pixel, 0.5 degree of tilt a vertical one,
// the tilt measured from 320 as the turn is, not from the centre's 240, so that at the first
// visit the solid is seen tilted by -40 degrees.
inline constexpr float kTurnPerPixel = 1.0f;  // degrees
inline constexpr float kTiltPerPixel = 0.5f;  // degrees
inline constexpr float kTiltZeroY = 320.0f;   // window pixels

// The cutting plane moves in steps of kPlaneStep units of the figure's frame, a key press or
// a wheel notch each: the cube, face on, in 20. It glides there at kPlaneGlide units a frame,
// faster than a held key's repeats ask, so a held key moves it smoothly.
inline constexpr double kPlaneStep = 0.05;     // units
inline constexpr double kPlaneGlide = 0.03;    // units a frame
// The plane leans towards the pupil by this angle about the view's horizontal axis: the eye
// is level with the solid's centre, where a level plane would be seen edge on.
inline constexpr double kPlaneLean = 30.0;     // degrees

struct Colour {
    unsigned char r, g, b;
};
// The section is filled in a colour no other drawing of the viewer uses, outlined darker.
inline constexpr Colour kSectionColour{60, 230, 110};
inline constexpr Colour kSectionOutline{0, 110, 40};
// The plane itself: a light blue film over the grey area with a lighter outline.
inline constexpr Colour kPlaneColour{190, 210, 255};
inline constexpr unsigned char kPlaneAlpha = 70;  // of 255
inline constexpr Colour kPlaneOutline{205, 220, 255};

// The index into texControl[1..16] of the button of option 1..4. The polyhedra (section 1)
// use pictures 1..8, the solids of revolution 9..16; within each eight, 1..4 show an option
// that is off and 5..8 the same options on.
constexpr int ButtonPicture(int section, int option, bool toggled) {
    const int base = (section - 1) * 8;
    return base + option + (toggled ? kViewerOptions : 0);
}

// The window pixels of the rotation's centre and of the wrap bounds. They are pixels as the
// motion callback reports them, not overlay units, so on a screen wider than 640 pixels the
// pointer wraps before it reaches the screen's edge.
inline constexpr float kPointerCentreX = 320.0f;
inline constexpr float kPointerCentreY = 240.0f;
inline constexpr float kPointerRight = 640.0f;
inline constexpr float kPointerBottom = 480.0f;
// Where the pointer lands after a wrap: 360 pixels from where it left, which turns the solid
// by a full turn horizontally and tilts it by half a turn vertically.
inline constexpr int kLandFromLeftX = 360;
inline constexpr int kLandFromRightX = 280;
inline constexpr int kLandFromBottomY = 120;
inline constexpr int kLandFromTopY = 360;

struct PointerMove {
    int x, y;  // window pixels
    friend constexpr bool operator==(const PointerMove&, const PointerMove&) = default;
};

struct PointerWrap {
    float x, y;                        // the stored position after the wrap
    int moveCount;                     // pointer moves to make, in order: 0, 1 or 2
    std::array<PointerMove, 2> moves;  // the first moveCount are used
};

// The horizontal wrap first, then the vertical one with x as the first left it; each wrap
// moves the pointer once. The stored coordinates are whole numbers, so the integer pixels of
// a move are exact.
constexpr PointerWrap WrapPointer(float x, float y) {
    PointerWrap wrap{x, y, 0, {}};
    if (wrap.x <= 0.0f || wrap.x >= kPointerRight) {
        const int landX = wrap.x <= 0.0f ? kLandFromLeftX : kLandFromRightX;
        wrap.x = kPointerCentreX;
        wrap.moves[wrap.moveCount++] = {landX, static_cast<int>(wrap.y)};
    }
    if (wrap.y >= kPointerBottom || wrap.y <= 0.0f) {
        const int landY = wrap.y >= kPointerBottom ? kLandFromBottomY : kLandFromTopY;
        wrap.y = kPointerCentreY;
        wrap.moves[wrap.moveCount++] = {static_cast<int>(wrap.x), landY};
    }
    return wrap;
}
