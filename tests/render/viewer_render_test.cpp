// The viewer on a real window: the frame and grey area, the five solids lit in the middle,
// what each option adds, the axis beyond the cylinder's caps, and the button strip. The button
// pictures are of one flat colour each, so that every pixel says which picture it shows.
#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "common/temp_folder.h"
#include "platform/keys.h"
#include "render/projection.h"
#include "render/render_fixture.h"
#include "render/textures.h"
#include "state/app_state.h"
#include "viewer/cutting_plane.h"
#include "viewer/figure.h"
#include "viewer/section.h"
#include "viewer/viewer.h"
#include "viewer/viewer_rules.h"
#include "viewer/viewer_solid.h"

namespace {

using Toggles = OneBased<bool, 4>;

constexpr Rgb kFrame{0, 0, 50};
constexpr Rgb kGrey{80, 80, 80};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 10, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kLightBlue{170, 170, 255};
constexpr Rgb kStrip{30, 150, 30};
constexpr Rgb kGold{255, 215, 0};

// The box round the middle of the grey area that holds every solid (overlay units).
constexpr double kBoxX = 180, kBoxY = 100, kBoxW = 280, kBoxH = 280;

// texControl[k] is this colour, so a button's pixel names its picture.
constexpr Rgb ButtonColour(int k) {
    return {10 * k, 120, 60};
}

// The selected button's picture drawn again over itself, adding 0.3 of it, up to full.
constexpr Rgb Brightened(Rgb c) {
    const auto up = [](int v) { return std::min(255, v + v * 3 / 10); };
    return {up(c.r), up(c.g), up(c.b)};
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
        for (int k = 1; k <= 2; ++k) texPlaneButton[k] = LoadFlatFixture(folder_, ButtonColour(16 + k));
        for (int k = 1; k <= 2; ++k) texNetButton[k] = LoadFlatFixture(folder_, ButtonColour(18 + k));
        texBackline = LoadFlatFixture(folder_, kStrip);
        // The lesson screen's material, which the viewer's solid is shaded with.
        SetMaterialColor(0.1f, 0.1f, 0.7f);
        app.screen = ScreenViewer;
        app.lessonOpen = true;
        app.viewerPlaneOn = false;
        app.viewerPlaneHeights = {};
        app.viewerPlaneShownSolid = -1;
        app.viewerPolyhedron = 1;
        app.viewerNetOn = false;
        app.viewerNetPhase = 0.0f;
    }

    void Show(int section, int lessonIndex, Toggles toggles) {
        app.section = static_cast<std::uint8_t>(section);
        app.menuItem = app.section;
        app.lessonCount = section == 1 ? 5 : 3;
        app.lessonIndex = static_cast<std::uint8_t>(lessonIndex);
        app.viewerToggle = toggles;
    }

    TempFolder folder_;
    SavedTextures saved_{texControl, texPlaneButton, texNetButton, texBackline};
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

// Option 3 of each section on, option 1 off and option 2 on, and the third button selected:
// each button shows its picture where the strip's table puts it, the selected one brightened
// and framed in gold.
TEST_F(ViewerRenderTest, TheButtonsShowTheirSwitchesAndTheSelection) {
    for (int section : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "section " << section);
        Show(section, section == 1 ? 3 : 1, {{false, true, true, false}});
        app.viewerOption = 3;
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, "viewer_buttons_" + std::to_string(section));
        const int base = (section - 1) * 8;
        const Rgb expected[] = {ButtonColour(base + 1), ButtonColour(base + 6), Brightened(ButtonColour(base + 7)),
                                ButtonColour(base + 4), ButtonColour(17),       ButtonColour(19)};
        for (int i = 1; i <= kViewerButtons; ++i) {
            const OverlayRect& r = ViewerButtonRect(i);
            const Rgb shown = frame.Overlay(r.left + r.width / 2.0, r.top + r.height / 2.0);
            EXPECT_TRUE(Near(shown, expected[i - 1])) << "button " << i << " shows " << shown << ", not "
                                                      << expected[i - 1];
        }
        EXPECT_EQ(frame.Overlay(100.5, 449.5), ButtonColour(base + 1)) << "the first button's corner";
        EXPECT_EQ(frame.Overlay(451.5, 475.5), ButtonColour(base + 4)) << "the last option's corner";
        EXPECT_EQ(frame.Overlay(635.5, 475.5), ButtonColour(19)) << "the net's button's corner";
        EXPECT_EQ(frame.Overlay(320, 446.5), kStrip) << "the strip above the buttons";
        for (double x : {97.5, 454.0, 546.0, 638.5})
            EXPECT_EQ(frame.Overlay(x, 465), kStrip) << "the strip beside the buttons at " << x;
        // The focus frame: gold along the selected button's edges, on none of the others.
        const OverlayRect& focused = ViewerButtonRect(3);
        EXPECT_EQ(frame.Overlay(focused.left + 0.8, 462), kGold) << "left edge";
        EXPECT_EQ(frame.Overlay(focused.left + 44, focused.top + 0.8), kGold) << "top edge";
        EXPECT_EQ(frame.Overlay(focused.left + focused.width - 0.8, 462), kGold) << "right edge";
        EXPECT_EQ(frame.Overlay(focused.left + 44, focused.top + focused.height - 0.8), kGold) << "bottom edge";
        EXPECT_EQ(frame.CountInOverlay(100, 445, 176, 35, kGold), 0) << "left of it";
        EXPECT_EQ(frame.CountInOverlay(364, 445, 276, 35, kGold), 0) << "right of it";
    }
}

