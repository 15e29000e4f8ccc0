// The two views every drawing uses, and the material colour.
#pragma once

#include "base/overlay_rect.h"

// The perspective: the vertical field and the eye's distance from the origin of the screens' 3D
// drawing, which stands on the view axis in front of the eye; the layout's own shape, 4/3, for
// the drawings that fill a place of the layout.
inline constexpr double kFieldOfView = 45.0;        // degrees, vertical
inline constexpr double kLayoutAspect = 4.0 / 3.0;  // the overlay's shape, 640 x 480 units
inline constexpr float kEyeDistance = 10.0f;        // units

// true: the 3D perspective (45 degrees, the window's own aspect, eye 10 units back), lighting
// and depth test on: a sphere is round on every screen, and a solid's size follows the
// window's height. false: the 640 x 480 overlay, origin bottom left, lighting and depth test
// off. Either way the matrix mode is GL_MODELVIEW on return.
void SetProjection(bool perspective);

// The same perspective at the overlay's aspect of 4/3, stretched over the window as the overlay
// is: for 3D drawings that fill a place of the layout, as the page's rows of bars do.
void SetStretchedPerspective();

// A frame starts with the view the last one left; after the window has changed its size the
// perspective takes the new aspect here, with nothing else changed.
void ReapplyProjection();

// The aspect of a window of the size given, width over height; 4/3 for an empty one.
constexpr double WindowAspect(int width, int height) {
    return width > 0 && height > 0 ? static_cast<double>(width) / height : kLayoutAspect;
}

// Ambient reflectance of the front material; values above 1 pass unclamped.
void SetMaterialColor(float red, float green, float blue);
