// The viewer's solid: a cube, a regular tetrahedron for the pyramid, a cylinder, a cone or a
// sphere, with edges or axis, vertices or translucency. The drawing order decides what covers
// what under the depth test: edges or axis first, then vertices, the translucent solid, and
// the solid itself last. Everything is drawn afresh every frame.
#include "viewer/figure.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include "render/projection.h"
#include "state/app_state.h"
#include "state/figures.h"
#include "viewer/cutting_plane.h"
#include "viewer/net.h"
#include "viewer/net_figure.h"
#include "viewer/viewer_rules.h"
#include "viewer/viewer_solid.h"

namespace {

constexpr float kFigureDepth = 5.0f;         // units towards the eye from the view's origin
constexpr double kTranslucentSphereRadius = 0.69;  // just inside the wire frame's sphere
constexpr int kSlices = 20;                  // also stacks and disk rings
constexpr float kEdgeWidth = 4.0f;           // pixels
constexpr float kAxisWidth = 2.0f;           // pixels
constexpr float kWireWidth = 1.0f;           // pixels
constexpr float kVertexSize = 10.0f;         // pixels
constexpr float kSectionOutlineWidth = 2.0f; // pixels
constexpr float kPlaneOutlineWidth = 1.5f;   // pixels
constexpr double kPlaneHalfSize = 1.3;       // of the solid's reach: the plane stands out round it

bool IsPolyhedra() {
    return app.section == 1;
}

bool IsRevolution() {
    return app.section == 2;
}

// A closed cylinder centred on the origin, axis on z, both caps facing outwards.
void DrawCylinder(GLUquadric* quadric) {
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, static_cast<float>(kCylinderHeight / 2));
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluDisk(quadric, 0.0, kRevolutionRadius, kSlices, kSlices);
    gluQuadricOrientation(quadric, GLU_INSIDE);
    glTranslatef(0.0f, 0.0f, static_cast<float>(-kCylinderHeight));
    gluDisk(quadric, 0.0, kRevolutionRadius, kSlices, kSlices);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluCylinder(quadric, kRevolutionRadius, kRevolutionRadius, kCylinderHeight, kSlices, kSlices);
    glPopMatrix();
}

// A cone on its base disk, the disk facing away from the apex.
void DrawCone(GLUquadric* quadric) {
    glPushMatrix();
    gluQuadricOrientation(quadric, GLU_INSIDE);
    gluDisk(quadric, 0.0, kRevolutionRadius, kSlices, kSlices);
    glutSolidCone(kRevolutionRadius, kConeHeight, kSlices, kSlices);
    glPopMatrix();
}

// GLUT's regular polyhedron 1..5, scaled to the circumradius of the cube; the scale needs
// the normals made unit again for the light.
void DrawRegular() {
    const int polyhedron = app.viewerPolyhedron;
    const double scale = RegularScale(polyhedron);
    glPushMatrix();
    glScaled(scale, scale, scale);
    glEnable(GL_NORMALIZE);
    switch (polyhedron) {
    case 1: glutSolidTetrahedron(); break;
    case 2: glutSolidCube(2.0); break;
    case 3: glutSolidOctahedron(); break;
    case 4: glutSolidDodecahedron(); break;
    case 5: glutSolidIcosahedron(); break;
    default: break;
    }
    glDisable(GL_NORMALIZE);
    glPopMatrix();
}

// The solid itself, as filled faces, wire frame or points: the polygon mode decides.
void DrawSolid(int figure, GLUquadric* quadric, double sphereRadius) {
    switch (figure) {
    case kFigureCube: glutSolidCube(kCubeEdge); break;
    case kFigureTetrahedron: glutSolidTetrahedron(); break;
    case kFigureRegular: DrawRegular(); break;
    // The quadric exists only for the solids of revolution' section.
    case kFigureCylinder: if (quadric != nullptr) DrawCylinder(quadric); break;
    case kFigureCone: if (quadric != nullptr) DrawCone(quadric); break;
    case kFigureSphere: glutSolidSphere(sphereRadius, kSlices, kSlices); break;
    default: break;
    }
}

