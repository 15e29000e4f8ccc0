// The viewer's solids by figure number.
#include "viewer/viewer_solid.h"

#include <cmath>

#include "lessons/lesson_table.h"
#include "state/app_state.h"

namespace {
constexpr int kFigureRegular = 5;
constexpr double kCubeEdge = 1.0;  // the cube of figure 3
}  // namespace

double RegularScale(int polyhedron) {
    return kCubeEdge * std::sqrt(3.0) / 2 / RegularGlutRadius(polyhedron);
}

Solid ViewerSolid(int figure, int polyhedron) {
    switch (figure) {
    case 3: return CubeSolid(kCubeEdge);
    case 4: return RegularSolid(1, 1.0);  // GLUT's own tetrahedron, unscaled
    case kFigureRegular: return RegularSolid(polyhedron, RegularScale(polyhedron));
    case 6: return CylinderSolid();
    case 7: return ConeSolid();
    case 8: return SphereSolid();
    default: return Solid{};
    }
}

Solid OpenSolid() {
    return ViewerSolid(FigureNumber(app.section, app.lessonIndex), app.viewerPolyhedron);
}