constexpr Rgb kSection{kSectionColour.r, kSectionColour.g, kSectionColour.b};

// The fifth and sixth buttons show the plane's and the net's switches and the highlight as
// the others do.
TEST_F(ViewerRenderTest, ThePlanesAndTheNetsButtonsShowTheirSwitchesAndTheSelection) {
    Show(1, 3, kFilled);
    const struct {
        int button;
        bool on;
        int option;
        Rgb shown;
    } rows[] = {
        {kPlaneButton, false, 1, ButtonColour(17)},
        {kPlaneButton, true, 1, ButtonColour(18)},
        {kPlaneButton, true, 5, Brightened(ButtonColour(18))},
        {kPlaneButton, false, 5, Brightened(ButtonColour(17))},
        {kNetButton, false, 1, ButtonColour(19)},
        {kNetButton, true, 1, ButtonColour(20)},
        {kNetButton, true, 6, Brightened(ButtonColour(20))},
        {kNetButton, false, 6, Brightened(ButtonColour(19))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "button " << row.button << (row.on ? " on" : " off") << ", focus "
                                        << row.option);
        app.viewerPlaneOn = row.button == kPlaneButton && row.on;
        app.viewerNetOn = row.button == kNetButton && row.on;
        app.viewerOption = static_cast<std::uint8_t>(row.option);
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, "viewer_button_" + std::to_string(row.button) + (row.on ? "_on_" : "_off_") +
                                  std::to_string(row.option));
        const OverlayRect& r = ViewerButtonRect(row.button);
        const Rgb shown = frame.Overlay(r.left + 44, 462);
        EXPECT_TRUE(Near(shown, row.shown)) << shown;
        const Rgb first = frame.Overlay(144, 462);
        EXPECT_TRUE(Near(first, row.option == 1 ? Brightened(ButtonColour(5)) : ButtonColour(5))) << first;
    }
}

// The section's colour is in the middle only while the plane is on and cuts the solid; with
// the plane held at the solid's top the whole solid is drawn, at its bottom nothing of it.
TEST_F(ViewerRenderTest, TheSectionShowsOnlyWhileThePlaneIsOnAndCuts) {
    const struct {
        const char* name;
        int section, lessonIndex;
        bool on;
        double height;
        bool section_, solid;
    } rows[] = {
        {"cube, plane off", 1, 3, false, 0, false, true},
        {"cube, through the centre", 1, 3, true, 0, true, true},
        {"cube, plane at its top", 1, 3, true, 2.0, false, true},
        {"cube, plane at its bottom", 1, 3, true, -2.0, false, false},
        {"tetrahedron", 1, 4, true, 0.2, true, true},
        {"cylinder", 2, 1, true, 0, true, true},
        {"cone", 2, 2, true, -0.1, true, true},
        {"sphere", 2, 3, true, 0.2, true, true},
        {"sphere, plane at its bottom", 2, 3, true, -0.72, false, false},
        {"dodecahedron", 1, 5, true, 0, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Show(row.section, row.lessonIndex, kFilled);
        app.viewerPolyhedron = 4;
        app.viewerPlaneOn = row.on;
        PutPlane(row.height);
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, std::string("viewer_section_") + row.name);
        const int section = frame.CountInOverlay(kBoxX, kBoxY, kBoxW, kBoxH, kSection);
        const Look look = LookInBox(frame);
        if (row.section_) EXPECT_GT(section, 2000);
        else EXPECT_EQ(section, 0);
        if (row.solid) EXPECT_GT(look.lit, 1000);
        else EXPECT_EQ(look.lit, 0);
        EXPECT_EQ(ViewerSection().name != SectionName::None, row.section_) << "the label's section";
    }
}

