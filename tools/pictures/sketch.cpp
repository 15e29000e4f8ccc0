// The line drawing kit: strokes split into seen and hidden runs, solids, fills and marks.
#include "sketch.h"

#include <algorithm>
#include <cmath>

namespace {

// A shorter step costs more visibility tests per curve. A longer one can step right over a brief
// change, because DrawCurve looks for a crossing only between two samples that differ.
constexpr double kStepUnits = 0.5;       // screen length between visibility samples
// Applies to any run stroked as Dashed, whether its pen asked for dashes or ByDepth chose them:
// kEdgePen's 1.15 becomes 0.92 where hidden.
constexpr double kHiddenShare = 0.8;     // hidden lines are thinner than seen ones
constexpr double kHiddenDash[] = {3.2, 2.1};
constexpr double kAxisDash[] = {8.0, 1.8, 1.0, 1.8};

// The one place where lines are stroked and recorded. Points are already projected, and the save
// and restore pair keeps this run's dash, cap and width from leaking into the next drawing call.
void StrokeRun(Sketch& sketch, const std::vector<P2>& points, bool closed, const Pen& pen,
               Stroke stroke) {
    if (points.size() < 2) return;
    cairo_t* cr = sketch.cr;
    cairo_save(cr);
    SetColour(cr, pen.colour);
    double width = pen.width;
    if (stroke == Stroke::Dashed) {
        width *= kHiddenShare;
        cairo_set_dash(cr, kHiddenDash, 2, 0);
        // Round caps would lengthen each dash by half the line width at both ends: at width 0.92
        // the 2.1 gap would shrink to 1.18.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    } else if (stroke == Stroke::DashDot) {
        cairo_set_dash(cr, kAxisDash, 4, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    } else {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    if (closed) cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The whole path is recorded, dash gaps and hidden runs included, so label placement treats a
    // dashed line like a solid one.
    for (size_t i = 1; i < points.size(); ++i) sketch.ink.push_back({points[i - 1], points[i]});
    if (closed) sketch.ink.push_back({points.back(), points.front()});
}

// The curve cut so that no piece is longer on screen than one visibility sample.
std::vector<Vec3> Densify(const View& view, const std::vector<Vec3>& points, bool closed) {
    std::vector<Vec3> dense;
    const size_t count = points.size();
    // An open curve has one piece fewer than points, so it needs at least one point here;
    // DrawCurve has already turned away anything under two.
    const size_t pieces = closed ? count : count - 1;
    for (size_t i = 0; i < pieces; ++i) {
        const Vec3 a = points[i], b = points[(i + 1) % count];
        const double screen = Length(Project(view, b) - Project(view, a));
        // At least one step, so a piece seen end-on, with no length on screen, still contributes
        // its start point. A piece 10 units long on screen gets 20 steps.
        const int steps = std::max(1, static_cast<int>(std::ceil(screen / kStepUnits)));
        for (int s = 0; s < steps; ++s) dense.push_back(Lerp(a, b, s / double(steps)));
    }
    // Each piece adds its start but not its end, so the last point is added here. For a closed
    // curve that repeats the first point, which DrawCurve relies on when it joins runs.
    dense.push_back(closed ? points[0] : points.back());
    return dense;
}

// A stretch of a curve with one visibility throughout. Neighbouring runs share their cut point, so
// no gap opens where solid turns to dashed.
struct Run {
    std::vector<P2> points;
    bool hidden;
};

}  // namespace

Sketch StartSketch(cairo_t* cr, const View& view) {
    FillRect(cr, 0, 0, kCardW, kCardH, kPanelBlue);
    // The outline is inset by 0.6 and stroked 1.0 wide, so the frame covers 0.1 to 1.1 units from
    // the edge and is not clipped. The corners outside the rounding keep the panel blue.
    RoundedRectPath(cr, 0.6, 0.6, kCardW - 1.2, kCardH - 1.2, 5);
    SetColour(cr, kCard);
    cairo_fill_preserve(cr);
    SetColour(cr, kCardFrame);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    return {cr, view, {}, {}, {}};
}

// With a ByDepth pen the curve is sampled, tested against the bodies added so far and cut into
// runs. A body added later does not change lines already drawn, so solids must come before the
// lines they should hide.
void DrawCurve(Sketch& sketch, const std::vector<Vec3>& points, bool closed, const Pen& pen) {
    if (points.size() < 2) return;
    if (pen.stroke != Stroke::ByDepth) {
        std::vector<P2> flat;
        for (Vec3 p : points) flat.push_back(Project(sketch.view, p));
        StrokeRun(sketch, flat, closed, pen, pen.stroke);
        return;
    }
    const std::vector<Vec3> dense = Densify(sketch.view, points, closed);
    const Vec3 toViewer = sketch.view.toViewer;
    std::vector<Run> runs;
    bool hidden = Hidden(sketch.bodies, dense[0], toViewer);
    runs.push_back({{Project(sketch.view, dense[0])}, hidden});
    for (size_t i = 1; i < dense.size(); ++i) {
        const bool now = Hidden(sketch.bodies, dense[i], toViewer);
        if (now != hidden) {
            // Where the line passes behind an outline, found to a hundredth of a sample.
            double lo = 0, hi = 1;
            // Bisection: lo keeps the visibility of the previous sample and hi that of the new
            // one. Seven halvings leave 1/128 of the gap, and its middle is taken as the cut.
            for (int k = 0; k < 7; ++k) {
                const double mid = (lo + hi) / 2;
                const bool midHidden =
                    Hidden(sketch.bodies, Lerp(dense[i - 1], dense[i], mid), toViewer);
                (midHidden == hidden ? lo : hi) = mid;
            }
            const P2 cut = Project(sketch.view, Lerp(dense[i - 1], dense[i], (lo + hi) / 2));
            runs.back().points.push_back(cut);
            runs.push_back({{cut}, now});
            hidden = now;
        }
        runs.back().points.push_back(Project(sketch.view, dense[i]));
    }
    // Visibility never changed, so the repeated end point is dropped and the path is closed by
    // cairo, which gives a proper join instead of two line ends.
    if (closed && runs.size() == 1) {
        runs[0].points.pop_back();
        StrokeRun(sketch, runs[0].points, true, pen,
                  runs[0].hidden ? Stroke::Dashed : Stroke::Solid);
        return;
    }
    if (closed && runs.front().hidden == runs.back().hidden) {
        // One run across the closing point, so that its dashes do not restart there.
        std::vector<P2> joined = runs.back().points;
        // The last run ends on the curve's first point, which also begins the first run, hence the
        // + 1 to avoid doubling it.
        joined.insert(joined.end(), runs.front().points.begin() + 1, runs.front().points.end());
        runs.front().points = joined;
        runs.pop_back();
    }
    for (const Run& run : runs) {
        StrokeRun(sketch, run.points, false, pen, run.hidden ? Stroke::Dashed : Stroke::Solid);
    }
}

void DrawSegment(Sketch& sketch, Vec3 a, Vec3 b, const Pen& pen) {
    DrawCurve(sketch, {a, b}, false, pen);
}

// Both ends are included, so count pieces give count + 1 points. The cone's net asks for 120
// pieces over 120 degrees and gets 121 points, one degree apart.
std::vector<Vec3> ArcPoints(Vec3 centre, Vec3 u, Vec3 w, double radius, double fromRad,
                            double toRad, int count) {
    std::vector<Vec3> points;
    for (int i = 0; i <= count; ++i) {
        const double t = fromRad + (toRad - fromRad) * i / count;
        points.push_back(centre + u * (radius * std::cos(t)) + w * (radius * std::sin(t)));
    }
    return points;
}

std::vector<Vec3> CirclePoints(Vec3 centre, Vec3 u, Vec3 w, double radius, int count) {
    std::vector<Vec3> points = ArcPoints(centre, u, w, radius, 0, 2 * kPi, count);
    // The point at 2 pi coincides with the one at 0. The default 240 points stand 1.5 degrees
    // apart.
    points.pop_back();
    return points;
}

// Flat points have no depth to test, so a ByDepth pen is drawn solid.
void DrawFlat(Sketch& sketch, const std::vector<P2>& points, bool closed, const Pen& pen) {
    StrokeRun(sketch, points, closed, pen,
              pen.stroke == Stroke::ByDepth ? Stroke::Solid : pen.stroke);
}

void AddPolyhedron(Sketch& sketch, const Polyhedron& polyhedron) {
    sketch.bodies.push_back(PolyhedronBody(polyhedron));
}

void DrawPolyhedron(Sketch& sketch, const Polyhedron& polyhedron, const Pen& pen) {
    // The body goes in before the edges, so that the solid hides its own far edges.
    AddPolyhedron(sketch, polyhedron);
    for (const auto& edge : Edges(polyhedron)) {
        DrawSegment(sketch, polyhedron.vertices[edge[0]], polyhedron.vertices[edge[1]], pen);
    }
}

void DrawFrustum(Sketch& sketch, Vec3 baseCentre, double baseRadius, double topRadius,
                 double height, const Pen& pen) {
    sketch.bodies.push_back(FrustumBody(baseCentre, baseRadius, topRadius, height));
    const Vec3 top = baseCentre + Vec3{0, 0, height};
    DrawCurve(sketch, CirclePoints(baseCentre, {1, 0, 0}, {0, 1, 0}, baseRadius), true, pen);
    if (topRadius > 0) {
        DrawCurve(sketch, CirclePoints(top, {1, 0, 0}, {0, 1, 0}, topRadius), true, pen);
    }
    // The outline generators: where the side's normal (h cos f, h sin f, R - r) is across
    // the line of sight.
    const Vec3 v = sketch.view.toViewer;
    const double reach = height * std::hypot(v.x, v.y);
    // Setting the normal's product with v to zero gives cos(phi - psi) = c. A cylinder has c = 0,
    // so its generators stand 90 degrees either side of the viewer. With radii 70 and 38, height
    // 82 and a view 45 degrees from above, c = -32/82 = -0.39 and the spread is about 113 degrees:
    // more than half the side is seen.
    const double c = -(baseRadius - topRadius) * v.z / reach;
    if (std::fabs(c) > 1) return;  // seen from inside the cone's opening: no outline
    const double psi = std::atan2(v.y, v.x), spread = std::acos(c);
    for (double phi : {psi + spread, psi - spread}) {
        const Vec3 radial{std::cos(phi), std::sin(phi), 0};
        DrawSegment(sketch, baseCentre + radial * baseRadius, top + radial * topRadius, pen);
    }
}

void DrawBall(Sketch& sketch, Vec3 centre, double radius, const Pen& pen) {
    sketch.bodies.push_back(BallBody(centre, radius));
    const Vec3 v = sketch.view.toViewer;
    // u is level and square to the line of sight; Cross(v, u) completes the pair. CirclePoints
    // expects unit vectors, so toViewer must have length 1 for the outline to be a true circle.
    const Vec3 u = Normalized(Cross(v, {0, 0, 1}));
    DrawCurve(sketch, CirclePoints(centre, u, Cross(v, u), radius), true, pen);
}

// Adds neither a body nor ink, so a tint hides no lines and does not push labels away. The callers
// tint before drawing lines, which keeps the colour from washing over them.
void Tint(Sketch& sketch, const std::vector<Vec3>& polygon, Rgb colour, double alpha) {
    cairo_t* cr = sketch.cr;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const P2 p = Project(sketch.view, polygon[i]);
        if (i == 0) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    SetColour(cr, colour, alpha);
    cairo_fill(cr);
}

void Dot(Sketch& sketch, Vec3 p, Rgb colour) {
    constexpr double kRadius = 1.6;
    const P2 at = Project(sketch.view, p);
    // Without a new sub-path cairo would join any current point to the start of the arc with a
    // line.
    cairo_new_sub_path(sketch.cr);
    cairo_arc(sketch.cr, at.x, at.y, kRadius, 0, 2 * kPi);
    SetColour(sketch.cr, colour);
    cairo_fill(sketch.cr);
    sketch.taken.push_back({at.x - kRadius, at.y - kRadius, at.x + kRadius, at.y + kRadius});
}

// along1 and along2 are directions, not points, so callers pass differences such as a - o. Both
// are scaled to size, so the lengths of the sides do not affect the mark.
void RightAngleMark(Sketch& sketch, Vec3 vertex, Vec3 along1, Vec3 along2, double size,
                    const Pen& pen) {
    const Vec3 u = Normalized(along1) * size, w = Normalized(along2) * size;
    DrawCurve(sketch, {vertex + u, vertex + u + w, vertex + w}, false, pen);
}

void AngleArc(Sketch& sketch, Vec3 vertex, Vec3 toward1, Vec3 toward2, double radius,
              int strokes, const Pen& pen) {
    const Vec3 u = Normalized(toward1 - vertex);
    const Vec3 d2 = Normalized(toward2 - vertex);
    // Removing from d2 its part along u leaves the direction in the angle's plane square to u, so
    // the arc starts on the first side and ends on the second. Dot of two vectors is the scalar
    // product here, not the point mark.
    const Vec3 w = Normalized(d2 - u * Dot(u, d2));
    // Rounding can push the product of two unit vectors just past 1, where acos returns NaN.
    const double angle = std::acos(std::clamp(Dot(u, d2), -1.0, 1.0));
    constexpr double kStrokeGap = 2.2;
    for (int k = 0; k < strokes; ++k) {
        DrawCurve(sketch, ArcPoints(vertex, u, w, radius + k * kStrokeGap, 0, angle), false,
                  pen);
    }
}

void Arrow(Sketch& sketch, P2 from, P2 to, const Pen& pen) {
    constexpr double kHeadLength = 5.5, kHeadHalfWidth = 2.0;
    const P2 d = (to - from) * (1 / Length(to - from));
    const P2 n{-d.y, d.x};
    // The shaft stops at the base of the head, so its round cap does not blunt the tip.
    const P2 base = to - d * kHeadLength;
    DrawFlat(sketch, {from, base}, false, pen);
    cairo_t* cr = sketch.cr;
    cairo_move_to(cr, to.x, to.y);
    cairo_line_to(cr, base.x + n.x * kHeadHalfWidth, base.y + n.y * kHeadHalfWidth);
    cairo_line_to(cr, base.x - n.x * kHeadHalfWidth, base.y - n.y * kHeadHalfWidth);
    cairo_close_path(cr);
    SetColour(cr, pen.colour);
    cairo_fill(cr);
    // DrawFlat recorded only the shaft; this adds the head's length so that labels keep clear of
    // it too.
    sketch.ink.push_back({base, to});
}
