// True shapes on a 16:9 screen, 1920 x 1080 pixels under an X server of the test's own: the
// viewer's sphere is a circle and a cube's face a square, a circle drawn in a page's picture
// stays a circle, and the strips and frames still fill their places.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "lessons/lesson_state.h"
#include "quiz/quiz_run.h"
#include "render/projection.h"
#include "render/render_fixture.h"
#include "render/textures.h"
#include "state/app_state.h"
#include "viewer/cutting_plane.h"

namespace {

constexpr Rgb kGrey{80, 80, 80};
constexpr Rgb kFrame{0, 0, 50};

// The bounding box of the pixels that pass, in pixels.
struct Box {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// Within the overlay rectangle given (the whole overlay unless told).
template <typename Pass>
Box BoxOf(const Frame& frame, Pass pass, double x = 0, double y = 0, double w = 640, double h = 480) {
    Box box;
    const double sx = frame.width / kOverlayWidth, sy = frame.height / kOverlayHeight;
    for (int py = static_cast<int>(y * sy); py < static_cast<int>((y + h) * sy); ++py)
        for (int px = static_cast<int>(x * sx); px < static_cast<int>((x + w) * sx); ++px)
            if (pass(frame.Pixel(px, py))) {
                box.left = std::min(box.left, px), box.right = std::max(box.right, px);
                box.top = std::min(box.top, py), box.bottom = std::max(box.bottom, py);
            }
    return box;
}

bool IsLit(Rgb c) {
    return c.r < 40 && c.g < 40 && c.b > c.r + 25;
}

class TrueShapeTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SetMaterialColor(0.1f, 0.1f, 0.7f);
        app.screen = ScreenViewer;
        app.lessonOpen = true;
        app.viewerToggle = {{true, false, false, false}};
        app.viewerPlaneOn = false;
        app.viewerNetOn = false;
        app.viewerNetPhase = 0.0f;
        app.viewerMouseX = 320.0f;
        app.viewerMouseY = 240.0f;
    }
};

// The sphere is as wide as it is high on the screen, within 1 %, and as high as at 4:3: 2 * 0.7
// units seen 5 units away through a vertical field of 45 degrees, of the window's height.
TEST_F(TrueShapeTest, TheViewersSphereIsRound) {
    app.section = 2, app.menuItem = 2, app.lessonCount = 3, app.lessonIndex = 3;
    const Frame frame = DrawFrame();
    ASSERT_EQ(frame.width, 1920);
    ASSERT_EQ(frame.height, 1080);
    SaveScreenshot(frame, "true_shape_sphere");
    const Box box = BoxOf(frame, IsLit, 12, 12, 616, 421);  // inside the frame, whose blue would pass
    ASSERT_GT(box.Width(), 100);
    EXPECT_NEAR(static_cast<double>(box.Width()) / box.Height(), 1.0, 0.01) << box.Width() << " x " << box.Height();
    const double expected = 1080 * 0.7 / (5 * std::tan(22.5 * 3.14159265358979 / 180));
    EXPECT_NEAR(box.Height(), expected, expected * 0.03) << "the size follows the height";
    // The frame and the grey area still fill the window.
    EXPECT_EQ(frame.Overlay(5, 200), kFrame);
    EXPECT_EQ(frame.Overlay(635, 200), kFrame);
    EXPECT_EQ(frame.Overlay(12, 12), kGrey);
    EXPECT_EQ(frame.Overlay(627, 432), kGrey);
}

// Seen face on, with neither turn nor tilt, the cube's front face is a square.
TEST_F(TrueShapeTest, TheCubesFaceIsASquare) {
    app.section = 1, app.menuItem = 1, app.lessonCount = 5, app.lessonIndex = 3;
    app.viewerMouseY = 320.0f;  // no tilt
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "true_shape_cube");
    const Box box = BoxOf(frame, IsLit, 12, 12, 616, 421);  // inside the frame, whose blue would pass
    ASSERT_GT(box.Width(), 100);
    EXPECT_NEAR(static_cast<double>(box.Width()) / box.Height(), 1.0, 0.01) << box.Width() << " x " << box.Height();
}

