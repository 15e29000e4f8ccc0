// Text on a real window: where glyphs land and in which colour, the root bar, the colour and
// list base each procedure leaves, and the fonts' display lists.
#include <GL/freeglut.h>

#include <array>
#include <climits>

#include "platform/cp1251.h"
#include "render/fonts.h"
#include "render/render_fixture.h"
#include "render/text.h"
#include "render/textures.h"
#include "state/app_state.h"

namespace {

using TextRenderTest = RenderTest;

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // pixels, inclusive
    bool Empty() const { return left > right; }
};

Box BoxOf(const Frame& frame, Rgb colour) {
    Box box;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.Pixel(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

std::array<float, 4> CurrentColour() {
    std::array<float, 4> colour{};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    return colour;
}

double PixelsPerUnitX(const Frame& frame) { return frame.width / 640.0; }
double PixelsPerUnitY(const Frame& frame) { return frame.height / 480.0; }

// Three capitals in red from (100, 100): the ink starts at the pen, stands on the baseline and
// spans two 7-unit steps plus one glyph; nothing red falls anywhere else.
TEST_F(TextRenderTest, TextBlockDrawsOnTheBaselineInItsColour) {
    glColor3ub(255, 255, 255);
    const Frame frame = DrawOverlay([] { DrawTextBlock(100, 100, "<RHHH"); });
    SaveScreenshot(frame, "text_block_red");
    const Box box = BoxOf(frame, {255, 0, 0});
    ASSERT_FALSE(box.Empty()) << "no red glyph drawn";
    const double unitX = PixelsPerUnitX(frame);
    EXPECT_NEAR(box.left, 100 * unitX, 3);
    EXPECT_NEAR(box.bottom, 100 * PixelsPerUnitY(frame) - 1, 1.5) << "glyphs stand on the baseline";
    // Font sizes grow with the screen's width from those of a 1024-pixel screen.
    EXPECT_NEAR(box.bottom - box.top + 1, 0.6 * 18 * frame.width / 1024.0, 3) << "a capital about 0.6 em high";
    const double penSteps = box.right - box.left + 1;
    EXPECT_GT(penSteps, 14 * unitX);
    EXPECT_LT(penSteps, 21 * unitX);
    EXPECT_EQ(frame.Count({255, 255, 255}), 0) << "the tag's letter is not drawn";
    EXPECT_EQ(CurrentColour(), (std::array<float, 4>{1, 0, 0, 1})) << "the markup's last colour stays";
}

// The bar of a root lies 10 units above the line's baseline, from 6 units after the radical to
// the pen, whatever "^" did; without "$" that row stays empty.
TEST_F(TextRenderTest, RootBarTenUnitsAboveTheBaseline) {
    struct Case {
        const char* text;
        bool bar;
    } cases[] = {{"#S#xy$", true}, {"^^#S#xy$", true}, {"#S#xy", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        glColor3ub(255, 255, 255);
        const Frame frame = DrawOverlay([&] { DrawTextBlock(100, 200, c.text); });
        // Overlay y 190, overlay x 109..117 (the bar spans 106..121).
        const int row = static_cast<int>(190 * PixelsPerUnitY(frame));
        int white = 0, inspected = 0;
        for (double x = 109; x <= 117; x += 0.5, ++inspected)
            for (int dy = -1; dy <= 1; ++dy)
                if (frame.Pixel(static_cast<int>(x * PixelsPerUnitX(frame)), row + dy) == Rgb{255, 255, 255}) {
                    ++white;
                    break;
                }
        if (c.bar)
            EXPECT_EQ(white, inspected);
        else
            EXPECT_EQ(white, 0);
    }
}

TEST_F(TextRenderTest, ColourAndListBaseEachProcedureLeaves) {
    DrawOverlay([] {
        glListBase(1234);
        glColor3ub(0, 255, 0);
        DrawText(10, 50, "");
        EXPECT_EQ(CurrentColour(), (std::array<float, 4>{1, 1, 1, 1})) << "DrawText of nothing still leaves white";
        glColor3ub(0, 255, 0);
        DrawTextBlock(10, 80, "<Ya");
        EXPECT_EQ(CurrentColour(), (std::array<float, 4>{1, 1, 0, 1}));
        DrawTextBlock(10, 80, "<Ya>b");
        EXPECT_EQ(CurrentColour(), (std::array<float, 4>{1, 1, 1, 1}));
        GLint base = 0;
        glGetIntegerv(GL_LIST_BASE, &base);
        EXPECT_EQ(base, 1234);
    });
}

// DrawText draws in the colour set before it with the proportional advance of the glyph lists.
TEST_F(TextRenderTest, PlainTextUsesTheGlyphAdvances) {
    const Frame frame = DrawOverlay([] {
        glColor3ub(255, 255, 0);
        DrawText(100, 100, "iiii");
        glColor3ub(0, 255, 0);
        DrawText(100, 200, "WWWW");
    });
    const Box narrow = BoxOf(frame, {255, 255, 0});
    const Box wide = BoxOf(frame, {0, 255, 0});
    ASSERT_FALSE(narrow.Empty());
    ASSERT_FALSE(wide.Empty());
    EXPECT_LT(narrow.right - narrow.left, (wide.right - wide.left) / 2);
}

// Six fonts of 255 names each, none overlapping another or the quad list's name.
// A font whose display lists could not be made has handle 0: its text draws nothing, where the
// lists it would call are another font's glyphs (or list 1, the textured square). The fonts
// that were made still draw.
TEST_F(TextRenderTest, AFontWithoutListsDrawsNoText) {
    const FontHandle courier = app.fontCourier18, times = app.fontTimes18;
    app.fontCourier18 = 0;
    app.fontTimes18 = 0;
    const Frame none = DrawOverlay([] {
        glColor3ub(255, 0, 0);
        DrawTextLiteral(100, 100, "ABC !~ 123");
        DrawTextBlock(100, 150, "<RABC");
        DrawText(100, 200, "ABC");
    });
    const Frame symbols = DrawOverlay([] {
        glColor3ub(255, 0, 0);
        DrawTextBlock(100, 100, "#abc");
    });
    app.fontCourier18 = courier;
    app.fontTimes18 = times;
    EXPECT_TRUE(BoxOf(none, {255, 0, 0}).Empty()) << "nothing drawn with the fonts of handle 0";
    EXPECT_TRUE(BoxOf(none, {255, 255, 255}).Empty());
    EXPECT_FALSE(BoxOf(symbols, {255, 0, 0}).Empty()) << "the Symbol font still draws";
}

TEST_F(TextRenderTest, FontRangesKeepClearOfEachOtherAndOfTheQuadList) {
    const std::array<FontHandle, 6> handles{app.fontCourier18, app.fontSymbol12, app.fontSymbol18,
                                            app.fontArial50,   app.fontArial30,  app.fontTimes18};
    for (std::size_t i = 0; i < handles.size(); ++i) {
        EXPECT_GT(handles[i], kQuadList) << i;
        EXPECT_TRUE(glIsList(handles[i] + 'A' - 32)) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_TRUE(handles[i] >= handles[j] + 255 || handles[j] >= handles[i] + 255) << i << " " << j;
    }
    EXPECT_TRUE(glIsList(kQuadList));
}

// Not an assertion of looks, but the frame to look at: formulas of the lessons.
TEST_F(TextRenderTest, FormulaLinesShowTheirSigns) {
    const Frame frame = DrawOverlay([] {
        glColor3ub(255, 255, 255);
        DrawTextBlock(40, 60, "V = #P#R^2|h");
        DrawTextBlock(40, 90, "c = #S#a^2|+b^2|$");
        DrawTextBlock(40, 120, "a#%#b, #<#ABC = 90\xB0");
        DrawTextBlock(40, 150, Cp1251("S?осн| = #P#R^2|, <Rвысота> h").View());
        DrawTextBlock(40, 180, "x~1| + x~2| = #abg#");
        DrawText(40, 220, Cp1251("Многогранники. Тела вращения: цилиндр, конус, шар").View());
    });
    SaveScreenshot(frame, "formula_lines");
    EXPECT_GT(frame.Count({255, 255, 255}), 500);
}

}  // namespace
