// Line drawings of the school solids.
#include "solids.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

// Draws small line pictures of solids from fixed proportions of a given size, with no 3D
// projection behind them. DrawSolid sets round joins and an empty path and hands over to one
// drawer per solid. The drawers keep one order: tint, dashed hidden edges, then visible edges on
// top. These steps share the context's current path, so Tint, StrokeHidden and StrokeVisible each
// leave it empty for the next. DrawEmblem puts a cube made this way on a coloured disc.
constexpr double kPi = 3.14159265358979323846;
// Receding edges of the cabinet projection: half length, at 45 degrees up and to the right.
constexpr double kDepthShare = 0.32;

struct Point {
    double x, y;
};

void Line(cairo_t* cr, Point a, Point b) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
}

void Polygon(cairo_t* cr, std::initializer_list<Point> points) {
    bool first = true;
    for (Point p : points) {
        if (first) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

void Tint(cairo_t* cr, const SolidStyle& style) {
    if (style.fillAlpha <= 0) {
        // The path is dropped even when nothing is filled; otherwise the outline would be dashed
        // along with the hidden edges in the next step.
        cairo_new_path(cr);
        return;
    }
    SetColour(cr, style.fill, style.fillAlpha);
    cairo_fill(cr);
}

void StrokeVisible(cairo_t* cr, const SolidStyle& style) {
    SetColour(cr, style.line);
    cairo_set_line_width(cr, style.lineWidth);
    // A dash pattern set by the caller would still be in force here when StrokeHidden returned
    // early.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
}

void StrokeHidden(cairo_t* cr, const SolidStyle& style) {
    if (!style.showHidden) {
        // Without this the hidden edges would stay in the path and StrokeVisible would draw them
        // solid.
        cairo_new_path(cr);
        return;
    }
    // Dash and gap follow the line width: at width 2 they are 5.2 and 4. The stroke is then 1.5
    // wide, and DrawSolid's round caps add 0.75 to both ends of a dash, leaving gaps of 2.5.
    const double dash[] = {style.lineWidth * 2.6, style.lineWidth * 2.0};
    SetColour(cr, style.line, 0.8);
    cairo_set_line_width(cr, style.lineWidth * 0.75);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Half an ellipse from angle a0 to a1 (radians, y down: 0 to pi is the near half).
void EllipseArc(cairo_t* cr, Point centre, double rx, double ry, double a0, double a1) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path cairo_arc would join the arc to the current point with a straight
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    // The path keeps the ellipse's shape after the restore, and the later stroke uses the unscaled
    // context, so the line is equally thick all round. rx and ry must not be zero.
    cairo_restore(cr);
}

void DrawCube(cairo_t* cr, double cx, double cy, double size, const SolidStyle& style) {
    const double d = size * kDepthShare / std::sqrt(2.0) * 1.2;
    // The front square and the shift of the back one add up to size, so the cube just fills its
    // square: size 100 gives d about 27.2 and s about 72.8.
    const double s = size - d;
    const double left = cx - size / 2, top = cy - size / 2;
    const Point f0{left, top + d}, f1{left + s, top + d}, f2{left + s, top + d + s},
        f3{left, top + d + s};
    const Point b0{left + d, top}, b1{left + d + s, top}, b2{left + d + s, top + s},
        b3{left + d, top + s};
    // The silhouette leaves out f1 and b3, which both lie inside it.
    Polygon(cr, {f0, b0, b1, b2, f2, f3});
    Tint(cr, style);
    Line(cr, b3, b0);
    Line(cr, b3, b2);
    Line(cr, b3, f3);
    StrokeHidden(cr, style);
    Polygon(cr, {f0, f1, f2, f3});
    Line(cr, f0, b0);
    Line(cr, b0, b1);
    Line(cr, b1, f1);
    Line(cr, b1, b2);
    Line(cr, b2, f2);
    StrokeVisible(cr, style);
}

void DrawPyramid(cairo_t* cr, double cx, double cy, double size, const SolidStyle& style) {
    const double d = size * 0.26;
    const double w = size * 0.74;
    const double left = cx - (w + d) / 2, bottom = cy + size / 2;
    const Point a{left, bottom}, b{left + w, bottom}, c{left + w + d, bottom - d},
        dd{left + d, bottom - d};
    const Point apex{left + (w + d) / 2, cy - size / 2};
    Polygon(cr, {a, b, c, apex});
    Tint(cr, style);
    Line(cr, dd, a);
    Line(cr, dd, c);
    Line(cr, dd, apex);
    // The height ends at the middle of the base's diagonal. Its x is left + (w + d) / 2, the same
    // as the apex's, so the line is upright.
    Line(cr, apex, {(a.x + c.x) / 2, (a.y + c.y) / 2});
    StrokeHidden(cr, style);
    Line(cr, a, b);
    Line(cr, b, c);
    Line(cr, apex, a);
    Line(cr, apex, b);
    Line(cr, apex, c);
    StrokeVisible(cr, style);
}

void DrawTetrahedron(cairo_t* cr, double cx, double cy, double size, const SolidStyle& style) {
    const double w = size * 0.96;
    const double left = cx - w / 2, bottom = cy + size * 0.40;
    const Point a{left, bottom}, b{left + w, bottom - size * 0.06};
    const Point c{left + w * 0.62, bottom - size * 0.30};  // the hidden vertex behind
    const Point apex{left + w * 0.44, cy - size / 2};
    Polygon(cr, {a, b, apex});
    Tint(cr, style);
    // c lands inside the triangle, so the three edges that meet there are dashed and the triangle
    // alone is the outline.
    Line(cr, a, c);
    Line(cr, c, b);
    Line(cr, c, apex);
    StrokeHidden(cr, style);
    Polygon(cr, {a, b, apex});
    StrokeVisible(cr, style);
}

// A regular octahedron on a corner: the square of its middle seen obliquely, a corner above
// and one below it; the square's far corner and its three edges are hidden.
void DrawOctahedron(cairo_t* cr, double cx, double cy, double size, const SolidStyle& style) {
    const double w = size * 0.40, d = size * 0.17;
    const Point top{cx, cy - size / 2}, bottom{cx, cy + size / 2};
    const Point left{cx - w, cy + d * 0.35}, right{cx + w, cy - d * 0.35};
    // front and back mirror each other about the centre. The sideways shift of 0.9 d keeps them
    // off the line from top to bottom, where their edges would fall on one another.
    const Point front{cx - d * 0.9, cy + d}, back{cx + d * 0.9, cy - d};
    Polygon(cr, {top, right, bottom, left});
    Tint(cr, style);
    Line(cr, left, back);
    Line(cr, back, right);
    Line(cr, top, back);
    Line(cr, back, bottom);
    StrokeHidden(cr, style);
    Polygon(cr, {top, right, bottom, left});
    Line(cr, left, front);
    Line(cr, front, right);
    Line(cr, top, front);
    Line(cr, front, bottom);
    StrokeVisible(cr, style);
}

void DrawPrism(cairo_t* cr, double cx, double cy, double size, const SolidStyle& style) {
    // A right triangular prism whose third base vertex lies behind the front face.
    const double w = size * 0.75, d = size * 0.25, h = size - d;
    const double left = cx - w / 2, bottom = cy + size / 2;
    // h and d add up to size, so c1 reaches the top of the square: at size 100 the front is 75 by
    // 75, and c lies 25 right of its middle and 25 up.
    const Point a{left, bottom}, b{left + w, bottom}, c{left + w / 2 + d, bottom - d};
    const Point a1{a.x, a.y - h}, b1{b.x, b.y - h}, c1{c.x, c.y - h};
    Polygon(cr, {a, b, b1, c1, a1});
    Tint(cr, style);
    Line(cr, a, c);
    Line(cr, c, b);
    Line(cr, c, c1);
    StrokeHidden(cr, style);
    Line(cr, a, b);
    Polygon(cr, {a1, b1, c1});
    Line(cr, a, a1);
    Line(cr, b, b1);
    StrokeVisible(cr, style);
}

void DrawCylinder(cairo_t* cr, double cx, double cy, double size, const SolidStyle& style) {
    const double rx = size * 0.36, ry = size * 0.12;
    // Both centres are moved in by ry so that the ellipses touch the square's top and bottom: at
    // size 100 they lie 38 above and below the middle.
    const Point top{cx, cy - size / 2 + ry}, bottom{cx, cy + size / 2 - ry};
    cairo_move_to(cr, top.x - rx, top.y);
    EllipseArc(cr, top, rx, ry, kPi, 2 * kPi);
    cairo_line_to(cr, bottom.x + rx, bottom.y);
    EllipseArc(cr, bottom, rx, ry, 0, kPi);
    cairo_close_path(cr);
    Tint(cr, style);
    // y grows downwards, so pi to 2 pi is the upper half on the screen, the far side of the base.
    EllipseArc(cr, bottom, rx, ry, kPi, 2 * kPi);
    Line(cr, bottom, {bottom.x + rx, bottom.y});
    Line(cr, top, bottom);
    StrokeHidden(cr, style);
    EllipseArc(cr, top, rx, ry, 0, 2 * kPi);
    EllipseArc(cr, bottom, rx, ry, 0, kPi);
    Line(cr, {top.x - rx, top.y}, {bottom.x - rx, bottom.y});
    Line(cr, {top.x + rx, top.y}, {bottom.x + rx, bottom.y});
    StrokeVisible(cr, style);
}

void DrawCone(cairo_t* cr, double cx, double cy, double size, const SolidStyle& style) {
    const double rx = size * 0.40, ry = size * 0.12;
    const Point apex{cx, cy - size / 2}, base{cx, cy + size / 2 - ry};
    cairo_move_to(cr, apex.x, apex.y);
    cairo_line_to(cr, base.x + rx, base.y);
    EllipseArc(cr, base, rx, ry, 0, kPi);
    cairo_close_path(cr);
    Tint(cr, style);
    EllipseArc(cr, base, rx, ry, kPi, 2 * kPi);
    Line(cr, apex, base);
    Line(cr, base, {base.x + rx, base.y});
    StrokeHidden(cr, style);
    EllipseArc(cr, base, rx, ry, 0, kPi);
    // The sides end at the ellipse's widest points, where its dashed and solid halves meet.
    Line(cr, apex, {base.x - rx, base.y});
    Line(cr, apex, {base.x + rx, base.y});
    StrokeVisible(cr, style);
}

void DrawSphere(cairo_t* cr, double cx, double cy, double size, const SolidStyle& style) {
    const double r = size / 2, ry = r * 0.30;
    const Point centre{cx, cy};
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Tint(cr, style);
    EllipseArc(cr, centre, r, ry, kPi, 2 * kPi);
    // This radius ends practically on the outline: 0.70 squared plus 0.71 squared is 0.994, a
    // length of 0.997 r.
    Line(cr, centre, {cx + r * 0.70, cy - r * 0.71});
    StrokeHidden(cr, style);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    EllipseArc(cr, centre, r, ry, 0, kPi);
    StrokeVisible(cr, style);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, style.lineWidth * 0.9, 0, 2 * kPi);
    SetColour(cr, style.line);
    cairo_fill(cr);
}

}  // namespace

