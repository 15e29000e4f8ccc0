// The viewer's screen: a dark blue frame round a grey area, the strip of option buttons at
// the bottom, and the solid in front of them in the 3D view.
#include "viewer/viewer.h"

#include <GL/gl.h>

#include "app/app_state.h"
#include "app/projection.h"
#include "render/primitives.h"
#include "render/textures.h"
#include "viewer/figure.h"
#include "viewer/viewer_rules.h"

namespace {
constexpr int kButtonsLeft = 100;  // overlay units
constexpr int kButtonPitch = 110;  // overlay units
constexpr int kButtonTop = 449;    // overlay units
constexpr int kButtonWidth = 110;  // overlay units
constexpr int kButtonHeight = 27;  // overlay units

// The selected button's picture is drawn once more on itself, adding 0.3 of it: the picture
// brightened, whatever its colours.
void Highlight(int x, TextureName picture) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_SRC_ALPHA);
    glColor4f(0.5f, 0.5f, 0.5f, 0.3f);
    DrawImage(x, kButtonTop, kButtonWidth, kButtonHeight, picture);
    glDisable(GL_BLEND);
}
}  // namespace

void DrawViewer() {
    SetProjection(false);
    DrawRect(0, 0, 640, 445, 0, 0, 50);
    DrawRect(10, 10, 620, 425, 80, 80, 80);
    DrawImage(0, 445, 640, 35, texBackline);
    for (int i = 1; i <= kViewerOptions; ++i) {
        const TextureName picture = texControl[ButtonPicture(app.menuItem, i, app.viewerToggle[i])];
        const int x = kButtonsLeft + (i - 1) * kButtonPitch;
        DrawImage(x, kButtonTop, kButtonWidth, kButtonHeight, picture);
        if (i == app.viewerOption) Highlight(x, picture);
    }
    SetProjection(true);
    DrawFigure();
}
