// The cutting plane's state: which solid is cut, how high, at what turn.
#include "viewer/cutting_plane.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/cp1251.h"
#include "state/app_state.h"
#include "state/figures.h"
#include "viewer/net.h"
#include "viewer/viewer_rules.h"
#include "viewer/viewer_solid.h"

namespace {

// Indexed by polyhedron number less one, so the order must match the numbers by which DrawRegular
// picks its solid.
constexpr std::array<FixedText<12>, 5> kPolyhedronNames{{
    Cp1251<12>("Тетраэдр"),
    Cp1251<12>("Куб"),
    Cp1251<12>("Октаэдр"),
    Cp1251<12>("Додекаэдр"),
    Cp1251<12>("Икосаэдр"),
}};

int OpenPlaneSolid() {
    return PlaneSolid(FigureNumber(app.section, app.lessonIndex), app.viewerPolyhedron);
}

// The extent changes as the solid turns, so the same height can be within it at one turn and cut
// back at another.
double Clamped(double height) {
    const Extent e = PlaneExtent();
    return std::clamp(height, e.low, e.high);
}

}  // namespace

int PlaneSolid(int figure, int polyhedron) {
    switch (figure) {
    case kFigureCube: return 0;
    case kFigureTetrahedron: return 1;
    // The regular polyhedra take indices 2 to 6: number 1 gives 2, number 5 gives 6. Any other
    // number has no solid.
    case kFigureRegular: return polyhedron >= 1 && polyhedron <= 5 ? 1 + polyhedron : -1;
    case kFigureCylinder: return 7;
    case kFigureCone: return 8;
    case kFigureSphere: return 9;
    default: return -1;
    }
}
static_assert(std::tuple_size_v<decltype(AppState::viewerPlaneHeights)> == 10, "one height a solid");

Turn PlaneTurn() {
    const double turn = (app.viewerMouseX - kPointerCentreX) * kTurnPerPixel;
    const double tilt = (app.viewerMouseY - kTiltZeroY) * kTiltPerPixel;
    // DrawFigure leans the plane by kPlaneLean about the horizontal axis. Taking the lean off the
    // tilt makes the plane level in this frame, so a cut is a plain height. The pointer formulas
    // must stay the same as in DrawFigure.
    return {turn, tilt - kPlaneLean};
}

Extent PlaneExtent() {
    return SolidExtent(OpenSolid(), PlaneTurn());
}

double PlaneTarget() {
    const int solid = OpenPlaneSolid();
    if (solid < 0) return 0;
    // Clamped on reading and not written back: a stored 0.9 reads as 0.7 while the extent ends
    // there, and as 0.9 again once the solid is turned back.
    return Clamped(app.viewerPlaneHeights[static_cast<std::size_t>(solid)]);
}

double PlaneHeight() {
    if (OpenPlaneSolid() < 0) return 0;
    // The drawn height belongs to the solid it was last stepped for. Another solid starts at its
    // own target, not gliding from the previous one's height.
    return app.viewerPlaneShownSolid == OpenPlaneSolid() ? Clamped(app.viewerPlaneShown) : PlaneTarget();
}

double PlaneScaleFraction() {
    const Extent e = PlaneExtent();
    // A flat extent has no bottom or top to measure between; the middle is given instead of
    // dividing by zero.
    if (e.high - e.low <= 0) return 0.5;
    return (PlaneHeight() - e.low) / (e.high - e.low);
}

Section ViewerSection() {
    if (!app.viewerPlaneOn || NetShown()) return Section{};
    return CutSolid(OpenSolid(), PlaneTurn(), PlaneHeight());
}

void MovePlane(int steps) {
    const int solid = OpenPlaneSolid();
    if (!app.viewerPlaneOn || solid < 0) return;
    // Counts from the clamped target, not the stored height, so a step down from beyond the extent
    // shows at once.
    app.viewerPlaneHeights[static_cast<std::size_t>(solid)] = Clamped(PlaneTarget() + steps * kPlaneStep);
}

void ResetPlane() {
    const int solid = OpenPlaneSolid();
    if (!app.viewerPlaneOn || solid < 0) return;
    app.viewerPlaneHeights[static_cast<std::size_t>(solid)] = Clamped(0.0);
}

void PutPlane(double height) {
    const int solid = OpenPlaneSolid();
    if (solid < 0) return;
    // Stored as given; PlaneTarget and PlaneHeight clamp it when read. Setting both heights and
    // the solid leaves nothing to glide.
    app.viewerPlaneHeights[static_cast<std::size_t>(solid)] = height;
    app.viewerPlaneShown = height;
    app.viewerPlaneShownSolid = static_cast<std::int8_t>(solid);
}

void StepPlane() {
    const int solid = OpenPlaneSolid();
    if (solid < 0) return;
    const double from = PlaneHeight(), to = PlaneTarget();
    // Moves at most kPlaneGlide a frame either way; a shorter remainder is covered whole, so the
    // plane does not swing past its target.
    app.viewerPlaneShown = from + std::clamp(to - from, -kPlaneGlide, kPlaneGlide);
    app.viewerPlaneShownSolid = static_cast<std::int8_t>(solid);
}

bool PlaneGliding() {
    return app.viewerPlaneOn && OpenPlaneSolid() >= 0 && PlaneHeight() != PlaneTarget();
}

std::string_view PolyhedronName(int polyhedron) {
    if (polyhedron < 1 || polyhedron > 5) return {};
    return kPolyhedronNames[static_cast<std::size_t>(polyhedron - 1)].View();
}
