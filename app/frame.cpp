// Frame composition: the screen, then help, about box and corner picture over it.
#include "app/frame.h"

#include <GL/gl.h>

#include "overlays/overlays.h"
#include "render/projection.h"
#include "state/app_state.h"

void DrawFrame(ScreenDrawer drawScreen) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ReapplyProjection();
    glPushMatrix();
    drawScreen();
    if (app.screen != ScreenIntro) {
        if (app.helpVisible) DrawHelp();
        if (app.aboutVisible) DrawAboutBox();
        DrawCornerBadge();
    }
    glPopMatrix();
}