// The plane seen through: a light film over the grey area round the solid, never over the solid.
bool IsPlaneFilm(Rgb c) {
    return c.r >= 100 && c.r <= 125 && c.b > c.r + 8 && c.b < 150;
}

// Enter on the fifth button at the first visit: the very next frame shows the plane through
// the cube's centre, its film round the cube, a section on it, the label, and the scale's
// mark halfway up; no Page Down is needed.
TEST_F(ViewerRenderTest, ThePlaneSwitchedOnShowsItselfAndASectionAtTheFirstFrame) {
    Show(1, 3, kFilled);
    const Frame before = DrawFrame();
    app.viewerOption = kPlaneButton;
    ViewerKey(kKeyEnter);
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "viewer_plane_first_frame");
    EXPECT_GT(frame.CountInOverlay(kBoxX, kBoxY, kBoxW, kBoxH, kSection), 2000) << "the section";
    // Over the grey area, inside its frame.
    int film = 0, filmBefore = 0, filmOnSolid = 0;
    const double sx = frame.width / kOverlayWidth, sy = frame.height / kOverlayHeight;
    for (int py = static_cast<int>(12 * sy); py < static_cast<int>(433 * sy); ++py)
        for (int px = static_cast<int>(12 * sx); px < static_cast<int>(628 * sx); ++px) {
            film += IsPlaneFilm(frame.Pixel(px, py));
            filmBefore += IsPlaneFilm(before.Pixel(px, py));
            filmOnSolid += IsPlaneFilm(frame.Pixel(px, py)) && IsLit(before.Pixel(px, py)) &&
                           IsLit(frame.Pixel(px, py));
        }
    EXPECT_GT(film, 5000) << "the plane's film";
    EXPECT_EQ(filmBefore, 0);
    EXPECT_EQ(filmOnSolid, 0);
    EXPECT_GT(InLine(frame, 20, 32, 400, kSection), 0) << "the label";
    // The scale beside it, its mark in the section's colour in the middle of its height.
    EXPECT_GT(frame.CountInOverlay(590, 234, 16, 12, kSection), 10) << "the mark halfway";
    EXPECT_EQ(frame.CountInOverlay(590, 120, 16, 100, kSection), 0) << "nothing of it higher";
    EXPECT_EQ(before.CountInOverlay(590, 110, 16, 260, kSection), 0) << "no scale without the plane";
}

// With the plane through the sphere's centre, nothing of the sphere is above the section in
// any column of the screen; without the plane its upper half is there.
TEST_F(ViewerRenderTest, NothingAboveThePlaneIsDrawn) {
    Show(2, 3, kFilled);
    auto litAboveSection = [](const Frame& frame) {
        int above = 0, columns = 0;
        for (int px = 0; px < frame.width; ++px) {
            int top = -1;
            // Below the label's lines, rows counted from the top.
            for (int py = static_cast<int>(kBoxY * frame.height / kOverlayHeight); py < frame.height && top < 0; ++py)
                if (frame.Pixel(px, py) == kSection) top = py;
            if (top < 0) continue;
            ++columns;
            // From the grey area's top: the frame's dark blue would pass for a shaded face.
            const int areaTop = static_cast<int>(12 * frame.height / kOverlayHeight);
            for (int py = areaTop; py < top - 3; ++py) above += IsLit(frame.Pixel(px, py));
        }
        return std::pair{above, columns};
    };
    app.viewerPlaneOn = true;
    PutPlane(0.0);
    const Frame cut = DrawFrame();
    SaveScreenshot(cut, "viewer_section_sphere_centre");
    const auto [above, columns] = litAboveSection(cut);
    EXPECT_GT(columns, 100);
    EXPECT_EQ(above, 0);
    EXPECT_GT(LookInBox(cut).lit, 1000) << "the lower half is drawn";

    app.viewerPlaneOn = false;
    const Frame whole = DrawFrame();
    EXPECT_GT(LookInBox(whole).lit, LookInBox(cut).lit + 1000) << "the upper half comes back";
}

