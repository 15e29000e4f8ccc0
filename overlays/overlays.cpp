// The overlays over every screen but the intro: the help block, the about box and the
// corner picture, all flat pictures in the 640 x 480 overlay; with the journal on, the help's
// row of the key that changes the pupil, and the pupil at the desk beside the corner picture.
#include "overlays/overlays.h"

#include <GL/gl.h>

#include "journal/journal.h"
#include "pupil/pupil_badge.h"
#include "render/primitives.h"
#include "render/projection.h"
#include "render/text.h"
#include "render/textures.h"

namespace {
constexpr unsigned kHelpPageHeight = 45;  // overlay units; four pages stacked without gaps
constexpr unsigned kHelpPages = 4;

// The class and the name on a dark plate, and the button where another pupil may sit down.
void DrawPupilBadge() {
    const PupilBadge badge = DecidePupilBadge();
    if (!badge.shown) return;
    const OverlayRect& plate = badge.plate;
    DrawRect(static_cast<std::uint32_t>(plate.left), static_cast<std::uint32_t>(plate.top),
             static_cast<std::uint32_t>(plate.width), static_cast<std::uint32_t>(plate.height), 20, 28, 80);
    glColor3ub(255, 255, 255);
    DrawTextLiteral(static_cast<std::uint32_t>(badge.textX), static_cast<std::uint32_t>(badge.textY), badge.text);
    if (badge.buttonShown) DrawImageStretched(badge.button, texPupilButton);
}
}  // namespace

// Four help pictures, 190 x 180 together, centred on the overlay with a white margin of 3; with
// the journal on a fifth under them, the frame grown down to hold it.
void DrawHelp() {
    SetProjection(false);
    glColor3f(1.0f, 1.0f, 1.0f);
    const unsigned pages = kHelpPages + (JournalOn() ? 1 : 0);
    DrawRect(222, 147, 196, 6 + pages * kHelpPageHeight, 255, 255, 255);
    for (unsigned i = 1; i <= kHelpPages; ++i)
        DrawImageStretched(225, 150 + (i - 1) * kHelpPageHeight, 190, kHelpPageHeight, texHelp[i]);
    if (JournalOn()) DrawImageStretched(225, 150 + kHelpPages * kHelpPageHeight, 190, kHelpPageHeight, texHelp5);
    SetProjection(true);
}

// Opaque: the dark blue background hides the whole screen beneath.
void DrawAboutBox() {
    SetProjection(false);
    DrawRect(0, 0, 640, 480, 0, 0, 125);
    DrawImageStretched(80, 0, 480, 480, texAbout);
    SetProjection(true);
}

// The picture is added to the frame: its black parts leave the frame as it is. The pupil's plate
// beside it is opaque.
void DrawCornerBadge() {
    SetProjection(false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    DrawImageStretched(5, 450, 90, 25, texGui01);
    glDisable(GL_BLEND);
    DrawPupilBadge();
    SetProjection(true);
}
