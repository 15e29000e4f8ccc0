// The two views every drawing uses, and the material colour.
#pragma once

// The overlay: 640 x 480 units stretched over the whole window. Drawing procedures take y
// downwards from the top edge and turn it upwards as kOverlayHeight - y.
inline constexpr double kOverlayWidth = 640.0;   // overlay units
inline constexpr double kOverlayHeight = 480.0;  // overlay units

// The perspective: the vertical field, the shape it is drawn for and the eye's distance from
// the origin of the screens' 3D drawing, which stands on the view axis in front of the eye.
inline constexpr double kFieldOfView = 45.0;  // degrees, vertical
inline constexpr double kAspect = 4.0 / 3.0;  // whatever the window's real shape
inline constexpr float kEyeDistance = 10.0f;  // units

// true: the 3D perspective (45 degrees, aspect 4/3, eye 10 units back), lighting and depth
// test on. false: the 640 x 480 overlay, origin bottom left, lighting and depth test off.
// Either way the matrix mode is GL_MODELVIEW on return.
void SetProjection(bool perspective);

// Ambient reflectance of the front material; values above 1 pass unclamped.
void SetMaterialColor(float red, float green, float blue);