// The label names the section in the corner: 16 characters for «Сечение: квадрат», 22 for
// «Сечение: прямоугольник»; in the regular polyhedra's lesson the solid's name is above it.
TEST_F(ViewerRenderTest, TheLabelNamesTheSectionAndThePolyhedron) {
    auto characters = [](const Frame& frame, double baseline, Rgb colour) {
        for (double right = 400; right > 20; right -= 0.5)
            if (frame.CountInOverlay(right, baseline - 12, 0.5, 14, colour) > 0)
                return static_cast<int>((right - 20) / 7) + 1;
        return 0;
    };
    Show(1, 3, kFilled);
    app.viewerPlaneOn = true;
    PutPlane(0.0);
    app.viewerMouseY = 200.0f;  // tilted so that the plane is square to four faces
    Frame frame = DrawFrame();
    SaveScreenshot(frame, "viewer_label_square");
    EXPECT_EQ(ViewerSection().name, SectionName::Square);
    EXPECT_EQ(characters(frame, 32, kSection), 16);
    app.viewerMouseY = 240.0f;
    frame = DrawFrame();
    EXPECT_EQ(characters(frame, 32, kSection), 22);
    PutPlane(2.0);
    frame = DrawFrame();
    SaveScreenshot(frame, "viewer_label_none");
    EXPECT_EQ(characters(frame, 32, kSection), 25) << "«Сечение: нет — PgUp, PgDn»";

    Show(1, 5, kFilled);
    app.viewerPolyhedron = 4;
    PutPlane(0.0);
    frame = DrawFrame();
    SaveScreenshot(frame, "viewer_label_dodecahedron");
    EXPECT_EQ(characters(frame, 32, kWhite), 9) << "«Додекаэдр»";
    EXPECT_GT(characters(frame, 54, kSection), 9) << "the section on the next line";
    app.viewerPlaneOn = false;
    app.viewerPolyhedron = 2;
    frame = DrawFrame();
    EXPECT_EQ(characters(frame, 32, kWhite), 3) << "«Куб», and no section";
    EXPECT_EQ(frame.CountInOverlay(12, 12, 400, 60, kSection), 0);
}

