// Every screen drawn with its layers kept (the page, the list or the test question put back
// from a texture) is the frame drawn the plain way, pixel for pixel: on the frame that keeps
// a layer, on the frames that put it back, and on the first frame after each change a pupil
// can make (a page turn, a typed letter, the caret's blink, a moved highlight, the next
// question, the results, the help), which a stale layer would show wrongly. Run at the size
// of the X server the test starts for itself: main takes the width and the height. Under the
// OpenGL 1.1 profile (tests/gl11/) a layer larger than the largest texture is not kept, and
// one that the GL refuses though the record allowed it is drawn the plain way all the same.
#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <tuple>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/frame_loop.h"
#include "app/screen_frame.h"
#include "e2e/harness.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_state.h"
#include "menu/menu.h"
#include "platform/keyboard_layout.h"
#include "platform/keys.h"
#include "platform/present_region.h"
#include "quiz/quiz_screen.h"
#include "render/gl_capabilities.h"
#include "render/kept_layer.h"
#include "render/render_fixture.h"
#include "state/app_state.h"
#include "viewer/cutting_plane.h"
#include "viewer/drag.h"
#include "viewer/viewer.h"

namespace {

struct Step {
    std::string what;
    std::function<void()> change;  // keys or state as a pupil's session would make them
};

struct Session {
    std::string name;
    std::vector<Step> steps;  // each from the state the one before left
};

void ToMenu() { OnKeyboard(' ', 0, 0); }
void ToList(int section) {
    ToMenu();
    app.menuItem = static_cast<std::uint8_t>(section);
    MenuKey(kKeyEnter);
}
void Key(int key) { DispatchKeyboard(static_cast<unsigned char>(key), 0); }
void Special(int key) { OnSpecialKey(SpecialNumberOf(key), 0, 0); }
void Caret(bool visible) { app.caretVisible = visible; }
void Nothing() {}

void DrawNothing() {}

// The window at another size, as when the screen changes under the program: freeglut has taken
// in the size, and the GL drawable too (it follows at a swap). The window system's redraws on
// the way draw nothing: the frame on the window stays the one the test knows.
void ResizeWindow(int width, int height) {
    glutDisplayFunc(DrawNothing);
    glutReshapeWindow(width, height);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    GLint viewport[4] = {};
    while (glutGet(GLUT_WINDOW_WIDTH) != width || glutGet(GLUT_WINDOW_HEIGHT) != height || viewport[2] != width ||
           viewport[3] != height) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the window never took " << width << " x " << height;
        glutMainLoopEvent();
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    glutDisplayFunc(OnWindowDisplay);
    glutSwapBuffers();
}

std::vector<Session> Sessions() {
    return {
        {"intro and menu",
         {{"intro", Nothing}, {"the intro's fade at its end", [] { app.introFade = 1.0f; }}, {"menu", ToMenu},
          {"the ring half way to the next item", [] {
               Special(kKeyDown);
               for (int i = 0; i < 20; ++i) AnimateMenu();
           }},
          {"the ring at rest on the next item", [] {
               for (int i = 0; i < 30; ++i) AnimateMenu();
           }},
          {"help over the menu", [] { Special(kKeyF1); }},
          {"help off, the about item in front", [] {
               Special(kKeyF1);
               app.menuItem = 3;
           }},
          {"about box", [] { MenuKey(kKeyEnter); }}}},
        {"lesson list",
         {{"list of section 1", [] { ToList(1); }},
          {"second lesson selected", [] { Special(kKeyDown); }},
          {"third lesson selected", [] { Special(kKeyDown); }},
          {"back to the menu and section 2", [] {
               Key(kKeyEscape);
               ToList(2);
           }}}},
        {"theory pages",
         {{"cube lesson, page 1", [] {
               ToList(1);
               for (int i = 1; i < 3; ++i) Special(kKeyDown);
               Key(kKeyEnter);
           }},
          {"page 2", [] { Special(kKeyRight); }},
          {"the window made smaller: a projector plugged in", [] {
               ResizeWindow(glutGet(GLUT_SCREEN_WIDTH) * 3 / 4, glutGet(GLUT_SCREEN_HEIGHT) * 3 / 4);
           }},
          {"the whole screen again", [] { ResizeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT)); }},
          {"page 3", [] { Special(kKeyRight); }},
          {"back to page 2", [] { Special(kKeyLeft); }},
          {"help over the page", [] { Special(kKeyF1); }},
          {"help off", [] { Special(kKeyF1); }},
          {"viewer of the cube", [] { Key(kKeySpace); }},
          {"viewer, wire frame and options 3, 4", [] { app.viewerToggle = OneBased<bool, 4>{{false, true, true, true}}; }},
          {"the solid turned by a drag", [] {
               OnMouse(kButtonLeft, kButtonDown, 0, 0);
               OnMotion(static_cast<int>(app.viewerMouseX) + 40, static_cast<int>(app.viewerMouseY) + 10);
           }},
          {"the drag let go", [] { OnMouse(kButtonLeft, kButtonUp, 0, 0); }},
          {"the next button highlighted", [] { Special(kKeyRight); }},
          {"the cutting plane on", [] {
               app.viewerOption = 5;
               Key(kKeyEnter);
           }},
          {"the plane moved", [] {
               Special(kKeyPageDown);
               while (PlaneGliding()) StepPlane();  // arrived: the glide's frames are not this test's
           }},
          {"back to the same page", [] { Key(kKeyEscape); }},
          {"the decoration's rows change edges", [] { lesson.decorWave = 798; }},
          {"another lesson's page 1", [] {
               Key(kKeyEscape);
               Special(kKeyDown);
               Key(kKeyEnter);
           }}}},
        {"exercise page",
         {{"cube lesson, page 6", [] {
               ToList(1);
               for (int i = 1; i < 3; ++i) Special(kKeyDown);
               Key(kKeyEnter);
               for (int i = 1; i < 6; ++i) Special(kKeyRight);
               Caret(false);
           }},
          {"field opened", [] { Key(kKeyEnter); }},
          {"caret shown", [] { Caret(true); }},
          {"a letter typed", [] { Key('1'); }},
          {"caret hidden", [] { Caret(false); }},
          {"another letter typed", [] { Key('2'); }},
          {"one taken back", [] { Key(kKeyBackspace); }},
          {"caret shown again", [] { Caret(true); }},
          {"a wrong answer checked", [] { Key(kKeyEnter); }},
          {"field opened again", [] { Key(kKeyEnter); }},
          {"next page", [] {
               Key(kKeyEnter);
               Key(kKeyEnter);
               Special(kKeyRight);
           }}}},
        {"test",
         {{"question 1", [] {
               ToList(1);
               Key('q');
           }},
          {"highlight on option 2", [] { Special(kKeyDown); }},
          {"highlight on option 3", [] { Special(kKeyDown); }},
          {"highlight back on option 2", [] { Special(kKeyUp); }},
          {"question 2", [] { Key(kKeyEnter); }},
          {"help over the question", [] { Special(kKeyF1); }},
          {"help off, question 3", [] {
               Special(kKeyF1);
               Key(kKeyEnter);
           }},
          {"results", [] {
               while (!app.testFinished) Key(kKeyEnter);
           }},
          {"a second run's question 1", [] {
               Key(kKeyEscape);
               Key('q');
           }},
          {"its results, other numbers", [] {
               for (int i = 0; i < 10; ++i) {
                   Special(kKeyDown);
                   Key(kKeyEnter);
               }
           }}}},
    };
}

