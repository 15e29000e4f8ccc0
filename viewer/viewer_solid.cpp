// The viewer's solids by figure number.
#include "viewer/viewer_solid.h"

#include <cmath>

#include "state/app_state.h"
#include "state/figures.h"

double RegularScale(int polyhedron) {
    // The cube's circumradius is half its space diagonal, edge * sqrt(3) / 2; dividing by the
    // polyhedron's unscaled radius gives the factor that brings it to that size.
    return kCubeEdge * std::sqrt(3.0) / 2 / RegularGlutRadius(polyhedron);
}

Solid ViewerSolid(int figure, int polyhedron) {
    switch (figure) {
    case kFigureCube: return CubeSolid(kCubeEdge);
    case kFigureTetrahedron: return RegularSolid(1, 1.0);  // GLUT's own tetrahedron, unscaled
    case kFigureRegular: return RegularSolid(polyhedron, RegularScale(polyhedron));
    case kFigureCylinder: return CylinderSolid();
    case kFigureCone: return ConeSolid();
    case kFigureSphere: return SphereSolid();
    default: return Solid{};
    }
}

Solid OpenSolid() {
    // Built anew from app at each call; the polyhedron chosen counts only when the lesson's figure
    // is kFigureRegular.
    return ViewerSolid(FigureNumber(app.section, app.lessonIndex), app.viewerPolyhedron);
}