// A page's picture holding a black circle on white: drawn on the page it is a circle, centred in
// the picture's place, which it no longer fills from side to side.
TEST_F(TrueShapeTest, ACircleInAPagesPictureStaysRound) {
    constexpr int kW = 800, kH = 300;  // the place's shape, 400 x 150 units
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool ink = std::hypot(x + 0.5 - kW / 2.0, y + 0.5 - kH / 2.0) < 120;
            const std::uint8_t v = ink ? 0 : 255;
            pixels.insert(pixels.end(), {v, v, v});
        }
    TempFolder folder;
    SavedTextures saved{lesson.pageTexture};
    lesson.pageTexture = LoadPictureFixture(folder, "circle.bmp", kW, kH, 3, pixels);
    app.screen = ScreenLessons;
    app.section = 1, app.menuItem = 1, app.lessonCount = 5, app.lessonIndex = 1;
    app.lessonOpen = true;
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "true_shape_page");
    const Box ink = BoxOf(frame, [](Rgb c) { return c.r < 20 && c.g < 20 && c.b < 20; }, 230, 290, 400, 150);
    ASSERT_GT(ink.Width(), 100);
    EXPECT_NEAR(static_cast<double>(ink.Width()) / ink.Height(), 1.0, 0.01) << ink.Width() << " x " << ink.Height();
    // The circle's middle is the place's: 230 + 200 units across, 290 + 75 down.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 430 * 3.0, 3);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 365 * 2.25, 3);
}

// The results window's medal at its own shape, its ring round; the window stretched as a panel,
// so the counts stand in its dark box as at 4:3, the longest mark line too.
TEST_F(TrueShapeTest, TheResultsMedalIsRoundAndTheCountsStayInTheDarkBox) {
    app.screen = ScreenTest;
    app.section = 1, app.menuItem = 1;
    app.testFinished = true;
    app.questionNumber = 10;
    app.correctCount = 10;
    testRun = TestRun{};
    testRun.length = 10;
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "true_shape_results");
    // The white ring and the gold disc inside it; the ribbons are red and blue.
    const Box medal = BoxOf(frame, [](Rgb c) { return c.r > 150 && c.g > 150; }, 150, 185, 80, 115);
    ASSERT_GT(medal.Width(), 100);
    EXPECT_NEAR(static_cast<double>(medal.Width()) / medal.Height(), 1.0, 0.01) << medal.Width() << " x " << medal.Height();

    const Box dark = BoxOf(frame, [](Rgb c) { return c.r < 15 && c.g < 15 && c.b < 40; }, 120, 140, 400, 200);
    const Box green = BoxOf(frame, [](Rgb c) { return c.r == 0 && c.g == 255 && c.b == 0; }, 120, 140, 400, 200);
    ASSERT_GT(dark.Width(), 300);
    ASSERT_GT(green.Width(), 30) << "«Правильных: 10»";
    EXPECT_GT(green.left, dark.left);
    EXPECT_LT(green.right, dark.right);
    EXPECT_GT(green.top, dark.top);
    EXPECT_LT(green.bottom, dark.bottom);

    // The longest mark line, «… 2 (неудовлетворительно)», still ends inside the box.
    app.correctCount = 0;
    const Frame none = DrawFrame();
    const Box yellow = BoxOf(none, [](Rgb c) { return c.r == 255 && c.g == 235 && c.b == 0; }, 120, 140, 400, 200);
    ASSERT_GT(yellow.Width(), 30);
    EXPECT_LT(yellow.right, dark.right);
}

}  // namespace

// Never destroyed: the server ends with the test process.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto* server = new XServer(1920, 1080);
    setenv("DISPLAY", server->Display().c_str(), 1);
    return RUN_ALL_TESTS();
}