// The state of the animations that advance a step a frame (the viewer's cutting plane gliding
// to its height and its net's phase among them), so that the two ways draw the same frame from
// the same state.
struct Animation {
    std::int32_t decorWave;
    bool decorSwap;
    float introFade;
    double planeShown;
    std::int8_t planeShownSolid;
    float netPhase;
};
Animation Save() {
    return {lesson.decorWave, lesson.decorSwap, app.introFade, app.viewerPlaneShown, app.viewerPlaneShownSolid,
            app.viewerNetPhase};
}
void Restore(const Animation& a) {
    lesson.decorWave = a.decorWave;
    lesson.decorSwap = a.decorSwap;
    app.introFade = a.introFade;
    app.viewerPlaneShown = a.planeShown;
    app.viewerPlaneShownSolid = a.planeShownSolid;
    app.viewerNetPhase = a.netPhase;
}

Frame DrawOneWay(bool keptLayers, const Animation& from) {
    Restore(from);
    keptLayersEnabled = keptLayers;
    Frame frame = DrawAsItStands();
    keptLayersEnabled = true;
    return frame;
}

// Empty when the frames are equal; else how many pixels differ, and the first of them.
std::string Difference(const Frame& plain, const Frame& kept) {
    if (plain.width != kept.width || plain.height != kept.height) return "the frames differ in size";
    int count = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            if (plain.Pixel(x, y) != kept.Pixel(x, y) && count++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
           std::to_string(firstY) + "): plain " + testing::PrintToString(plain.Pixel(firstX, firstY)) +
           ", kept " + testing::PrintToString(kept.Pixel(firstX, firstY));
}

// A session, with the layer kept by a blit (where the driver has framebuffers) or as a texture.
// Set by the command line: the largest texture the capability record is told of, whatever the
// GL answered (0: the GL's answer), so that a GL refusing what its limit allows is played.
int claimedTextureSize = 0;

class KeptLayerRenderTest : public RenderTest, public testing::WithParamInterface<std::tuple<Session, bool>> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (claimedTextureSize > 0 && glCapabilities.maxTextureSize != claimedTextureSize) {
            glCapabilities.maxTextureSize = claimedTextureSize;
            ForgetKeptLayer();
        }
    }
    void TearDown() override {
        keptLayersByBlit = true;
        if (glutGet(GLUT_WINDOW_WIDTH) != glutGet(GLUT_SCREEN_WIDTH))
            ResizeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
    }
};