// A polyhedron's edges and corners come from its own corner and edge lists, not from GLUT's
// triangles: the cube shows its 12 edges and no diagonal of a face, a pentagon its five sides.
// Under the cutting plane a line is clipped where it crosses the plane, but a point is kept
// or dropped whole, so no point marks where the plane cuts a face.
void DrawPolyhedronEdges(int figure) {
    const Solid solid = ViewerSolid(figure, app.viewerPolyhedron);
    glBegin(GL_LINES);
    for (const auto& [i, k] : solid.edges) {
        const Vec3& a = solid.vertices[static_cast<std::size_t>(i)];
        const Vec3& b = solid.vertices[static_cast<std::size_t>(k)];
        glVertex3d(a.x, a.y, a.z);
        glVertex3d(b.x, b.y, b.z);
    }
    glEnd();
}

void DrawPolyhedronCorners(int figure) {
    const Solid solid = ViewerSolid(figure, app.viewerPolyhedron);
    glBegin(GL_POINTS);
    for (const Vec3& v : solid.vertices) glVertex3d(v.x, v.y, v.z);
    glEnd();
}

bool IsPolyhedronFigure(int figure) {
    return figure == kFigureCube || figure == kFigureTetrahedron || figure == kFigureRegular;
}

void DrawEdges(int figure) {
    glLineWidth(kEdgeWidth);
    glDisable(GL_LIGHTING);
    glColor3ub(255, 10, 0);
    if (IsPolyhedronFigure(figure)) DrawPolyhedronEdges(figure);
    glEnable(GL_LIGHTING);
}

void DrawAxis() {
    glLineWidth(kAxisWidth);
    glDisable(GL_LIGHTING);
    glColor3ub(255, 255, 0);
    glBegin(GL_LINES);
    glVertex2f(0.0f, 1.0f);
    glVertex2f(0.0f, -1.0f);
    glEnd();
    glColor3ub(255, 255, 255);
    glEnable(GL_LIGHTING);
}

// Points at the solid's own corners.
void DrawVertices(int figure) {
    glDisable(GL_LIGHTING);
    glColor3ub(170, 170, 255);
    glPointSize(kVertexSize);
    if (IsPolyhedronFigure(figure)) DrawPolyhedronCorners(figure);
    glEnable(GL_LIGHTING);
}

// The cutting plane itself, a translucent square round the solid with its outline, drawn
// before the solid and without depth: whatever is drawn after covers it, so it hides nothing
// and the section lies on it.
void DrawPlane() {
    const double half = OpenSolid().reach * kPlaneHalfSize;
    const double h = PlaneHeight();
    const double corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    glPushMatrix();
    glRotated(kPlaneLean, 1.0, 0.0, 0.0);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(kPlaneColour.r, kPlaneColour.g, kPlaneColour.b, kPlaneAlpha);
    glBegin(GL_QUADS);
    for (const auto& c : corners) glVertex3d(c[0], h, c[1]);
    glEnd();
    glDisable(GL_BLEND);
    glLineWidth(kPlaneOutlineWidth);
    glColor3ub(kPlaneOutline.r, kPlaneOutline.g, kPlaneOutline.b);
    glBegin(GL_LINE_LOOP);
    for (const auto& c : corners) glVertex3d(c[0], h, c[1]);
    glEnd();
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    glPopMatrix();
}

void DrawTranslucent(int figure, GLUquadric* quadric) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(0, 0, 255, 50);
    DrawSolid(figure, quadric, kTranslucentSphereRadius);
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
}

void RestoreCommonState() {
    glDisable(GL_CLIP_PLANE0);
    glEnable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

}  // namespace

