// The viewer on a real window: the frame and grey area, the five solids lit in the middle,
// what each option adds, the axis beyond the cylinder's caps, and the button strip. The button
// pictures are of one flat colour each, so that every pixel says which picture it shows.
#include <GL/freeglut.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "app/app_state.h"
#include "app/projection.h"
#include "common/temp_folder.h"
#include "render/render_fixture.h"
#include "render/textures.h"

namespace {

using Toggles = OneBased<bool, 4>;

constexpr Rgb kFrame{0, 0, 50};
constexpr Rgb kGrey{80, 80, 80};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 10, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kLightBlue{170, 170, 255};
constexpr Rgb kStrip{30, 150, 30};

// The box round the middle of the grey area that holds every solid (overlay units).
constexpr double kBoxX = 180, kBoxY = 100, kBoxW = 280, kBoxH = 280;

// texControl[k] is this colour, so a button's pixel names its picture.
constexpr Rgb ButtonColour(int k) {
    return {10 * k, 120, 60};
}

// The selected button's picture drawn again over itself, adding 0.3 of it.
constexpr Rgb Brightened(Rgb c) {
    return {c.r + c.r * 3 / 10, c.g + c.g * 3 / 10, c.b + c.b * 3 / 10};
}

bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// Shaded by the light with the blue material: dark red and green, blue well above them.
bool IsLit(Rgb c) {
    return c.r < 40 && c.g < 40 && c.b > c.r + 25;
}

// The grey area seen through blue at alpha 50 of 255, once or twice: grey in red and green.
bool IsTranslucent(Rgb c) {
    return c.r == c.g && c.r >= 45 && c.r <= 70 && c.b > c.r + 30;
}

// What the pixels of the box show, by kind.
struct Look {
    int lit = 0, white = 0, red = 0, yellow = 0, lightBlue = 0, translucent = 0;
    std::set<std::tuple<int, int, int>> litShades;
};

Look LookInBox(const Frame& frame) {
    Look look;
    const double sx = frame.width / kOverlayWidth, sy = frame.height / kOverlayHeight;
    for (int py = static_cast<int>(kBoxY * sy); py < static_cast<int>((kBoxY + kBoxH) * sy); ++py)
        for (int px = static_cast<int>(kBoxX * sx); px < static_cast<int>((kBoxX + kBoxW) * sx); ++px) {
            const Rgb c = frame.Pixel(px, py);
            if (IsLit(c)) {
                ++look.lit;
                look.litShades.insert({c.r, c.g, c.b});
            }
            look.white += c == kWhite;
            look.red += c == kRed;
            look.yellow += c == kYellow;
            look.lightBlue += c == kLightBlue;
            look.translucent += IsTranslucent(c);
        }
    return look;
}

// Anything but the grey area outside the box: a solid out of place or drawn too large.
int NotGreyOutsideBox(const Frame& frame) {
    int total = 0;
    for (double y = 12; y < 433; y += 1)
        for (double x = 12; x < 628; x += 1) {
            const bool inBox = x >= kBoxX && x < kBoxX + kBoxW && y >= kBoxY && y < kBoxY + kBoxH;
            if (!inBox && frame.Overlay(x, y) != kGrey) ++total;
        }
    return total;
}

class ViewerRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        for (int k = 1; k <= 16; ++k) texControl[k] = LoadFlatFixture(folder_, ButtonColour(k));
        texBackline = LoadFlatFixture(folder_, kStrip);
        // The lesson screen's material, which the viewer's solid is shaded with.
        SetMaterialColor(0.1f, 0.1f, 0.7f);
        app.screen = ScreenViewer;
        app.lessonOpen = true;
    }

    void Show(int section, int lessonIndex, Toggles toggles) {
        app.section = static_cast<std::uint8_t>(section);
        app.menuItem = app.section;
        app.lessonCount = section == 1 ? 5 : 3;
        app.lessonIndex = static_cast<std::uint8_t>(lessonIndex);
        app.viewerToggle = toggles;
    }

    TempFolder folder_;
    SavedTextures saved_{texControl, texBackline};
};

constexpr Toggles kFilled{{true, false, false, false}};

TEST_F(ViewerRenderTest, EachFigureIsALitSolidInTheMiddleOfTheFramedGreyArea) {
    struct Row {
        const char* name;
        int section, lessonIndex, figure;
    };
    const Row rows[] = {
        {"cube", 1, 3, 3}, {"tetrahedron", 1, 4, 4}, {"cylinder", 2, 1, 6},
        {"cone", 2, 2, 7}, {"sphere", 2, 3, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Show(row.section, row.lessonIndex, kFilled);
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, std::string("viewer_") + row.name);
        EXPECT_EQ(app.viewerFigure, row.figure);
        EXPECT_TRUE(IsLit(frame.Overlay(320, 240))) << frame.Overlay(320, 240);
        const Look look = LookInBox(frame);
        EXPECT_GT(look.lit, 3000);
        EXPECT_GE(look.litShades.size(), 2u) << "faces turned differently to the light differ";
        EXPECT_EQ(look.white + look.red + look.yellow + look.lightBlue + look.translucent, 0);
        EXPECT_EQ(NotGreyOutsideBox(frame), 0);
        for (auto [x, y] : {std::pair{5.0, 200.0}, {635.0, 200.0}, {320.0, 5.0}, {320.0, 440.0}})
            EXPECT_EQ(frame.Overlay(x, y), kFrame) << "frame at " << x << ", " << y;
        for (auto [x, y] : {std::pair{12.0, 12.0}, {627.0, 432.0}})
            EXPECT_EQ(frame.Overlay(x, y), kGrey) << "grey area at " << x << ", " << y;
    }

    Show(1, 1, kFilled);
    const Frame none = DrawFrame();
    EXPECT_EQ(app.viewerFigure, 1);
    EXPECT_EQ(none.Overlay(320, 240), kGrey) << "a figure number without a solid draws none";
}

