// The overlays over every screen but the intro: the help block, the about box and the
// corner picture, all flat pictures in the 640 x 480 overlay.
#include "overlays/overlays.h"

#include <GL/gl.h>

#include "render/primitives.h"
#include "render/projection.h"
#include "render/textures.h"

namespace {
constexpr unsigned kHelpPageHeight = 45;  // overlay units; four pages stacked without gaps
}

// Four help pictures, 190 x 180 together, centred on the overlay with a white margin of 3.
void DrawHelp() {
    SetProjection(false);
    glColor3f(1.0f, 1.0f, 1.0f);
    DrawRect(222, 147, 196, 186, 255, 255, 255);
    for (unsigned i = 1; i <= 4; ++i)
        DrawImageStretched(225, 150 + (i - 1) * kHelpPageHeight, 190, kHelpPageHeight, texHelp[i]);
    SetProjection(true);
}

// Opaque: the dark blue background hides the whole screen beneath.
void DrawAboutBox() {
    SetProjection(false);
    DrawRect(0, 0, 640, 480, 0, 0, 125);
    DrawImageStretched(80, 0, 480, 480, texAbout);
    SetProjection(true);
}

// The picture is added to the frame: its black parts leave the frame as it is.
void DrawCornerBadge() {
    SetProjection(false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    DrawImageStretched(5, 450, 90, 25, texGui01);
    glDisable(GL_BLEND);
    SetProjection(true);
}
