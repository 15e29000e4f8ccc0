// The net on the screen: the pieces of UnfoldedNet drawn with the solid's light and material
// and their outlines, framed so that the flat net fits where the solid stood.
#include "viewer/net_figure.h"

#include <GL/gl.h>

#include "state/app_state.h"
#include "viewer/net.h"

namespace {

constexpr double kNetShownRadius = 1.25;  // units: the flat net's reach on the screen
constexpr float kOutlineWidth = 1.5f;     // pixels
constexpr float kEdgeWidth = 4.0f;        // pixels
constexpr float kWireWidth = 1.0f;        // pixels
constexpr float kVertexSize = 10.0f;      // pixels

// The normal of a convex patch, by Newell's sums, turned to the eye: a face seen from inside
// is lit as its outside would be, with the one material the solid has. `view` is the
// modelview matrix (column-major), a turn and a uniform scale with a shift.
void PatchNormal(const std::vector<Vec3>& patch, const GLdouble* view) {
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < patch.size(); ++i) {
        const Vec3& a = patch[i];
        const Vec3& b = patch[(i + 1) % patch.size()];
        nx += (a.y - b.y) * (a.z + b.z);
        ny += (a.z - b.z) * (a.x + b.x);
        nz += (a.x - b.x) * (a.y + b.y);
    }
    const Vec3& p = patch.front();
    double towardsEye = 0;
    for (int r = 0; r < 3; ++r) {
        const double normal = view[r] * nx + view[4 + r] * ny + view[8 + r] * nz;
        const double at = view[r] * p.x + view[4 + r] * p.y + view[8 + r] * p.z + view[12 + r];
        towardsEye -= normal * at;
    }
    const double sign = towardsEye < 0 ? -1.0 : 1.0;
    glNormal3d(sign * nx, sign * ny, sign * nz);
}

void FillPieces(const std::vector<NetPiece>& pieces, bool withNormals) {
    GLdouble view[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, view);
    for (const NetPiece& piece : pieces)
        for (const std::vector<Vec3>& patch : piece.patches) {
            if (withNormals) PatchNormal(patch, view);
            glBegin(GL_POLYGON);
            for (const Vec3& p : patch) glVertex3d(p.x, p.y, p.z);
            glEnd();
        }
}

void OutlinePieces(const std::vector<NetPiece>& pieces) {
    for (const NetPiece& piece : pieces) {
        glBegin(GL_LINE_LOOP);
        for (const Vec3& p : piece.outline) glVertex3d(p.x, p.y, p.z);
        glEnd();
    }
}

}  // namespace

void DrawNet(const Solid& solid) {
    const double phase = NetShownPhase();
    const NetSpan span = FlatNetSpan(solid);
    const double scale = 1 + (kNetShownRadius / span.radius - 1) * phase;
    const auto& toggle = app.viewerToggle;
    const bool polyhedron = solid.kind == SolidKind::Polyhedron;
    const bool translucent = toggle[4] && !polyhedron;
    const std::vector<NetPiece> pieces = UnfoldedNet(solid, phase);

    glPushMatrix();
    glScaled(scale, scale, scale);
    glTranslated(-span.centre.x * phase, -span.centre.y * phase, -span.centre.z * phase);
    glEnable(GL_NORMALIZE);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    if (translucent) {
        glDisable(GL_LIGHTING);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4ub(0, 0, 255, 50);
        FillPieces(pieces, false);
        glDisable(GL_BLEND);
    } else if (toggle[1]) {
        glEnable(GL_LIGHTING);
        FillPieces(pieces, true);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_LIGHTING);
    glDepthFunc(GL_LEQUAL);
    if (toggle[3] && polyhedron) {
        glLineWidth(kEdgeWidth);
        glColor3ub(255, 10, 0);
        OutlinePieces(pieces);
    }
    if (toggle[2]) {
        glLineWidth(kWireWidth);
        glColor3ub(255, 255, 255);
    } else {
        glLineWidth(kOutlineWidth);
        glColor3ub(10, 10, 40);
    }
    OutlinePieces(pieces);
    if (toggle[4] && polyhedron) {
        glPointSize(kVertexSize);
        glColor3ub(170, 170, 255);
        glBegin(GL_POINTS);
        for (const NetPiece& piece : pieces)
            for (const Vec3& p : piece.outline) glVertex3d(p.x, p.y, p.z);
        glEnd();
    }
    glDepthFunc(GL_LESS);
    glDisable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    glPopMatrix();
}
