// The perspective view, the overlay view and the material colour.
#include "render/projection.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "state/window_size.h"

namespace {
// Sets the projection and modelview matrices, with lighting and depth test to match, for 3D
// drawing or the flat overlay. Each view setter records its choice in lastView, which
// ReapplyProjection reads after a resize.
constexpr double kNear = 0.1;
constexpr double kFar = 100.0;
}  // namespace

namespace {

// The view the last call set, for ReapplyProjection: the whole run.
enum class View { Overlay, Perspective, Stretched };
View lastView = View::Overlay;

double CurrentWindowAspect() {
    return WindowAspect(windowSize.width, windowSize.height);
}

// Replaces the projection alone; the modelview matrix stays as it was, which ReapplyProjection
// relies on.
void LoadPerspective(double aspect) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfView, aspect, kNear, kFar);
    glMatrixMode(GL_MODELVIEW);
}

void SetPerspective(double aspect) {
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    LoadPerspective(aspect);
    // Discards earlier modelview transforms, then puts the origin 10 units ahead of the eye,
    // between the near and far planes.
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -kEyeDistance);
}

}  // namespace

void SetStretchedPerspective() {
    SetPerspective(kLayoutAspect);
    lastView = View::Stretched;
}

void ReapplyProjection() {
    // Only this view depends on the window's aspect; the overlay's bounds and the stretched view's
    // 4/3 are fixed.
    if (lastView == View::Perspective) LoadPerspective(CurrentWindowAspect());
}

void SetProjection(bool perspective) {
    lastView = perspective ? View::Perspective : View::Overlay;
    if (perspective) {
        SetPerspective(CurrentWindowAspect());
    } else {
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(0.0, kOverlayWidth, 0.0, kOverlayHeight);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
}

void SetMaterialColor(float red, float green, float blue) {
    const GLfloat ambient[] = {red, green, blue, 0.0f};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
}