// The five regular polyhedra: lit in the middle, their edges and corners where GLUT's faces
// have theirs. GLUT's own corners, read back through feedback, are those of the corner lists.
TEST_F(ViewerRenderTest, TheRegularPolyhedraAreGlutsShapesWithTheirOwnEdges) {
    for (int polyhedron = 1; polyhedron <= 5; ++polyhedron) {
        SCOPED_TRACE(testing::Message() << "polyhedron " << polyhedron);
        Show(1, 5, {{true, false, true, true}});
        app.viewerPolyhedron = static_cast<std::uint8_t>(polyhedron);
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, "viewer_regular_" + std::to_string(polyhedron));
        const Look look = LookInBox(frame);
        EXPECT_GT(look.lit, 3000);
        EXPECT_GT(look.red, 40);
        EXPECT_GT(look.lightBlue, 40);

        // Feedback of GLUT's faces with identity matrices and the shape halved, so that it
        // lies inside the clip cube; window coordinates map back to the shape's own.
        std::vector<GLfloat> buffer(20000);
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glScaled(0.5, 0.5, 0.5);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        glDisable(GL_CULL_FACE);
        switch (polyhedron) {
        case 1: glutSolidTetrahedron(); break;
        case 2: glutSolidCube(2.0); break;
        case 3: glutSolidOctahedron(); break;
        case 4: glutSolidDodecahedron(); break;
        case 5: glutSolidIcosahedron(); break;
        }
        const GLint used = glRenderMode(GL_RENDER);
        glEnable(GL_CULL_FACE);
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        ASSERT_GT(used, 0);
        const Solid own = RegularSolid(polyhedron, 1.0);
        std::set<std::size_t> met;
        for (GLint i = 0; i < used;) {
            ASSERT_EQ(buffer[static_cast<std::size_t>(i)], GL_POLYGON_TOKEN);
            const int n = static_cast<int>(buffer[static_cast<std::size_t>(i) + 1]);
            i += 2;
            for (int k = 0; k < n; ++k, i += 3) {
                const double x = ((buffer[static_cast<std::size_t>(i)] - viewport[0]) / viewport[2] * 2 - 1) * 2;
                const double y = ((buffer[static_cast<std::size_t>(i) + 1] - viewport[1]) / viewport[3] * 2 - 1) * 2;
                const double z = -(buffer[static_cast<std::size_t>(i) + 2] * 2 - 1) * 2;
                double nearest = 1e9;
                std::size_t which = 0;
                for (std::size_t v = 0; v < own.vertices.size(); ++v) {
                    const Vec3 p = own.vertices[v];
                    const double d = std::hypot(p.x - x, p.y - y, p.z - z);
                    if (d < nearest) nearest = d, which = v;
                }
                EXPECT_LT(nearest, 0.01) << "GLUT's corner (" << x << ", " << y << ", " << z << ")";
                met.insert(which);
            }
        }
        EXPECT_EQ(met.size(), own.vertices.size()) << "every corner of the list is one of GLUT's";
    }
}

// What DrawFigure hands to the GL in a frame, read back in feedback mode: its line segments
// (ends in window pixels, rounded to a tenth, each segment once whichever way it was drawn) and
// points.
struct Drawn {
    std::set<std::pair<std::pair<long, long>, std::pair<long, long>>> segments;
    std::set<std::pair<long, long>> segmentEnds;
    int points = 0;
};

Drawn FeedbackOfFigure() {
    StepWithoutDrawing(1);  // the frame's step: the figure of the open lesson among it
    std::vector<GLfloat> buffer(200000);
    SetProjection(true);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    DrawFigure();
    const GLint used = glRenderMode(GL_RENDER);
    Drawn drawn;
    const auto at = [&](GLint i) {
        return std::pair{std::lround(buffer[static_cast<std::size_t>(i)] * 10),
                         std::lround(buffer[static_cast<std::size_t>(i) + 1] * 10)};
    };
    for (GLint i = 0; i < used;) {
        const GLfloat token = buffer[static_cast<std::size_t>(i)];
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            auto a = at(i + 1), b = at(i + 3);
            if (b < a) std::swap(a, b);
            drawn.segments.insert({a, b});
            drawn.segmentEnds.insert(a);
            drawn.segmentEnds.insert(b);
            i += 5;
        } else if (token == GL_POINT_TOKEN) {
            ++drawn.points;
            i += 3;
        } else if (token == GL_POLYGON_TOKEN) {
            i += 2 + 2 * static_cast<GLint>(buffer[static_cast<std::size_t>(i) + 1]);
        } else {
            ++i;  // pass-through and bitmap tokens carry no lines
        }
    }
    return drawn;
}

// The wire frame is the solid's own edges: the cube shows 12 lines between its 8 corners, not
// the 18 of GLUT's triangles with their diagonals; each polyhedron its edge count.
TEST_F(ViewerRenderTest, TheWireFrameIsThePolyhedronsOwnEdges) {
    const struct {
        const char* name;
        int lessonIndex, polyhedron;
        std::size_t edges, corners;
    } rows[] = {
        {"cube", 3, 1, 12, 8},          {"tetrahedron", 4, 1, 6, 4},   {"regular tetrahedron", 5, 1, 6, 4},
        {"regular cube", 5, 2, 12, 8},  {"octahedron", 5, 3, 12, 6},   {"dodecahedron", 5, 4, 30, 20},
        {"icosahedron", 5, 5, 30, 12},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Show(1, row.lessonIndex, {{false, true, false, false}});
        app.viewerPolyhedron = static_cast<std::uint8_t>(row.polyhedron);
        app.viewerMouseX = 347.0f;  // turned a little, so that no two edges are seen as one
        const Drawn drawn = FeedbackOfFigure();
        EXPECT_EQ(drawn.segments.size(), row.edges);
        EXPECT_EQ(drawn.segmentEnds.size(), row.corners);
        const Frame frame = DrawFrame();
        SaveScreenshot(frame, std::string("viewer_wire_") + row.name);
        EXPECT_GT(LookInBox(frame).white, 200);
    }
}

