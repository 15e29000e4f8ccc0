// The perspective view, the overlay view and the material colour.
#include "app/projection.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {
constexpr double kNear = 0.1;
constexpr double kFar = 100.0;
}  // namespace

// Each branch loads both matrices afresh, so the views can be switched in any order, but a
// transform the caller had on the modelview matrix is lost.
void SetProjection(bool perspective) {
    if (perspective) {
        glEnable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(kFieldOfView, kAspect, kNear, kFar);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Puts the origin at z = -10, between the planes at 0.1 and 100.
        glTranslatef(0.0f, 0.0f, -kEyeDistance);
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

// Only the ambient part changes; the diffuse colour stays as last set.
void SetMaterialColor(float red, float green, float blue) {
    const GLfloat ambient[] = {red, green, blue, 0.0f};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
}