// Each row: the kinds of pixel that the options make appear in the middle, and no others.
TEST_F(ViewerRenderTest, TheOptionsAddTheirOwnDrawings) {
    struct Row {
        const char* name;
        int section, lessonIndex;
        Toggles toggles;
        bool lit, white, red, yellow, lightBlue, translucent;
    };
    const Row rows[] = {
        {"cube_wire", 1, 3, {{false, true, false, false}}, false, true, false, false, false, false},
        {"cube_edges", 1, 3, {{true, false, true, false}}, true, false, true, false, false, false},
        {"cube_vertices", 1, 3, {{true, false, false, true}}, true, false, false, false, true, false},
        {"cube_wire_edges_vertices", 1, 3, {{false, true, true, true}}, false, true, true, false, true, false},
        {"tetrahedron_wire", 1, 4, {{false, true, false, false}}, false, true, false, false, false, false},
        {"tetrahedron_edges_vertices", 1, 4, {{true, false, true, true}}, true, false, true, false, true, false},
        {"cylinder_wire", 2, 1, {{false, true, false, false}}, false, true, false, false, false, false},
        {"cylinder_axis", 2, 1, {{true, false, true, false}}, true, false, false, true, false, false},
        {"cylinder_translucent", 2, 1, {{true, false, false, true}}, false, false, false, false, false, true},
        {"cone_wire", 2, 2, {{false, true, false, false}}, false, true, false, false, false, false},
        {"cone_axis_translucent", 2, 2, {{true, false, true, true}}, false, false, false, true, false, true},
        {"sphere_wire", 2, 3, {{false, true, false, false}}, false, true, false, false, false, false},
        {"sphere_translucent", 2, 3, {{true, false, false, true}}, false, false, false, false, false, true},
        {"sphere_wire_translucent", 2, 3, {{false, true, false, true}}, false, true, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Show(row.section, row.lessonIndex, row.toggles);
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, std::string("viewer_") + row.name);
        const Look look = LookInBox(frame);
        auto expectShown = [](bool shown, int count, const char* kind) {
            if (shown)
                EXPECT_GT(count, 40) << kind;
            else
                EXPECT_EQ(count, 0) << kind;
        };
        expectShown(row.lit, look.lit, "lit faces");
        expectShown(row.white, look.white, "white wire frame");
        expectShown(row.red, look.red, "red edges");
        expectShown(row.yellow, look.yellow, "yellow axis");
        expectShown(row.lightBlue, look.lightBlue, "light blue vertices");
        expectShown(row.translucent, look.translucent, "translucent blue");
        EXPECT_EQ(NotGreyOutsideBox(frame), 0);
    }
}

// Seen from the side (no tilt), the axis runs from y = -1 to 1 and the solid covers it in
// between: yellow shows only above and below the solid.
TEST_F(ViewerRenderTest, TheAxisReachesBeyondTheSolid) {
    for (int lessonIndex : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "lesson " << lessonIndex);
        Show(2, lessonIndex, {{true, false, true, false}});
        app.viewerMouseY = 320.0f;
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, "viewer_axis_side_" + std::to_string(lessonIndex));
        EXPECT_GT(frame.CountInOverlay(300, 128, 40, 24, kYellow), 30) << "above";
        EXPECT_GT(frame.CountInOverlay(300, 330, 40, 22, kYellow), 30) << "below";
        EXPECT_EQ(frame.CountInOverlay(300, 200, 40, 80, kYellow), 0) << "inside the solid";
        EXPECT_EQ(frame.CountInOverlay(180, 100, 280, 280, kYellow),
                  frame.CountInOverlay(300, 100, 40, 280, kYellow))
            << "a vertical line through the middle";
    }
}

// Option 3 of each section on, option 1 off and option 2 on, and the third button selected.
TEST_F(ViewerRenderTest, TheButtonsShowTheirSwitchesAndTheSelection) {
    for (int section : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "section " << section);
        Show(section, section == 1 ? 3 : 1, {{false, true, true, false}});
        app.viewerOption = 3;
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, "viewer_buttons_" + std::to_string(section));
        const int base = (section - 1) * 8;
        const Rgb expected[] = {ButtonColour(base + 1), ButtonColour(base + 6), Brightened(ButtonColour(base + 7)),
                                ButtonColour(base + 4)};
        for (int i = 0; i < 4; ++i) {
            const Rgb shown = frame.Overlay(155 + 110 * i, 462);
            EXPECT_TRUE(Near(shown, expected[i])) << "button " << i + 1 << " shows " << shown << ", not "
                                                  << expected[i];
        }
        EXPECT_EQ(frame.Overlay(100.5, 449.5), ButtonColour(base + 1)) << "the first button's corner";
        EXPECT_EQ(frame.Overlay(539.5, 475.5), ButtonColour(base + 4)) << "the last button's corner";
        EXPECT_EQ(frame.Overlay(320, 446.5), kStrip) << "the strip above the buttons";
        EXPECT_EQ(frame.Overlay(590, 465), kStrip) << "the strip right of them";
    }
}

// The wrap of a stored position past an edge happens in the frame that draws it.
TEST_F(ViewerRenderTest, AFrameWrapsTheStoredPointerPosition) {
    Show(1, 3, kFilled);
    app.viewerMouseX = 700.0f;
    app.viewerMouseY = -4.0f;
    DrawFrame();
    EXPECT_EQ(app.viewerMouseX, 320.0f);
    EXPECT_EQ(app.viewerMouseY, 240.0f);
}

}  // namespace
