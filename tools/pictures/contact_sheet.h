// Proof sheets for a designer's eye: the pictures placed as the program's screens place and
// blend them, at 1024 x 768. Not part of the catalogue and never committed.
#pragma once

#include <cairo.h>

#include <array>

#include "catalogue.h"

// Writes one PNG a screen into folder; `pictures` are the rendered surfaces in catalogue order.
bool WriteContactSheets(const std::array<cairo_surface_t*, kPictureCount>& pictures,
                        const char* folder);