void DrawFigure() {
    if (!IsPolyhedra() && !IsRevolution()) {
        RestoreCommonState();
        return;
    }
    const int figure = app.viewerFigure;
    const auto& toggle = app.viewerToggle;

    SetProjection(true);
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, kFigureDepth);
    const float turn = (app.viewerMouseX - kPointerCentreX) * kTurnPerPixel;
    const float tilt = (app.viewerMouseY - kTiltZeroY) * kTiltPerPixel;
    // The net, on its way out, back or flat, stands for the solid; the cutting plane waits.
    const bool net = NetShown();
    if (app.viewerPlaneOn && !net) {
        DrawPlane();
        // Everything on the pupil's side of the plane is cut away. The solid turns about its
        // own axis and then tilts about the view's horizontal one, so that the fixed plane can
        // meet it in every direction (see Turn).
        glPushMatrix();
        glRotated(kPlaneLean, 1.0, 0.0, 0.0);
        const GLdouble below[4] = {0.0, -1.0, 0.0, PlaneHeight()};
        glClipPlane(GL_CLIP_PLANE0, below);
        glPopMatrix();
        glEnable(GL_CLIP_PLANE0);
        glRotatef(tilt, 1.0f, 0.0f, 0.0f);
        glRotatef(turn, 0.0f, 1.0f, 0.0f);
    } else {
        glRotatef(turn, 0.0f, 1.0f, 0.0f);
        glRotatef(tilt, 1.0f, 0.0f, 0.0f);
    }

    glEnable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    if (net) {
        DrawNet(OpenSolid());
        glPopMatrix();
        RestoreCommonState();
        return;
    }
    if (toggle[3] && IsPolyhedra()) DrawEdges(figure);
    if (toggle[3] && IsRevolution()) DrawAxis();
    if (toggle[4] && IsPolyhedra()) DrawVertices(figure);

    GLUquadric* quadric = nullptr;
    if (IsRevolution()) {
        // The quadrics stand on their z axis; the figure's axis is the vertical one.
        glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
        quadric = gluNewQuadric();
    }
    if (figure == kFigureCone) {
        // Base down at y = -0.5, apex up at y = 0.7.
        glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
        glTranslatef(0.0f, 0.0f, static_cast<float>(kConeBase));
    }
    if (toggle[4] && IsRevolution()) DrawTranslucent(figure, quadric);

    if (toggle[2]) {
        glLineWidth(kWireWidth);
        glDisable(GL_LIGHTING);
        glColor3ub(255, 255, 255);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    } else {
        // Shaded with light 0 and the front material as the lesson screen left it.
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    // Translucency alone shows only the translucent solid; with the wire frame both show. A
    // polyhedron's wire frame is its own edges.
    if (toggle[2] && IsPolyhedronFigure(figure)) {
        // On the red edges, which lie at the same depth, the white line shows as their core.
        glDepthFunc(GL_LEQUAL);
        DrawPolyhedronEdges(figure);
        glDepthFunc(GL_LESS);
    } else if (!(toggle[4] && IsRevolution() && !toggle[2])) DrawSolid(figure, quadric, kSphereRadius);

    glPopMatrix();
    if (quadric != nullptr) gluDeleteQuadric(quadric);

    RestoreCommonState();
}

void DrawSection(const Section& section) {
    if (section.outline.empty()) return;
    SetProjection(true);
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, kFigureDepth);
    glRotated(kPlaneLean, 1.0, 0.0, 0.0);
    glDisable(GL_LIGHTING);
    // The pupil looks at the plane from its cut-away side, so nothing left of the solid is in
    // front of the section: it needs no depth test, and none fights with the solid's rim.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColor3ub(kSectionColour.r, kSectionColour.g, kSectionColour.b);
    glBegin(GL_POLYGON);
    for (const Vec3& p : section.outline) glVertex3d(p.x, p.y, p.z);
    glEnd();
    glLineWidth(kSectionOutlineWidth);
    glColor3ub(kSectionOutline.r, kSectionOutline.g, kSectionOutline.b);
    glBegin(GL_LINE_LOOP);
    for (const Vec3& p : section.outline) glVertex3d(p.x, p.y, p.z);
    glEnd();
    glPopMatrix();
    RestoreCommonState();
}
