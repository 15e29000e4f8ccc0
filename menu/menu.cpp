// Drawing of the intro picture and of the ring of menu panels.
#include "menu/menu.h"

#include <GL/freeglut.h>

#include <bit>
#include <cstdint>

#include "menu/menu_ring.h"
#include "platform/cp1251.h"
#include "render/projection.h"
#include "render/text.h"
#include "render/textures.h"
#include "state/app_state.h"

namespace {

constexpr float kIntroFadeStep = 0.0025f;    // alpha added a frame
constexpr float kIntroDistance = 7.0f;       // the card 2.6 units in front of the eye
constexpr float kPanelLift = 0.01f;          // picture above the slab, scaled units
constexpr auto kNoDataFolders = Cp1251("Нет папок images и geometry: программа запущена не из своей папки.");


// One panel of the ring: a blue slab with its picture on the outer face, placed by the
// translation, then the rotations about X, Y and Z (degrees, in that order), then the scale.
void DrawMenuPanel(std::uint8_t index, bool highlighted, float tx, float ty, float tz, float sx,
                   float sy, float sz, float ax, float ay, float az) {
    glPushMatrix();
    glTranslatef(tx, ty, tz);
    glRotatef(ax, 1.0f, 0.0f, 0.0f);
    glRotatef(ay, 0.0f, 1.0f, 0.0f);
    glRotatef(az, 0.0f, 0.0f, 1.0f);
    glScalef(sx, sy, sz);
    SetMaterialColor(0.1f, 0.1f, 0.7f);
    glutSolidCube(kSlabEdge);
    glTranslatef(0.0f, 0.0f, kPanelLift);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texMenuPanel[index]);
    SetMaterialColor(10.0f, 10.0f, 10.0f);
    glCallList(kQuadList);
    if (highlighted) {
        // The selected panel's picture multiplied, pixel by pixel, by the highlight.
        glTranslatef(0.0f, 0.0f, kPanelLift);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
        glBindTexture(GL_TEXTURE_2D, texTexBlend);
        glCallList(kQuadList);
        glDisable(GL_BLEND);
    }
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

// Panel k sits at (k - 1) x 45 degrees + menuRollAngle about the X axis; a positive angle
// turns the front of the ring downwards. The eight turns add up to 360 degrees.
void DrawMenuPanels() {
    for (int k = 1; k <= kPanelCount; ++k) {
        DrawMenuPanel(static_cast<std::uint8_t>(k), k == app.menuItem, 0.0f, 0.0f, kPanelOffset, kPanelScaleX,
                      kPanelScaleY, kPanelScaleZ, 0.0f, 0.0f, 0.0f);
        glRotatef(kPanelSpacing, 1.0f, 0.0f, 0.0f);
    }
}

}  // namespace

void AdvanceIntro(int steps) {
    for (int i = 0; i < steps && app.introFade < 1.0f; ++i) app.introFade += kIntroFadeStep;
}

void DrawIntro() {
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texVlm);
    glTranslatef(0.0f, 0.0f, kIntroDistance);
    // Colour = picture x fade + background x picture: at fade 0 the picture only darkens the
    // background, and it brightens as the fade grows.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_SRC_COLOR);
    glColor4f(0.1f, 0.1f, 0.1f, app.introFade);
    glCallList(kQuadList);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    if (app.dataFoldersMissing) {
        // In the card's place, which has no picture then either.
        SetProjection(false);
        glColor3ub(255, 255, 255);
        const std::string_view line = kNoDataFolders.View();
        DrawTextLiteral(static_cast<std::uint32_t>(320 - 7 * static_cast<int>(line.size()) / 2), 240, line);
        SetProjection(true);
    }
}

void DrawMenu() {
    glTranslatef(0.0f, 0.0f, kRingDistance);
    glRotatef(app.menuRollAngle, 1.0f, 0.0f, 0.0f);
    DrawMenuPanels();
}

std::optional<LayerSignature> IntroSignature() {
    if (app.introFade < 1.0f) return std::nullopt;
    LayerSignature signature("intro");
    signature.Add(std::bit_cast<std::uint32_t>(app.introFade)).Add(app.dataFoldersMissing ? 1 : 0).Add(texVlm);
    return signature;
}

LayerSignature MenuSignature() {
    LayerSignature signature("menu");
    signature.Add(std::bit_cast<std::uint32_t>(app.menuRollAngle)).Add(app.menuItem);
    for (int k = 1; k <= kPanelCount; ++k) signature.Add(texMenuPanel[k]);
    signature.Add(texTexBlend);
    return signature;
}
