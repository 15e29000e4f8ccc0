// The fixed OpenGL state and the resources the screens draw with.
#include "app/gl_setup.h"

#include <GL/gl.h>

#include "app/init_state.h"
#include "render/gl_capabilities.h"
#include "render/projection.h"
#include "render/textures.h"
#include "state/app_state.h"

namespace {

// Culling, depth test, shading, clear colour.
void InitGL() {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glShadeModel(GL_SMOOTH);
    glClearColor(10.0f / 255.0f, 0.0f, 190.0f / 255.0f, 0.0f);  // dark blue
}

// Set while the modelview matrix is still the identity, so the light keeps its direction
// relative to the eye for the whole run: from the right, slightly above, in front.
void InitLights() {
    const GLfloat position[] = {1.0f, 0.1f, 2.0f, 0.0f};
    const GLfloat diffuse[] = {0.5f, 0.5f, 0.5f, 0.1f};
    const GLfloat specular[] = {0.5f, 0.5f, 0.5f, 0.1f};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glEnable(GL_LIGHT0);
}

}  // namespace

void PrepareDrawing() {
    InitGL();
    // What the GL can do decides how the pictures are uploaded and the layers kept.
    ReadGlCapabilities();
    LoadTextures();
    InitState();
    InitLights();
    InitMaterials();
    BuildQuadList();
    SetProjection(true);
}

void InitMaterials() {
    const GLfloat specular[] = {0.1f, 0.1f, 0.1f, 0.0f};
    const GLfloat ambientAndDiffuse[] = {0.1f, 0.1f, 0.7f, 0.0f};  // blue
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, ambientAndDiffuse);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.1f);
}