TEST_P(KeptLayerRenderTest, EveryFrameIsThePlainFrame) {
    ASSERT_EQ(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_SCREEN_WIDTH));
    lesson = LessonState{};
    keptLayersByBlit = std::get<1>(GetParam());
    for (const Step& step : std::get<0>(GetParam()).steps) {
        SCOPED_TRACE(step.what + " at " + std::to_string(glutGet(GLUT_WINDOW_WIDTH)) + " x " +
                     std::to_string(glutGet(GLUT_WINDOW_HEIGHT)));
        step.change();
        const Animation from = Save();
        // The layer kept before the change first: a stale one shows here.
        const Frame afterChange = DrawOneWay(true, from);
        const Frame plain = DrawOneWay(false, from);
        const Frame putBack = DrawOneWay(true, from);
        EXPECT_EQ(Difference(plain, afterChange), "") << "the first frame after the change";
        EXPECT_EQ(Difference(plain, putBack), "") << "a frame from the kept layer";
        if (HasFailure()) {
            SaveScreenshot(plain, "kept-layer plain " + step.what);
            SaveScreenshot(afterChange, "kept-layer kept " + step.what);
        }
        // The next step starts from the state one frame later, as the program would.
        Restore(from);
        DrawFrame();
    }
}

// The idle call leaves a frame undrawn when its signature is the signature of the frame shown:
// an equal signature must mean an equal frame (a signature that misses the caret, the
// highlight, the answer field or the page shows a stale frame here), and drawing a frame must
// change nothing, so that a frame left undrawn misses nothing. On a page, from waves where the
// decoration moves, rests, and changes edges.
TEST_P(KeptLayerRenderTest, AFrameWithTheShownSignatureIsTheShownFrame) {
    lesson = LessonState{};
    keptLayersByBlit = std::get<1>(GetParam());
    std::optional<std::string> shownSignature;
    Frame shown;
    for (const Step& step : std::get<0>(GetParam()).steps) {
        step.change();
        const bool page = app.screen == ScreenLessons && app.lessonOpen;
        const std::vector<int> waves = page ? std::vector<int>{-1, -1, 548, 700, 800, 548} : std::vector<int>{-1, -1};
        for (std::size_t i = 0; i < waves.size(); ++i) {
            const int wave = waves[i];
            SCOPED_TRACE(step.what + ", wave " + std::to_string(wave) + " at " +
                         std::to_string(glutGet(GLUT_WINDOW_WIDTH)) + " x " +
                         std::to_string(glutGet(GLUT_WINDOW_HEIGHT)));
            if (wave >= 0) lesson.decorWave = wave;
            const std::optional<std::string> signature = DecideFrame().signature;
            const AppState appBefore = app;
            const LessonState lessonBefore = lesson;
            const bool russianBefore = RussianLayoutActive();
            const Frame frame = DrawAsItStands();
            EXPECT_TRUE(app == appBefore) << "the frame's drawing changed the application state";
            EXPECT_TRUE(lesson == lessonBefore) << "the frame's drawing changed the lesson's state";
            EXPECT_EQ(RussianLayoutActive(), russianBefore) << "the frame's drawing switched the keyboard layout";
            // A screen at rest is left undrawn: its second frame, or the page's from a resting wave.
            const bool atRest =
                page ? wave == 700 : i == 1 && (app.screen != ScreenIntro || app.introFade >= 1.0f);
            if (atRest) {
                EXPECT_TRUE(signature && signature == shownSignature) << "a frame at rest would be drawn again";
            }
            if (signature && signature == shownSignature) {
                EXPECT_EQ(Difference(frame, shown), "") << "the frame left undrawn would show";
                if (HasFailure()) SaveScreenshot(frame, "undrawn frame " + step.what);
            }
            shownSignature = signature;
            shown = frame;
        }
    }
}

