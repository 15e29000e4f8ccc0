// The intro, the ring of menu panels and the overlays on a real window, drawn with pictures
// of one flat colour each so that every pixel says which picture it shows and how.
#include <GL/freeglut.h>

#include <array>
#include <string>

#include "common/temp_folder.h"
#include "menu/menu.h"
#include "render/render_fixture.h"
#include "render/textures.h"
#include "state/app_state.h"

namespace {

class MenuRenderTest : public RenderTest {
protected:
    TextureName Flat(Rgb c) { return LoadFlatFixture(folder_, c); }

    TempFolder folder_;
    SavedTextures saved_{texMenuPanel, texTexBlend, texVlm, texAbout, texGui01, texHelp};
};

Rgb Panel(int k) { return {200, 20 * k + 40, 100}; }
constexpr Rgb kHighlight{128, 255, 64};

Rgb Multiplied(Rgb picture, Rgb highlight) {
    return {picture.r * highlight.r / 255, picture.g * highlight.g / 255,
            picture.b * highlight.b / 255};
}

void ExpectNear(Rgb actual, Rgb expected, const char* what = "") {
    constexpr int kTolerance = 2;
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << actual << " vs " << expected << " " << what;
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << actual << " vs " << expected << " " << what;
    EXPECT_NEAR(actual.b, expected.b, kTolerance) << actual << " vs " << expected << " " << what;
}

// At rest panel menuItem faces the viewer, multiplied by the highlight; the panel before it
// shows above, the one after it below, both plain.
TEST_F(MenuRenderTest, SelectedPanelFacesTheViewerUnderTheHighlight) {
    for (int k = 1; k <= 8; ++k) texMenuPanel[k] = Flat(Panel(k));
    texTexBlend = Flat(kHighlight);
    app.screen = ScreenMenu;
    for (int item = 1; item <= 4; ++item) {
        SCOPED_TRACE(item);
        app.menuItem = static_cast<std::uint8_t>(item);
        app.menuRollAngle = -(item - 1) * 45.0f;
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, "menu_item" + std::to_string(item));
        ExpectNear(frame.Overlay(320, 240), Multiplied(Panel(item), kHighlight));
        ExpectNear(frame.Overlay(150, 240), Multiplied(Panel(item), kHighlight), "368 units wide");
        EXPECT_EQ(frame.Overlay(125, 240), kClearColour);
        ExpectNear(frame.Overlay(320, 110), Panel(item == 1 ? 8 : item - 1));
        ExpectNear(frame.Overlay(320, 370), Panel(item + 1));
    }
}

// During a roll the highlight stays on the item being left.
TEST_F(MenuRenderTest, HighlightStaysOnTheOldItemUntilTheRollEnds) {
    for (int k = 1; k <= 8; ++k) texMenuPanel[k] = Flat(Panel(k));
    texTexBlend = Flat(kHighlight);
    app.screen = ScreenMenu;
    app.menuRollingDown = true;
    for (int i = 0; i < 44; ++i) AnimateMenu();
    Frame frame = DrawFrame();
    ExpectNear(frame.Overlay(320, 240), Panel(2), "panel 2 almost in front, not yet selected");
    AnimateMenu();
    AnimateMenu();
    frame = DrawFrame();
    ExpectNear(frame.Overlay(320, 240), Multiplied(Panel(2), kHighlight));
}

// Picture x fade + background x picture: the card darkens the background at first and
// brightens over about 400 frames; nothing of the overlays shows on the intro.
TEST_F(MenuRenderTest, IntroCardFadesInWithoutOverlays) {
    constexpr Rgb card{200, 100, 50};
    texVlm = Flat(card);
    texGui01 = Flat({90, 90, 90});
    app.helpVisible = true;
    app.aboutVisible = true;
    Frame frame = DrawFrame();
    ExpectNear(frame.Overlay(320, 240), {8, 0, 37});
    EXPECT_EQ(frame.Overlay(320 - 95, 240), kClearColour) << "the card is about 178 units wide";
    EXPECT_EQ(frame.Overlay(50, 462), kClearColour) << "no corner picture";
    EXPECT_EQ(frame.Overlay(320 + 95, 240), kClearColour);
    StepWithoutDrawing(399);
    frame = DrawFrame();
    EXPECT_GE(app.introFade, 1.0f);
    EXPECT_LT(app.introFade, 1.0f + 0.0025f);
    ExpectNear(frame.Overlay(320, 240), {208, 100, 87});
    ExpectNear(frame.Overlay(320 - 80, 240 - 80), {208, 100, 87});
}

TEST_F(MenuRenderTest, HelpBlockIsFourPicturesInAWhiteFrame) {
    const std::array<Rgb, 4> pages{{{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}}};
    for (int i = 1; i <= 4; ++i) texHelp[i] = Flat(pages[i - 1]);
    app.screen = ScreenMenu;
    app.helpVisible = true;
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "menu_help");
    constexpr Rgb white{255, 255, 255};
    for (auto [x, y] : {std::pair{223.5, 148.5}, {416.5, 331.5}, {320.0, 148.5}, {223.5, 240.0}})
        EXPECT_EQ(frame.Overlay(x, y), white) << x << ", " << y;
    for (int i = 1; i <= 4; ++i)
        ExpectNear(frame.Overlay(320, 150 + (i - 1) * 45 + 22.5), pages[i - 1]);
    EXPECT_NE(frame.Overlay(220, 240), white);
    EXPECT_NE(frame.Overlay(420, 240), white);
}

// The about box hides everything but the corner picture, which is added to the frame.
TEST_F(MenuRenderTest, AboutBoxCoversTheHelpAndTheCornerPictureLiesOnTop) {
    texAbout = Flat({250, 240, 200});
    texGui01 = Flat({40, 40, 40});
    app.screen = ScreenMenu;
    app.helpVisible = true;
    app.aboutVisible = true;
    Frame frame = DrawFrame();
    ExpectNear(frame.Overlay(40, 240), {0, 0, 125});
    ExpectNear(frame.Overlay(320, 240), {250, 240, 200});
    ExpectNear(frame.Overlay(600, 10), {0, 0, 125});
    ExpectNear(frame.Overlay(50, 462), {40, 40, 165});
    EXPECT_EQ(frame.Overlay(50, 470), frame.Overlay(50, 462)) << "25 units high, 5 above the edge";
    ExpectNear(frame.Overlay(50, 477), {0, 0, 125});
    app.aboutVisible = false;
    app.helpVisible = false;
    frame = DrawFrame();
    ExpectNear(frame.Overlay(50, 462), {50, 40, 230}, "added to the menu's background");
}

}  // namespace
