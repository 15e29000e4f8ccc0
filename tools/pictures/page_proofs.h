// Proofs of the page pictures: all of them on one sheet, and each on a mock lesson page as a
// 1024 x 768 screen shows it. Not part of the catalogue and never committed.
#pragma once

#include <cairo.h>

#include <array>

#include "catalogue.h"
#include "page_catalogue.h"

bool WritePageProofs(const std::array<cairo_surface_t*, kPagePictureCount>& pages,
                     const std::array<cairo_surface_t*, kPictureCount>& catalogue,
                     const char* folder);
