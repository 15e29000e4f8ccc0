// The cutting plane's state: which solid is cut, how high, at what turn.
#include "viewer/cutting_plane.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/app_state.h"
#include "lessons/lesson_table.h"
#include "platform/cp1251.h"
#include "viewer/viewer_rules.h"

namespace {

// Turns the viewer's state in app into a solid, a plane and the section between them. OpenSolid
// finds the solid on screen, its reach limits the plane's step, and ViewerSection cuts it at the
// resulting height and turn. MovePlane is the one function here that changes the state.
constexpr int kFigureRegular = 5;
constexpr double kCubeEdge = 1.0;  // the cube of figure 3

// Windows-1251 names in the order of the polyhedron numbers, 1 first.
constexpr std::array<FixedText<12>, 5> kPolyhedronNames{{
    Cp1251<12>("Тетраэдр"),
    Cp1251<12>("Куб"),
    Cp1251<12>("Октаэдр"),
    Cp1251<12>("Додекаэдр"),
    Cp1251<12>("Икосаэдр"),
}};

}  // namespace

double RegularScale(int polyhedron) {
    // Half the cube's space diagonal, about 0.866, over the polyhedron's own radius: a radius of 1
    // gives the scale 0.866.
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

int PlaneReachSteps(const Solid& solid) {
    // A reach of 8.3 steps gives 9 + 1 = 10, so the last position lies beyond the solid.
    return static_cast<int>(std::ceil(solid.reach / kPlaneStep)) + 1;
}

Solid OpenSolid() {
    return ViewerSolid(FigureNumber(app.section, app.lessonIndex), app.viewerPolyhedron);
}

int PlaneStep() {
    const int reach = PlaneReachSteps(OpenSolid());
    // The stored step may come from a larger solid, so it is limited on each reading: 10 with a
    // reach of 7 gives 7.
    return std::clamp(static_cast<int>(app.viewerPlaneStep), -reach, reach);
}

double PlaneHeight() {
    return PlaneStep() * kPlaneStep;
}

Turn PlaneTurn() {
    const double turn = (app.viewerMouseX - kPointerCentreX) * kTurnPerPixel;
    const double tilt = (app.viewerMouseY - kTiltZeroY) * kTiltPerPixel;
    return {turn, tilt - kPlaneLean};
}

Section ViewerSection() {
    if (!app.viewerPlaneOn) return Section{};
    return CutSolid(OpenSolid(), PlaneTurn(), PlaneHeight());
}

void MovePlane(int steps) {
    if (!app.viewerPlaneOn) return;
    const int reach = PlaneReachSteps(OpenSolid());
    // Counts from the limited step, not the stored one. With 10 stored and a reach of 7, one step
    // down gives 6 at once; from 10 it would give 9, limited to 7, and the plane would not move.
    app.viewerPlaneStep = static_cast<std::int16_t>(std::clamp(PlaneStep() + steps, -reach, reach));
}

std::string_view PolyhedronName(int polyhedron) {
    if (polyhedron < 1 || polyhedron > 5) return {};
    return kPolyhedronNames[static_cast<std::size_t>(polyhedron - 1)].View();
}