void DrawSolid(cairo_t* cr, Solid solid, double cx, double cy, double size,
               const SolidStyle& style) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is not part of what cairo_save keeps, so one left by the caller would mix with the
    // solid's own.
    cairo_new_path(cr);
    switch (solid) {
    case Solid::Cube: DrawCube(cr, cx, cy, size, style); break;
    case Solid::Pyramid: DrawPyramid(cr, cx, cy, size, style); break;
    case Solid::Tetrahedron: DrawTetrahedron(cr, cx, cy, size, style); break;
    case Solid::Prism: DrawPrism(cr, cx, cy, size, style); break;
    case Solid::Cylinder: DrawCylinder(cr, cx, cy, size, style); break;
    case Solid::Cone: DrawCone(cr, cx, cy, size, style); break;
    case Solid::Sphere: DrawSphere(cr, cx, cy, size, style); break;
    case Solid::Octahedron: DrawOctahedron(cr, cx, cy, size, style); break;
    }
    cairo_restore(cr);
}

void DrawEmblem(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    const double r = size / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, Bytes(255, 255, 255));
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.90, 0, 2 * kPi);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 1.0, 0.84, 0.30);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.95, 0.52, 0.10);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    // The context holds its own reference to the gradient, so only the one from its creation is
    // given up here.
    cairo_pattern_destroy(gradient);
    const SolidStyle line{Bytes(255, 255, 255), size * 0.055, Bytes(255, 255, 255), 0.22, true};
    // At size 100 the cube's square is 50 wide with a half diagonal of about 35.4, well inside the
    // coloured disc's radius of 45.
    DrawSolid(cr, Solid::Cube, cx, cy, size * 0.50, line);
    cairo_restore(cr);
}
