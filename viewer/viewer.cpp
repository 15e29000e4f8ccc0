// The viewer's screen: a dark blue frame round a grey area, the strip of option buttons at
// the bottom, the names of the solid and of its section in the area's corner, and the solid
// in front of them in the 3D view.
#include "viewer/viewer.h"

#include <GL/gl.h>

#include <bit>

#include "app/app_state.h"
#include "app/projection.h"
#include "lessons/lesson_table.h"
#include "render/primitives.h"
#include "render/text.h"
#include "render/textures.h"
#include "viewer/cutting_plane.h"
#include "viewer/figure.h"
#include "viewer/viewer_rules.h"

namespace {
constexpr int kButtonsLeft = 100;  // overlay units
constexpr int kButtonPitch = 110;  // overlay units
constexpr int kButtonTop = 449;    // overlay units
constexpr int kButtonWidth = 110;  // overlay units
constexpr int kButtonHeight = 27;  // overlay units
// The cutting plane's button, narrower, right of the four options where the strip has room.
constexpr int kPlaneButtonLeft = 545;   // overlay units
constexpr int kPlaneButtonWidth = 90;   // overlay units
// The names, one line each, from the grey area's top left corner.
constexpr int kLabelLeft = 20;          // overlay units
constexpr int kLabelFirstLine = 32;     // overlay units, baseline
constexpr int kLabelLinePitch = 22;     // overlay units
constexpr int kFigureRegular = 5;

// The selected button's picture is drawn once more on itself, adding 0.3 of it: the picture
// brightened, whatever its colours.
void Highlight(int x, int width, TextureName picture) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_SRC_ALPHA);
    glColor4f(0.5f, 0.5f, 0.5f, 0.3f);
    DrawImage(x, kButtonTop, width, kButtonHeight, picture);
    glDisable(GL_BLEND);
}

void DrawLabels(const Section& section) {
    int y = kLabelFirstLine;
    if (FigureNumber(app.section, app.lessonIndex) == kFigureRegular) {
        glColor3ub(255, 255, 255);
        DrawTextLiteral(kLabelLeft, y, PolyhedronName(app.viewerPolyhedron));
        y += kLabelLinePitch;
    }
    if (section.name == SectionName::None) return;
    glColor3ub(kSectionColour.r, kSectionColour.g, kSectionColour.b);
    DrawTextLiteral(kLabelLeft, y, SectionLabel(section.name));
}
}  // namespace

void DrawViewer() {
    const Section section = ViewerSection();
    SetProjection(false);
    DrawRect(0, 0, 640, 445, 0, 0, 50);
    DrawRect(10, 10, 620, 425, 80, 80, 80);
    DrawImage(0, 445, 640, 35, texBackline);
    for (int i = 1; i <= kViewerOptions; ++i) {
        const TextureName picture = texControl[ButtonPicture(app.menuItem, i, app.viewerToggle[i])];
        const int x = kButtonsLeft + (i - 1) * kButtonPitch;
        DrawImage(x, kButtonTop, kButtonWidth, kButtonHeight, picture);
        if (i == app.viewerOption) Highlight(x, kButtonWidth, picture);
    }
    const TextureName plane = texPlaneButton[app.viewerPlaneOn ? 2 : 1];
    DrawImage(kPlaneButtonLeft, kButtonTop, kPlaneButtonWidth, kButtonHeight, plane);
    if (app.viewerOption == kPlaneButton) Highlight(kPlaneButtonLeft, kPlaneButtonWidth, plane);
    DrawLabels(section);
    SetProjection(true);
    DrawFigure();
    DrawSection(section);
}

std::optional<LayerKey> ViewerFrameKey() {
    LayerKey key("viewer");
    key.Add(app.section).Add(app.lessonIndex).Add(app.menuItem).Add(app.viewerPolyhedron);
    key.Add(std::bit_cast<std::uint32_t>(app.viewerMouseX)).Add(std::bit_cast<std::uint32_t>(app.viewerMouseY));
    key.Add(app.viewerOption).Add(app.viewerPlaneOn ? 1 : 0).Add(app.viewerPlaneStep);
    for (int i = 1; i <= kViewerOptions; ++i) key.Add(app.viewerToggle[i] ? 1 : 0);
    key.Add(texBackline).Add(texPlaneButton[1]).Add(texPlaneButton[2]);
    for (int i = 1; i <= 16; ++i) key.Add(texControl[i]);
    return key;
}
