// The viewer's screen: a dark blue frame round a grey area, the strip of option buttons at
// the bottom, the names of the solid and of its section in the area's corner, and the solid
// in front of them in the 3D view.
#include "viewer/viewer.h"

#include <GL/gl.h>

#include <bit>

#include "platform/cp1251.h"
#include "render/primitives.h"
#include "render/projection.h"
#include "render/text.h"
#include "render/textures.h"
#include "state/app_state.h"
#include "state/figures.h"
#include "viewer/cutting_plane.h"
#include "viewer/drag.h"
#include "viewer/figure.h"
#include "viewer/net.h"
#include "viewer/viewer_rules.h"
#include "viewer/viewer_solid.h"

namespace {
// The height scale beside the plane: a bar from the solid's top to its bottom along the
// plane's normal, and a mark where the plane is.
constexpr int kScaleLeft = 596;         // overlay units
constexpr int kScaleTop = 120;          // overlay units
constexpr int kScaleHeight = 240;       // overlay units
constexpr int kScaleWidth = 4;          // overlay units
constexpr int kScaleMarkWidth = 16;     // overlay units
constexpr int kScaleMarkHeight = 4;     // overlay units
constexpr Colour kScaleColour{170, 175, 200};
// The names, one line each, from the grey area's top left corner.
constexpr int kLabelLeft = 20;          // overlay units
constexpr int kLabelFirstLine = 32;     // overlay units, baseline
constexpr int kLabelLinePitch = 22;     // overlay units

constexpr int kFocusFrame = 2;  // overlay units: the focused button's frame, inside its edge
constexpr Colour kFocusColour{255, 215, 0};

// The selected button's picture is drawn once more on itself, adding 0.3 of it: the picture
// brightened, whatever its colours; a gold frame inside its edge shows the focus plainly on
// any picture.
void Highlight(const OverlayRect& r, TextureName picture) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_SRC_ALPHA);
    glColor4f(0.5f, 0.5f, 0.5f, 0.3f);
    DrawImageStretched(r.left, r.top, r.width, r.height, picture);
    glDisable(GL_BLEND);
    const Colour c = kFocusColour;
    DrawRect(r.left, r.top, r.width, kFocusFrame, c.r, c.g, c.b);
    DrawRect(r.left, r.top + r.height - kFocusFrame, r.width, kFocusFrame, c.r, c.g, c.b);
    DrawRect(r.left, r.top, kFocusFrame, r.height, c.r, c.g, c.b);
    DrawRect(r.left + r.width - kFocusFrame, r.top, kFocusFrame, r.height, c.r, c.g, c.b);
}

// The picture of button 1..6 as its switch stands.
TextureName ButtonTexture(int button) {
    if (button == kPlaneButton) return texPlaneButton[app.viewerPlaneOn ? 2 : 1];
    if (button == kNetButton) return texNetButton[app.viewerNetOn ? 2 : 1];
    return texControl[ButtonPicture(app.section, button, app.viewerToggle[button])];
}

constexpr auto kNoSection = Cp1251<40>("Сечение: нет — PgUp, PgDn");
constexpr auto kNoNet = Cp1251<40>("У шара нет развёртки");

void DrawLabels(const Section& section) {
    int y = kLabelFirstLine;
    if (FigureNumber(app.section, app.lessonIndex) == kFigureRegular) {
        glColor3ub(255, 255, 255);
        DrawTextLiteral(kLabelLeft, y, PolyhedronName(app.viewerPolyhedron));
        y += kLabelLinePitch;
    }
    if (app.viewerNetOn && !HasNet(OpenSolid())) {
        glColor3ub(255, 255, 255);
        DrawTextLiteral(kLabelLeft, y, kNoNet.View());
        y += kLabelLinePitch;
    }
    if (!app.viewerPlaneOn || NetShown()) return;
    glColor3ub(kSectionColour.r, kSectionColour.g, kSectionColour.b);
    // With the plane on and nothing cut the label says how to reach the solid.
    DrawTextLiteral(kLabelLeft, y, section.name == SectionName::None ? kNoSection.View() : SectionLabel(section.name));
}

void DrawHeightScale() {
    if (!app.viewerPlaneOn || NetShown()) return;
    const Colour c = kScaleColour;
    DrawRect(kScaleLeft, kScaleTop, kScaleWidth, kScaleHeight, c.r, c.g, c.b);
    const int ends = kScaleMarkWidth / 2;
    DrawRect(kScaleLeft - ends / 2, kScaleTop, ends + kScaleWidth, 1, c.r, c.g, c.b);
    DrawRect(kScaleLeft - ends / 2, kScaleTop + kScaleHeight - 1, ends + kScaleWidth, 1, c.r, c.g, c.b);
    const double fraction = PlaneScaleFraction();
    const int y = kScaleTop + static_cast<int>((1.0 - fraction) * (kScaleHeight - kScaleMarkHeight) + 0.5);
    const Colour m = kSectionColour;
    DrawRect(kScaleLeft + kScaleWidth / 2 - kScaleMarkWidth / 2, y, kScaleMarkWidth, kScaleMarkHeight, m.r, m.g, m.b);
}
}  // namespace

void AdvanceViewer(int steps) {
    app.viewerFigure = static_cast<std::uint8_t>(FigureNumber(app.section, app.lessonIndex));
    for (int i = 0; i < steps; ++i) {
        StepPlane();
        StepNet();
    }
    // A drag goes on past the window's edges: the stored position wraps, and the pointer with it.
    if (app.section == 1 || app.section == 2) WrapStoredPointer();
}

void DrawViewer() {
    const Section section = ViewerSection();
    SetProjection(false);
    DrawRect(0, 0, 640, 445, 0, 0, 50);
    DrawRect(10, 10, 620, 425, 80, 80, 80);
    DrawImageStretched(kViewerStrip, texBackline);
    for (int i = 1; i <= kViewerButtons; ++i) {
        const OverlayRect& r = ViewerButtonRect(i);
        const TextureName picture = ButtonTexture(i);
        DrawImageStretched(r.left, r.top, r.width, r.height, picture);
        if (i == app.viewerOption) Highlight(r, picture);
    }
    DrawLabels(section);
    DrawHeightScale();
    SetProjection(true);
    DrawFigure();
    DrawSection(section);
}

std::optional<LayerSignature> ViewerSignature() {
    // The net unfolding or folding back, and the plane gliding to its height, move the picture
    // every frame.
    if (ViewerMoving()) return std::nullopt;
    LayerSignature signature("viewer");
    signature.Add(app.section).Add(app.lessonIndex).Add(app.viewerPolyhedron);
    signature.Add(std::bit_cast<std::uint32_t>(app.viewerMouseX)).Add(std::bit_cast<std::uint32_t>(app.viewerMouseY));
    const auto height = std::bit_cast<std::uint64_t>(PlaneHeight());
    signature.Add(app.viewerOption).Add(app.viewerPlaneOn ? 1 : 0);
    signature.Add(static_cast<std::uint32_t>(height)).Add(static_cast<std::uint32_t>(height >> 32));
    signature.Add(app.viewerNetOn ? 1 : 0).Add(std::bit_cast<std::uint32_t>(app.viewerNetPhase));
    for (int i = 1; i <= kViewerOptions; ++i) signature.Add(app.viewerToggle[i] ? 1 : 0);
    signature.Add(texBackline).Add(texPlaneButton[1]).Add(texPlaneButton[2]).Add(texNetButton[1]).Add(texNetButton[2]);
    for (int i = 1; i <= 16; ++i) signature.Add(texControl[i]);
    return signature;
}
