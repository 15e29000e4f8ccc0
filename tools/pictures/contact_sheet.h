// Proof sheets for a designer's eye: the pictures placed as the program's screens place and
// blend them, at 1024 x 768. Not part of the catalogue and never committed.
#pragma once

#include <cairo.h>

#include <array>

#include "canvas.h"
#include "catalogue.h"

inline constexpr int kScreenW = 1024, kScreenH = 768;  // pixels of a proof sheet
inline constexpr double kUnit = 1.6;                    // pixels an overlay unit at 1024 x 768

// Draws a picture stretched over an overlay rectangle with a Cairo operator and alpha.
void PlaceOnScreen(cairo_t* cr, cairo_surface_t* picture, double x, double y, double w,
                   double h, cairo_operator_t op = CAIRO_OPERATOR_OVER, double alpha = 1.0);
void FillOnScreen(cairo_t* cr, double x, double y, double w, double h, Rgb colour);
// The program's bitmap text, near enough: the metric twins of its faces at 18 px.
void TextOnScreen(cairo_t* cr, double x, double y, const char* utf8, Rgb colour,
                  bool mono = false);
// The lesson page's panels, keys and page number around its picture, without the picture.
void DrawPageFrame(cairo_t* cr, const std::array<cairo_surface_t*, kPictureCount>& pictures);

// Writes one PNG a screen into folder; `pictures` are the rendered surfaces in catalogue order.
bool WriteContactSheets(const std::array<cairo_surface_t*, kPictureCount>& pictures,
                        const char* folder);
