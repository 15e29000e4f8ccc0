// The frame of the current screen, and the signatures of what lies over and round it.
#include "app/screen_frame.h"

#include "menu/menu.h"
#include "render/kept_layer.h"
#include "render/textures.h"
#include "state/window_size.h"
#include "viewer/viewer.h"

namespace {

// What a frame shows over and round the screen: the overlays of DrawFrame, the window's size,
// and the pictures' loads (a deleted picture's name can come back for another).
std::optional<std::string> WithFrameParts(std::optional<LayerSignature> signature) {
    if (!signature) return std::nullopt;
    signature->Add(app.screen).Add(app.helpVisible ? 1 : 0).Add(app.aboutVisible ? 1 : 0);
    signature->Add(texHelp[1]).Add(texHelp[2]).Add(texHelp[3]).Add(texHelp[4]).Add(texAbout).Add(texGui01);
    signature->Add(windowSize.width).Add(windowSize.height).Add(textureLoads);
    return signature->Bytes();
}

}  // namespace

void AdvanceScreen(int steps) {
    switch (app.screen) {
    case ScreenIntro:   AdvanceIntro(steps); break;
    case ScreenMenu:    AdvanceMenu(steps); break;
    case ScreenLessons: AdvanceLessons(steps); break;
    case ScreenViewer:  AdvanceViewer(steps); break;
    case ScreenTest:    AdvanceTest(steps); break;
    }
}

FramePlan DecideFrame() {
    FramePlan plan;
    plan.screen = app.screen;
    switch (app.screen) {
    case ScreenIntro: plan.signature = WithFrameParts(IntroSignature()); break;
    case ScreenMenu: plan.signature = WithFrameParts(MenuSignature()); break;
    case ScreenLessons:
        plan.lessons = DecideLessonsFrame();
        plan.signature = WithFrameParts(plan.lessons.signature);
        plan.butDecoration = WithFrameParts(plan.lessons.butDecoration);
        break;
    case ScreenViewer: plan.signature = WithFrameParts(ViewerSignature()); break;
    case ScreenTest:
        plan.test = DecideTestFrame();
        plan.signature = WithFrameParts(plan.test.signature);
        break;
    }
    return plan;
}

void DrawScreen(const FramePlan& plan) {
    switch (plan.screen) {
    case ScreenIntro:   DrawIntro(); break;
    case ScreenMenu:    DrawMenu(); break;
    case ScreenLessons: DrawLessons(plan.lessons); break;
    case ScreenViewer:  DrawViewer(); break;
    case ScreenTest:    DrawTest(plan.test); break;
    }
}
