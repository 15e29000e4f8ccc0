// The drawing procedures of the page pictures, in the 400 x 150 units of a page's picture.
#pragma once

#include <cairo.h>

// Bodies, angles and polyhedra.
void DrawTeloPoints(cairo_t* cr);
void DrawAnglNormal(cairo_t* cr);
void DrawAnglPerpendicular(cairo_t* cr);
void DrawAnglDihedral(cairo_t* cr);
void DrawAnglTrihedral(cairo_t* cr);
void DrawAnglPolyhedron(cairo_t* cr);

// The cube: the method of traces and the tasks on a cube.
void DrawTeloSection(cairo_t* cr);
void DrawTeloCubePoints(cairo_t* cr);
void DrawTeloTraces(cairo_t* cr);
void DrawTeloVertexMidpoints(cairo_t* cr);
void DrawTeloEdgePoint(cairo_t* cr);
void DrawAnglCubePlane(cairo_t* cr);
void DrawTryCubeCentres(cairo_t* cr);

// Prisms and parallelepipeds.
void DrawPrizmElements(cairo_t* cr);
void DrawPrizmRight(cairo_t* cr);
void DrawPrizmParallelepiped(cairo_t* cr);
void DrawPrizmBox(cairo_t* cr);
void DrawPrizmCube(cairo_t* cr);
void DrawPrizmBox345(cairo_t* cr);
void DrawPrizmBox236(cairo_t* cr);
void DrawPrizmCubeSection(cairo_t* cr);
void DrawPrizmCubeSkew(cairo_t* cr);
void DrawPrizmSquare(cairo_t* cr);
void DrawPrizmDistance(cairo_t* cr);

// Pyramids and the regular polyhedra.
void DrawPiramElements(cairo_t* cr);
void DrawPiramRegular(cairo_t* cr);
void DrawAnglPyramid(cairo_t* cr);
void DrawPiramSection(cairo_t* cr);
void DrawPiramApex(cairo_t* cr);
void DrawPiramVolume(cairo_t* cr);
void DrawPiramRightBase(cairo_t* cr);
void DrawPiramTetra(cairo_t* cr);
void DrawPiramFrustum(cairo_t* cr);
void DrawTryFive(cairo_t* cr);
void DrawTryDodecahedron(cairo_t* cr);
void DrawTryTetraCube(cairo_t* cr);

// Cylinder and cone.
void DrawCylinElements(cairo_t* cr);
void DrawCylinSection(cairo_t* cr);
void DrawCylinSections(cairo_t* cr);
void DrawCylinChord(cairo_t* cr);
void DrawCylinNet(cairo_t* cr);
void DrawCylinDiameter(cairo_t* cr);
void DrawCylinPrism(cairo_t* cr);
void DrawCylinSquare(cairo_t* cr);
void DrawConElements(cairo_t* cr);
void DrawConApex(cairo_t* cr);
void DrawConFrustum(cairo_t* cr);
void DrawConFrustumSection(cairo_t* cr);
void DrawConFrustumHeight(cairo_t* cr);
void DrawConNet(cairo_t* cr);
void DrawConNetHalf(cairo_t* cr);

// Sphere and ball.
void DrawSphElements(cairo_t* cr);
void DrawSphSection(cairo_t* cr);
void DrawSphSection13(cairo_t* cr);
void DrawSphTangent(cairo_t* cr);
void DrawSphSegment(cairo_t* cr);
void DrawSphCube(cairo_t* cr);
void DrawSphCone(cairo_t* cr);
void DrawSphPyramid(cairo_t* cr);
void DrawSphCylinder(cairo_t* cr);
