// Frame composition: the screen, then help, about box and corner picture over it.
#include "app/frame.h"

#include <GL/gl.h>

#include "overlays/overlays.h"
#include "render/projection.h"

void DrawFrame(const FramePlan& plan, ScreenDraw drawScreen) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ReapplyProjection();
    glPushMatrix();
    drawScreen(plan);
    if (plan.screen != ScreenIntro) {
        if (app.helpVisible) DrawHelp();
        if (app.aboutVisible) DrawAboutBox();
        DrawCornerBadge();
    }
    glPopMatrix();
}
