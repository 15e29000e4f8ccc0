// Start-up sequence, the fixed OpenGL state, and the idle and timer callbacks.
#include "app/startup.h"

#include <GL/freeglut.h>

#include "app/app_state.h"
#include "app/dispatch.h"
#include "app/projection.h"
#include "menu/menu.h"
#include "platform/console.h"
#include "platform/full_screen.h"
#include "platform/heap.h"
#include "platform/keyboard_layout.h"
#include "render/textures.h"
#include "viewer/viewer.h"

namespace {
constexpr int kWindowWidth = 640;   // pixels, before full screen
constexpr int kWindowHeight = 480;  // pixels, before full screen
constexpr int kWindowX = 100;
constexpr int kWindowY = 100;
constexpr unsigned kCaretPeriodMs = 200;
}  // namespace

void Startup(int argc, char** argv) {
    ClearConsole();
    UseWindows1251Keyboard();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(kWindowWidth, kWindowHeight);
    glutInitWindowPosition(kWindowX, kWindowY);
    app.windowId = glutCreateWindow("Vellomir");
    // Windows looked the window up by its title and took its device context for the font
    // services; the fonts here are rasterised by FreeType and need neither.
    EnterFullScreen();

    glutDisplayFunc(OnDisplay);
    glutKeyboardFunc(OnKeyboard);
    glutSpecialFunc(OnSpecialKey);
    glutMouseFunc(OnMouse);
    glutMotionFunc(OnMotion);
    glutIdleFunc(OnIdle);
    glutTimerFunc(kCaretPeriodMs, OnTimer, 0);

    InitGL();
    LoadTextures();
    InitState();
    InitLights();
    InitMaterials();
    BuildQuadList();
    SetProjection(true);
    // Only now: the catalogue's pictures, decoded one after another at start-up, reuse the
    // heap's space rather than map and fault in fresh pages for every one.
    KeepLargeBuffersOffTheHeap();
}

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

void InitMaterials() {
    const GLfloat specular[] = {0.1f, 0.1f, 0.1f, 0.0f};
    const GLfloat ambientAndDiffuse[] = {0.1f, 0.1f, 0.7f, 0.0f};  // blue
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, ambientAndDiffuse);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.1f);
}

void OnIdle() {
    if (app.screen == ScreenMenu) AnimateMenu();
    glutPostRedisplay();
}

void OnTimer(int) {
    app.caretVisible = !app.caretVisible;
    glutTimerFunc(kCaretPeriodMs, OnTimer, 0);
}