// Empty when the frames are equal between the decoration's strips (rows `strip` to the height
// less `strip`).
std::string DifferenceBetweenStrips(const Frame& a, const Frame& b, int strip) {
    Frame middleA = a, middleB = b;
    for (Frame* frame : {&middleA, &middleB})
        for (int y = 0; y < frame->height; ++y)
            if (y < strip || y >= frame->height - strip)
                std::fill_n(&frame->rgb[static_cast<std::size_t>(y) * frame->width * 3], frame->width * 3, 0);
    return Difference(middleA, middleB);
}

// A page whose decoration turns is shown by its strips alone, drawn over the frame the back
// buffer holds: every such frame is the frame drawn in full, and the strips are shown only while
// the rest of the frame is the one shown (a signature that misses the caret, the answer field or the
// page would show a stale frame between the strips here). Waves where the rows turn and where
// they change edges.
TEST_P(KeptLayerRenderTest, AFrameShownByItsStripsIsTheWholeFrame) {
    lesson = LessonState{};
    keptLayersByBlit = std::get<1>(GetParam());
    if (!RegionsCanBeShown()) GTEST_SKIP() << "the driver cannot show part of the back buffer";
    const int strip = DecorStripHeight(glutGet(GLUT_WINDOW_HEIGHT));
    std::optional<Frame> shownPlain;
    for (const Step& step : std::get<0>(GetParam()).steps) {
        SCOPED_TRACE(step.what + " at " + std::to_string(glutGet(GLUT_WINDOW_WIDTH)) + " x " +
                     std::to_string(glutGet(GLUT_WINDOW_HEIGHT)));
        step.change();
        if (!(app.screen == ScreenLessons && app.lessonOpen)) {
            DrawFrame();
            NoteFrameSwapped(DecideFrame(), false);
            shownPlain.reset();
            continue;
        }
        const bool overShown = ChangedStripsCanBeShown(DecideFrame());
        // From a swap: the first frame is shown in full from the back buffer, the rest by strips.
        NoteFrameSwapped(DecideFrame(), false);
        std::vector<Animation> states;
        std::vector<Frame> shown;
        for (const int wave : {-1, 100, 300, 546, 800, 4}) {
            if (wave >= 0) lesson.decorWave = wave;
            const FramePlan plan = DecideFrame();
            ASSERT_TRUE(ChangedStripsCanBeShown(plan));
            states.push_back(Save());
            ShowChangedStrips(plan);
            shown.push_back(ReadBackBuffer());
        }
        for (std::size_t i = 0; i < states.size(); ++i) {
            const Frame plain = DrawOneWay(false, states[i]);
            EXPECT_EQ(Difference(plain, shown[i]), "") << "frame " << i << " of the strips";
            if (i == 0 && overShown && shownPlain) {
                EXPECT_EQ(DifferenceBetweenStrips(plain, *shownPlain, strip), "")
                    << "the frame between the strips is not the one shown";
            }
            if (HasFailure()) {
                SaveScreenshot(plain, "strips plain " + step.what);
                SaveScreenshot(shown[i], "strips shown " + step.what);
                break;
            }
            shownPlain = plain;
        }
        NoteFrameSwapped(DecideFrame(), false);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, KeptLayerRenderTest, testing::Combine(testing::ValuesIn(Sessions()), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Session, bool>>& info) {
                             std::string name;
                             for (const char c : std::get<0>(info.param).name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name + (std::get<1>(info.param) ? "_by_blit" : "_as_texture");
                         });

}  // namespace

// kept_layer_render_tests [WIDTH HEIGHT [CLAIMED_TEXTURE_SIZE]]. The server is never destroyed:
// it ends with the test process.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 1024;
    const int height = argc > 2 ? std::atoi(argv[2]) : 768;
    claimedTextureSize = argc > 3 ? std::atoi(argv[3]) : 0;
    auto* server = new XServer(width, height);
    setenv("DISPLAY", server->Display().c_str(), 1);
    return RUN_ALL_TESTS();
}
