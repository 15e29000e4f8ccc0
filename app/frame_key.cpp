#include "app/frame_key.h"

#include <GL/freeglut.h>

#include <algorithm>

#include "app/app_state.h"
#include "app/dispatch.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_state.h"
#include "menu/menu.h"
#include "platform/present_region.h"
#include "quiz/quiz_screen.h"
#include "render/kept_layer.h"
#include "render/textures.h"

namespace {

std::optional<LayerKey> ScreenKey() {
    switch (app.screen) {
    case ScreenIntro:   return IntroFrameKey();
    case ScreenMenu:    return MenuFrameKey();
    case ScreenLessons: return LessonsFrameKey();
    case ScreenViewer:  return std::nullopt;
    case ScreenTest:    return TestFrameKey();
    }
    return std::nullopt;
}

// What a frame shows over and around the screen: the overlays of DrawFrame, the window's size,
// and the pictures' loads (a deleted picture's name can come back for another).
std::optional<std::string> WithFrameParts(std::optional<LayerKey> key) {
    if (!key) return std::nullopt;
    key->Add(app.screen).Add(app.helpVisible ? 1 : 0).Add(app.aboutVisible ? 1 : 0);
    key->Add(texHelp[1]).Add(texHelp[2]).Add(texHelp[3]).Add(texHelp[4]).Add(texAbout).Add(texGui01);
    key->Add(glutGet(GLUT_WINDOW_WIDTH)).Add(glutGet(GLUT_WINDOW_HEIGHT)).Add(textureLoads);
    return key->Bytes();
}

// The frame on the window, as far as the strips need it: its key but the page's decoration,
// and whether the back buffer still holds it (a swap may leave the back buffer undefined).
std::optional<std::string> shownButDecoration;
bool backBufferHoldsShown = false;

}  // namespace

bool decorStripsEnabled = true;

std::optional<std::string> NextFrameKey() {
    return WithFrameParts(ScreenKey());
}

void NoteFrameSwapped(bool backBufferKept) {
    shownButDecoration = app.screen == ScreenLessons ? WithFrameParts(PageKeyButDecoration()) : std::nullopt;
    backBufferHoldsShown = backBufferKept;
}

bool ChangedStripsCanBeShown() {
    if (!decorStripsEnabled || app.screen != ScreenLessons || !shownButDecoration) return false;
    return RegionsCanBeShown() && WithFrameParts(PageKeyButDecoration()) == shownButDecoration;
}

// The strips are drawn as the whole frame is, but inside a scissor each: the clear, the kept
// page put back, the rows of bars and whatever lies over them. The page's decoration advances
// once, as a frame drawn in full advances it.
void ShowChangedStrips() {
    const int width = glutGet(GLUT_WINDOW_WIDTH), height = glutGet(GLUT_WINDOW_HEIGHT);
    if (!backBufferHoldsShown) {
        ComposeFrame();
        ShowRegion(0, 0, width, height);
        NoteFrameSwapped(true);
        return;
    }
    const int strip = std::min(DecorStripHeight(height), height);
    const int bottoms[] = {0, height - strip};
    const LessonState before = lesson;
    glEnable(GL_SCISSOR_TEST);
    for (const int bottom : bottoms) {
        if (bottom != 0) {
            lesson.decorWave = before.decorWave;
            lesson.decorSwap = before.decorSwap;
        }
        glScissor(0, bottom, width, strip);
        ComposeFrame();
    }
    glDisable(GL_SCISSOR_TEST);
    for (const int bottom : bottoms) ShowRegion(0, bottom, width, strip);
}

void ForgetShownStrips() {
    shownButDecoration.reset();
    backBufferHoldsShown = false;
}

void StepUndrawnFrame() {
    // DrawIntro's fade has ended whenever its frame has a key, and the menu's roll is the
    // idle call's; only the page's decoration advances as a frame is drawn.
    if (app.screen == ScreenLessons) StepLessonsUndrawn();
}
