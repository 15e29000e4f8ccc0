// Pictures and rectangles on a real window, the picture loader and the texture catalogue.
#include <GL/freeglut.h>

#include <algorithm>
#include <cstdlib>
#include <array>
#include <map>
#include <set>
#include <string>

#include "common/temp_folder.h"
#include "platform/picture.h"
#include "render/gl_capabilities.h"
#include "render/primitives.h"
#include "render/render_fixture.h"
#include "render/textures.h"

namespace {

using TextureRenderTest = RenderTest;

// 2 x 2, rows from the top: red, green / blue, white.
const std::vector<std::uint8_t> kQuadrants{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

GLint BoundTexture() {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    return bound;
}

TEST_F(TextureRenderTest, PictureStandsUprightStretchedOverItsRectangle) {
    TempFolder folder;
    const TextureName texture = LoadPictureFixture(folder, "quadrants.bmp", 2, 2, 3, kQuadrants);
    ASSERT_NE(texture, 0u);
    const Frame frame = DrawOverlay([&] { DrawImageStretched(0, 0, 640, 480, texture); });
    // The centre of each quarter samples its texel alone; the picture is stretched, not tiled.
    EXPECT_EQ(frame.Overlay(160, 120), (Rgb{255, 0, 0})) << "first texel at the top left";
    EXPECT_EQ(frame.Overlay(480, 120), (Rgb{0, 255, 0}));
    EXPECT_EQ(frame.Overlay(160, 360), (Rgb{0, 0, 255}));
    EXPECT_EQ(frame.Overlay(480, 360), (Rgb{255, 255, 255}));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "texturing off after the picture";
    EXPECT_EQ(BoundTexture(), static_cast<GLint>(texture));
}

// An OpenGL without non-power-of-two textures, forced here: a 3 x 2 picture is scaled to 4 x 2
// before upload and still draws its three columns over the whole rectangle.
TEST_F(TextureRenderTest, APictureIsScaledToPowersOfTwoWhereTheGlTakesNoOther) {
    const GlCapabilities real = glCapabilities;
    glCapabilities.nonPowerOfTwoTextures = false;
    TempFolder folder;
    // Rows from the top: red, green, blue / red, green, blue.
    const std::vector<std::uint8_t> columns{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    const TextureName texture = LoadPictureFixture(folder, "columns.bmp", 3, 2, 3, columns);
    glCapabilities = real;
    ASSERT_NE(texture, 0u);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 2);
    const Frame frame = DrawOverlay([&] { DrawImageStretched(0, 0, 640, 480, texture); });
    // Near each column's middle the scaled texels keep the column's colour within filtering.
    auto dominant = [](Rgb pixel) { return pixel.r > 150 ? 0 : pixel.g > 150 ? 1 : pixel.b > 150 ? 2 : -1; };
    EXPECT_EQ(dominant(frame.Overlay(40, 240)), 0) << "red on the left";
    EXPECT_EQ(dominant(frame.Overlay(320, 240)), 1) << "green in the middle";
    EXPECT_EQ(dominant(frame.Overlay(600, 240)), 2) << "blue on the right";
}

// List 1 in the 3D view: a square of edge 0.8 at z = 0.4 facing the eye, picture upright.
TEST_F(TextureRenderTest, QuadListShowsThePictureUprightFacingTheEye) {
    TempFolder folder;
    const TextureName texture = LoadPictureFixture(folder, "quadrants.bmp", 2, 2, 3, kQuadrants);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glCallList(kQuadList);
    glDisable(GL_TEXTURE_2D);
    glutSwapBuffers();
    const Frame& frame = LastFrame();
    // The eye is 10 units back with a 45-degree view: at distance 9.6 half the screen's
    // height is 9.6 tan 22.5 = 3.98 units, so a quarter's centre (0.2 off the axis) lies
    // 0.2 / 3.98 of half the height from the middle.
    const int offset = static_cast<int>(0.2 / 3.976 * frame.height / 2);
    const int cx = frame.width / 2, cy = frame.height / 2;
    // Filtered in perspective, a quarter's centre is its texel within a few levels.
    auto near = [](Rgb actual, Rgb expected) {
        return std::abs(actual.r - expected.r) < 16 && std::abs(actual.g - expected.g) < 16 &&
               std::abs(actual.b - expected.b) < 16;
    };
    EXPECT_PRED2(near, frame.Pixel(cx - offset, cy - offset), (Rgb{255, 0, 0})) << "top left";
    EXPECT_PRED2(near, frame.Pixel(cx + offset, cy - offset), (Rgb{0, 255, 0})) << "top right";
    EXPECT_PRED2(near, frame.Pixel(cx - offset, cy + offset), (Rgb{0, 0, 255})) << "bottom left";
    EXPECT_PRED2(near, frame.Pixel(cx + offset, cy + offset), (Rgb{255, 255, 255})) << "bottom right";
    EXPECT_EQ(frame.Pixel(cx + 3 * offset, cy), kClearColour) << "edge 0.8, no wider";
}

TEST_F(TextureRenderTest, LoaderSetsLinearFiltersAndReplace) {
    TempFolder folder;
    const TextureName texture = LoadPictureFixture(folder, "quadrants.png", 2, 2, 3, kQuadrants);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(BoundTexture(), static_cast<GLint>(texture)) << "the new texture is left bound";
    GLint minFilter = 0, magFilter = 0, mode = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
    EXPECT_EQ(mode, GL_REPLACE);
}

// A BMP has no alpha: under replace its fragments take the colour's alpha, so a blend with
// alpha 0.5 mixes it half and half. A PNG's own alpha decides instead.
TEST_F(TextureRenderTest, BlendingTakesAlphaFromTheColourOrFromThePicture) {
    TempFolder folder;
    const TextureName white = LoadPictureFixture(folder, "white.bmp", 1, 1, 3, {255, 255, 255});
    const TextureName clear = LoadPictureFixture(folder, "clear.png", 1, 1, 4, {255, 255, 255, 0});
    const Frame frame = DrawOverlay([&] {
        DrawRect(0, 0, 640, 480, 0, 0, 0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1, 1, 1, 0.5f);
        DrawImageStretched(0, 0, 320, 480, white);
        glColor4f(1, 1, 1, 1);
        DrawImageStretched(320, 0, 320, 480, clear);
        glDisable(GL_BLEND);
    });
    const Rgb half = frame.Overlay(160, 240);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.r, half.g);
    EXPECT_EQ(frame.Overlay(480, 240), (Rgb{0, 0, 0})) << "alpha 0 of the picture leaves the frame";
}

TEST_F(TextureRenderTest, WhatIsNotAPictureLoadsAsNameZeroAndDrawsAPlainRectangle) {
    TempFolder folder;
    folder.Write("images/text.bmp", "not a picture");
    folder.Write("images/truncated.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const WorkingDirectory inside(folder.Path());
    for (const char* name : {R"(images\missing.bmp)", R"(images\text.bmp)", R"(images\truncated.png)", "images"}) {
        SCOPED_TRACE(name);
        TextureName texture = 12345;
        LoadTexture(texture, name);
        EXPECT_EQ(texture, 0u);
        const Frame frame = DrawOverlay([&] {
            glColor3ub(200, 100, 50);
            DrawImageStretched(100, 100, 200, 100, texture);
        });
        EXPECT_EQ(frame.CountInOverlay(100, 100, 200, 100, {200, 100, 50}),
                  frame.CountInOverlay(100, 100, 200, 100, frame.Overlay(200, 150)));
        EXPECT_EQ(frame.Overlay(200, 150), (Rgb{200, 100, 50}));
    }
}

TEST_F(TextureRenderTest, RectanglesCoverExactlyTheirArea) {
    const Frame full = DrawOverlay([] { DrawRect(0, 0, 640, 480, 1, 2, 3); });
    EXPECT_EQ(full.Count({1, 2, 3}), full.width * full.height);
    std::array<float, 4> colour{};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    EXPECT_NEAR(colour[2], 3 / 255.0, 1e-6) << "the rectangle's colour stays current";

    const Frame frame = DrawOverlay([] {
        DrawRect(100, 100, 0, 50, 255, 0, 0);
        DrawRect(100, 100, 50, 0, 255, 0, 0);
        DrawRect(0, 0, 100, 50, 0, 255, 0);
    });
    EXPECT_EQ(frame.Count({255, 0, 0}), 0) << "an empty rectangle covers no pixel";
    const int area = (100 * frame.width / 640) * (50 * frame.height / 480);
    EXPECT_EQ(frame.Count({0, 255, 0}), area);
    EXPECT_EQ(frame.CountInOverlay(0, 0, 100, 50, {0, 255, 0}), area);
    EXPECT_EQ(frame.Overlay(50, 25), (Rgb{0, 255, 0})) << "y counts down from the top edge";
    EXPECT_EQ(frame.Overlay(50, 455), kClearColour);
}

struct CatalogueEntry {
    TextureName* texture;
    std::string file;
};

// Every texture of the catalogue with the file it must show.
std::vector<CatalogueEntry> Catalogue() {
    std::vector<CatalogueEntry> entries;
    for (int k = 1; k <= 4; ++k) entries.push_back({&texMenuPanel[k], "tex0" + std::to_string(k) + ".bmp"});
    for (int k = 5; k <= 8; ++k) entries.push_back({&texMenuPanel[k], "tex05.bmp"});
    entries.push_back({&texTexBlend, "tex_blend.bmp"});
    entries.push_back({&texVlm, "vlm.bmp"});
    for (int k = 1; k <= 4; ++k) entries.push_back({&texHelp[k], "help0" + std::to_string(k) + ".bmp"});
    entries.push_back({&texGui01, "gui01.bmp"});
    entries.push_back({&texBackline, "backline.bmp"});
    for (int k = 1; k <= 16; ++k)
        entries.push_back({&texControl[k], std::string("control") + (k < 10 ? "0" : "") + std::to_string(k) + ".bmp"});
    entries.push_back({&texPlaneButton[1], "control17.bmp"});
    entries.push_back({&texPlaneButton[2], "control18.bmp"});
    entries.push_back({&texNetButton[1], "control19.bmp"});
    entries.push_back({&texNetButton[2], "control20.bmp"});
    entries.push_back({&texButtonNext, "buttonNext.png"});
    entries.push_back({&texButtonPrev, "buttonPREV.png"});
    const char* views[] = {"viewcube.png",  "viewpyramide.png", "viewcylinder.png",
                           "viewcone.png",  "viewsphere.png",   "viewregular.png"};
    for (int k = 1; k <= 6; ++k) entries.push_back({&texView[k], views[k - 1]});
    entries.push_back({&texHead[1], "head01.png"});
    entries.push_back({&texHead[2], "head02.png"});
    for (auto [texture, file] : std::initializer_list<std::pair<TextureName*, const char*>>{
             {&texTestQ, "testQ.png"}, {&texTavro, "tavro.png"}, {&texSlogan, "slogan.png"},
             {&texInput, "input.png"}, {&texTestBorder, "test_border.png"},
             {&texTestQuestion, "test_question.png"}, {&texTestAnswer, "test_answer.png"},
             {&texTavroSite, "tavro_site.png"}, {&texResWindow, "res_window.png"}, {&texResMedal, "res_medal.png"},
             {&texAnswerButton, "answer_button.png"}, {&texAbout, "about.png"}})
        entries.push_back({texture, file});
    return entries;
}

GLint TextureWidth(TextureName texture) {
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

// Each file of a folder of the test's own is a picture of a width no other has, so a texture's
// width tells which file it was made from.
TEST_F(TextureRenderTest, CatalogueLoadsEachTextureFromItsFile) {
    const std::vector<CatalogueEntry> catalogue = Catalogue();
    ASSERT_EQ(catalogue.size(), 58u);
    TempFolder folder;
    std::map<std::string, int> widths;
    for (const CatalogueEntry& entry : catalogue) {
        if (widths.count(entry.file)) continue;
        const int width = static_cast<int>(widths.size()) + 1;
        widths[entry.file] = width;
        folder.WritePicture("images/" + entry.file, width, 1, entry.file.ends_with(".png") ? 4 : 3,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 4, 128));
    }
    ASSERT_EQ(widths.size(), 55u);
    {
        const WorkingDirectory inside(folder.Path());
        LoadTextures();
    }
    std::set<TextureName> names;
    for (const CatalogueEntry& entry : catalogue) {
        SCOPED_TRACE(entry.file);
        ASSERT_NE(*entry.texture, 0u);
        names.insert(*entry.texture);
        EXPECT_EQ(TextureWidth(*entry.texture), widths[entry.file]);
    }
    EXPECT_EQ(names.size(), 58u) << "58 loads make 58 textures, the four filler panels among them";

    // With no pictures at all, start-up goes on and every name is 0.
    TempFolder empty;
    {
        const WorkingDirectory inside(empty.Path());
        LoadTextures();
    }
    for (const CatalogueEntry& entry : catalogue) EXPECT_EQ(*entry.texture, 0u) << entry.file;

    LoadTextures();  // the program's own pictures again, for the tests that follow
}

// The program's own pictures: every load of the catalogue succeeds, and each draws a picture
// rather than a rectangle in the current colour. The frame is a contact sheet to look at.
TEST_F(TextureRenderTest, ShippedCatalogueLoadsCompletely) {
    const std::vector<CatalogueEntry> catalogue = Catalogue();
    for (const CatalogueEntry& entry : catalogue) EXPECT_NE(*entry.texture, 0u) << entry.file;
    constexpr Rgb kPlain{255, 0, 255};
    constexpr int kColumns = 8, kCellWidth = 80, kCellHeight = 60;  // overlay units
    const Frame frame = DrawOverlay([&] {
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            glColor3ub(static_cast<GLubyte>(kPlain.r), static_cast<GLubyte>(kPlain.g), static_cast<GLubyte>(kPlain.b));
            DrawImageStretched(static_cast<std::uint32_t>(i % kColumns * kCellWidth + 2),
                      static_cast<std::uint32_t>(i / kColumns * kCellHeight + 2), kCellWidth - 4, kCellHeight - 4,
                      *catalogue[i].texture);
        }
    });
    SaveScreenshot(frame, "catalogue");
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const double x = static_cast<double>(i % kColumns * kCellWidth + 2);
        const double y = static_cast<double>(i / kColumns * kCellHeight + 2);
        EXPECT_LT(frame.CountInOverlay(x, y, kCellWidth - 4, kCellHeight - 4, kPlain), 100) << catalogue[i].file;
    }
}

}  // namespace
