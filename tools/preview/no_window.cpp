// What the drawing procedures ask of GLUT and GLX, answered without a window: the screen's
// size, the solid cube of the page frame's bars, no X display, and the GL entry points of the
// off-screen renderer. The preview links these in
// place of libglut and libGL, whose calls would need a window and an X server.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <GL/osmesa.h>

#include "tools/preview/offscreen.h"

int glutGet(GLenum what) {
    switch (what) {
    case GLUT_SCREEN_WIDTH:
    case GLUT_WINDOW_WIDTH: return kPreviewWidth;
    case GLUT_SCREEN_HEIGHT:
    case GLUT_WINDOW_HEIGHT: return kPreviewHeight;
    default: return 0;
    }
}

// The cube as GLUT draws it: edge `size` about the origin, one normal a face, each face
// counter-clockwise seen from outside.
void glutSolidCube(double size) {
    static constexpr GLfloat kCorners[8][3] = {{0.5f, 0.5f, 0.5f},   {-0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f},
                                               {0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                                               {-0.5f, 0.5f, -0.5f}, {-0.5f, -0.5f, -0.5f}};
    static constexpr GLfloat kNormals[6][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {0, 3, 4, 5}, {0, 5, 6, 1},
                                         {1, 6, 7, 2}, {7, 4, 3, 2}, {4, 7, 6, 5}};
    const auto edge = static_cast<GLfloat>(size);
    glBegin(GL_TRIANGLES);
    for (int face = 0; face < 6; ++face) {
        glNormal3fv(kNormals[face]);
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            const GLfloat* v = kCorners[kFaces[face][corner]];
            glVertex3f(v[0] * edge, v[1] * edge, v[2] * edge);
        }
    }
    glEnd();
}

// No X display: the keyboard layer then takes the system layout as Latin, which only matters
// for keys, and the preview has none.
Display* glXGetCurrentDisplay() {
    return nullptr;
}

__GLXextFuncPtr glXGetProcAddressARB(const GLubyte* name) {
    return reinterpret_cast<__GLXextFuncPtr>(OSMesaGetProcAddress(reinterpret_cast<const char*>(name)));
}
