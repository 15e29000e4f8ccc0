// Line drawings of the school solids as a textbook draws them: a parallel (cabinet) projection,
// visible edges solid, hidden edges dashed, faces lightly tinted.
#pragma once

#include "canvas.h"

enum class Solid { Cube, Pyramid, Tetrahedron, Prism, Cylinder, Cone, Sphere, Octahedron };

struct SolidStyle {
    Rgb line;
    double lineWidth;   // overlay units
    Rgb fill;
    double fillAlpha;   // 0 draws no tint
    bool showHidden;    // dashed hidden edges; off for icons too small to carry them
};

// Draws the solid centred on (cx, cy), fitting a square of side `size`.
void DrawSolid(cairo_t* cr, Solid solid, double cx, double cy, double size,
               const SolidStyle& style);

// The program's mark: a cube drawn in white lines on a golden disc.
void DrawEmblem(cairo_t* cr, double cx, double cy, double size);