// With the plane on, the vertices are the solid's own corners left below it: the points drawn
// are exactly those corners, none where the plane cuts a face or an edge.
TEST_F(ViewerRenderTest, UnderThePlaneTheVerticesAreOnlyTheSolidsCornersLeft) {
    for (double height : {0.0, 0.3, -0.25}) {
        SCOPED_TRACE(testing::Message() << "height " << height);
        Show(1, 3, {{true, false, false, true}});
        app.viewerMouseX = 347.0f;
        app.viewerPlaneOn = true;
        PutPlane(height);
        const Solid cube = ViewerSolid(3, 1);
        int below = 0;
        for (const Vec3& v : cube.vertices) below += Turned(v, PlaneTurn()).y < height;
        ASSERT_GT(below, 0);
        ASSERT_LT(below, 8);
        EXPECT_EQ(FeedbackOfFigure().points, below);
    }
}

// The net's button unfolds the solid over a second of frames into a net drawn lit with its
// outlines, wider than the solid; switched off, it folds back over as many frames into exactly
// the solid's picture. The sphere has none and says so.
TEST_F(ViewerRenderTest, TheNetUnfoldsAndFoldsBackIntoTheSolid) {
    constexpr Rgb kOutline{10, 10, 40};
    for (const auto& [section, lessonIndex] : {std::pair{1, 3}, {1, 4}, {2, 1}, {2, 2}}) {
        SCOPED_TRACE(testing::Message() << section << "." << lessonIndex);
        Show(section, lessonIndex, kFilled);
        const Frame solid = DrawFrame();
        ViewerKey('n');
        Frame frame = DrawFrame();
        EXPECT_GT(app.viewerNetPhase, 0.0f);
        EXPECT_LT(app.viewerNetPhase, 0.05f) << "a step a frame";
        StepWithoutDrawing(69);
        frame = DrawFrame();
        EXPECT_EQ(app.viewerNetPhase, 1.0f);
        SaveScreenshot(frame, "viewer_net_" + std::to_string(section) + "_" + std::to_string(lessonIndex));
        const Look flat = LookInBox(frame), whole = LookInBox(solid);
        EXPECT_GT(flat.lit, 3000);
        EXPECT_GT(frame.CountInOverlay(kBoxX, kBoxY, kBoxW, kBoxH, kOutline), 100) << "the pieces' outlines";
        int litOutsideSolid = 0;
        for (int py = 0; py < frame.height; ++py)
            for (int px = 0; px < frame.width; ++px)
                litOutsideSolid += IsLit(frame.Pixel(px, py)) && solid.Pixel(px, py) == kGrey;
        EXPECT_GT(litOutsideSolid, 2000) << "the net spreads past the solid";
        EXPECT_GT(whole.lit, 0);

        ViewerKey('n');
        StepWithoutDrawing(69);
        frame = DrawFrame();
        EXPECT_EQ(app.viewerNetPhase, 0.0f);
        int differing = 0;
        for (int py = 0; py < frame.height; ++py)
            for (int px = 0; px < frame.width; ++px)
                differing += frame.Pixel(px, py) != solid.Pixel(px, py);
        EXPECT_EQ(differing, 0) << "folded back, the solid as it was";
    }

    Show(2, 3, kFilled);
    const Frame sphere = DrawFrame();
    ViewerKey('n');
    const Frame asked = DrawFrame();
    SaveScreenshot(asked, "viewer_net_sphere");
    EXPECT_EQ(LookInBox(asked).lit, LookInBox(sphere).lit) << "the sphere stays";
    EXPECT_GT(InLine(asked, 20, 32, 400, kWhite), 0) << "«У шара нет развёртки»";
    EXPECT_EQ(InLine(sphere, 20, 32, 400, kWhite), 0);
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
