// Start-up and frame composition on a real window: the full-screen view, the first frame,
// the state every frame must leave behind, the overlay coordinates and the caret timer.
#include <GL/freeglut.h>

#include <array>
#include <chrono>
#include <cmath>

#include "app/dispatch.h"
#include "app/startup.h"
#include "render/projection.h"
#include "render/render_fixture.h"
#include "state/app_state.h"

namespace {

using StartupTest = RenderTest;
using FrameTest = RenderTest;

// No reshape callback: GLUT's own keeps the viewport over the whole full-screen window.
TEST_F(StartupTest, WindowFillsTheScreenAndTheViewportTheWindow) {
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_SCREEN_WIDTH));
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), glutGet(GLUT_SCREEN_HEIGHT));
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    EXPECT_EQ(viewport, (std::array<GLint, 4>{0, 0, glutGet(GLUT_WINDOW_WIDTH),
                                               glutGet(GLUT_WINDOW_HEIGHT)}));
}

TEST_F(StartupTest, LightAndMaterialAreFixedForTheRun) {
    struct Row {
        const char* name;
        GLenum face;
        GLenum parameter;
        bool light;
        std::array<float, 4> expected;
    } rows[] = {
        // Set with the identity modelview, so the direction is the same in eye coordinates.
        {"light position", GL_LIGHT0, GL_POSITION, true, {1.0f, 0.1f, 2.0f, 0.0f}},
        {"light diffuse", GL_LIGHT0, GL_DIFFUSE, true, {0.5f, 0.5f, 0.5f, 0.1f}},
        {"light specular", GL_LIGHT0, GL_SPECULAR, true, {0.5f, 0.5f, 0.5f, 0.1f}},
        {"material specular", GL_FRONT, GL_SPECULAR, false, {0.1f, 0.1f, 0.1f, 0.0f}},
        {"material diffuse", GL_FRONT, GL_DIFFUSE, false, {0.1f, 0.1f, 0.7f, 0.0f}},
        {"material ambient", GL_FRONT, GL_AMBIENT, false, {0.1f, 0.1f, 0.7f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::array<float, 4> value{};
        if (row.light)
            glGetLightfv(row.face, row.parameter, value.data());
        else
            glGetMaterialfv(row.face, row.parameter, value.data());
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(value[i], row.expected[i], 1e-6) << i;
    }
    GLfloat shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_NEAR(shininess, 0.1f, 1e-6);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    GLint shadeModel = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shadeModel);
    EXPECT_EQ(shadeModel, GL_SMOOTH);
}

// The first frame is the intro: the card, about 178 units square, centred on the background.
TEST_F(FrameTest, FirstFrameIsTheIntroCardOnTheClearColour) {
    const Frame frame = DrawFrame();
    int strayPixels = 0;
    for (double y = 0.5; y < 480; y += 8)
        for (double x = 0.5; x < 640; x += 8)
            if ((x < 225 || x > 415 || y < 145 || y > 335) && frame.Overlay(x, y) != kClearColour)
                ++strayPixels;
    EXPECT_EQ(strayPixels, 0);
    EXPECT_NE(frame.Overlay(320, 240), kClearColour);
}

std::array<float, 16> Matrix(GLenum which) {
    std::array<float, 16> m{};
    glGetFloatv(which, m.data());
    return m;
}

// Column-major, as OpenGL keeps them.
std::array<float, 16> Perspective() {
    const float f = 1.0f / std::tan(22.5f * 3.14159265f / 180.0f);
    const float n = 0.1f, far = 100.0f;
    return {f * 3.0f / 4.0f, 0, 0, 0, 0, f, 0, 0, 0, 0, (far + n) / (n - far), -1,
            0, 0, 2 * far * n / (n - far), 0};
}

std::array<float, 16> EyeTenBack() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -10, 1};
}

void ExpectMatrixNear(const std::array<float, 16>& actual, const std::array<float, 16>& expected) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << "element " << i;
}

// What every frame must find and leave: the perspective, the eye 10 units back, the modelview
// matrix mode, lighting and depth test on, texturing and blending off, culling on.
void ExpectTheViewBetweenFrames() {
    ExpectMatrixNear(Matrix(GL_PROJECTION_MATRIX), Perspective());
    ExpectMatrixNear(Matrix(GL_MODELVIEW_MATRIX), EyeTenBack());
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(FrameTest, StartUpLeavesTheViewEveryFrameExpects) {
    SetProjection(true);  // other tests of this process may have drawn
    ExpectTheViewBetweenFrames();
}

TEST_F(FrameTest, EveryScreenLeavesTheViewAsItFoundIt) {
    for (Screen screen : {ScreenIntro, ScreenMenu, ScreenLessons, ScreenViewer, ScreenTest}) {
        for (bool overlays : {false, true}) {
            SCOPED_TRACE(testing::Message() << "screen " << int(screen) << " overlays " << overlays);
            SetProjection(true);
            app.screen = screen;
            app.helpVisible = overlays;
            app.aboutVisible = overlays;
            DrawFrame();
            ExpectTheViewBetweenFrames();
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
    }
}

// The overlay is 640 x 480 units over the whole window, origin at the bottom left.
TEST_F(FrameTest, OverlayUnitsStretchOverTheWindow) {
    SetProjection(false);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3ub(255, 0, 0);
    glRecti(100, 380, 200, 480);  // upward units: 100 units down from the top edge
    glColor3ub(0, 255, 0);
    glRecti(540, 0, 640, 100);    // bottom-right corner
    glutSwapBuffers();
    const Frame frame = LastFrame();
    SetProjection(true);
    EXPECT_EQ(frame.Overlay(150, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(frame.Overlay(99, 50), kClearColour);
    EXPECT_EQ(frame.Overlay(150, 101), kClearColour);
    EXPECT_EQ(frame.Overlay(639.5, 479.5), (Rgb{0, 255, 0}));
    EXPECT_EQ(frame.Overlay(539, 479.5), kClearColour);
    const double area = 100 * 100 * (frame.width / 640.0) * (frame.height / 480.0);
    EXPECT_NEAR(frame.CountInOverlay(0, 0, 640, 480, {255, 0, 0}), area, area * 0.02);
}

// The caret timer flips the phase every 200 ms and re-arms itself.
TEST_F(FrameTest, CaretPhaseFlipsEvery200Milliseconds) {
    int flips = 0;
    bool last = app.caretVisible;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1300);
    while (std::chrono::steady_clock::now() < deadline) {
        glutMainLoopEvent();
        if (app.caretVisible != last) {
            ++flips;
            last = app.caretVisible;
        }
    }
    EXPECT_GE(flips, 4);
    EXPECT_LE(flips, 7);
}

}  // namespace
