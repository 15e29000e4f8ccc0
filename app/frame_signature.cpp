// The frame's signature: everything the next frame's pixels depend on, screen by screen and around them.
#include "app/frame_signature.h"

#include "lessons/lesson_screen.h"
#include "menu/menu.h"
#include "quiz/quiz_screen.h"
#include "render/kept_layer.h"
#include "render/textures.h"
#include "state/app_state.h"
#include "state/window_size.h"
#include "viewer/viewer.h"

namespace {

std::optional<LayerSignature> ScreenSignature() {
    switch (app.screen) {
    case ScreenIntro:   return IntroSignature();
    case ScreenMenu:    return MenuSignature();
    case ScreenLessons: return LessonsSignature();
    case ScreenViewer:  return ViewerSignature();
    case ScreenTest:    return TestSignature();
    }
    return std::nullopt;
}

// What a frame shows over and around the screen: the overlays of DrawFrame, the window's size,
// and the pictures' loads (a deleted picture's name can come back for another).
std::optional<std::string> WithFrameParts(std::optional<LayerSignature> signature) {
    if (!signature) return std::nullopt;
    signature->Add(app.screen).Add(app.helpVisible ? 1 : 0).Add(app.aboutVisible ? 1 : 0);
    signature->Add(texHelp[1]).Add(texHelp[2]).Add(texHelp[3]).Add(texHelp[4]).Add(texAbout).Add(texGui01);
    signature->Add(windowSize.width).Add(windowSize.height).Add(textureLoads);
    return signature->Bytes();
}

}  // namespace

std::optional<std::string> NextFrameSignature() {
    return WithFrameParts(ScreenSignature());
}

std::optional<std::string> FrameSignatureButDecoration() {
    return WithFrameParts(PageSignatureButDecoration());
}

void StepUndrawnFrame() {
    // DrawIntro's fade has ended whenever its frame has a signature, and the menu's roll is the
    // idle call's; only the page's decoration advances as a frame is drawn.
    if (app.screen == ScreenLessons) StepLessonsUndrawn();
}

void StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (app.screen == ScreenIntro) StepIntroFade();
        if (app.screen == ScreenLessons) StepLessonsUndrawn();
    }
}
