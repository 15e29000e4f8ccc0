// The program's BMP pictures: 24 bits a pixel, no alpha, rows bottom-up and padded to 4 bytes,
// with a BITMAPINFOHEADER, as every BMP reader takes them.
#pragma once

#include <cairo.h>

// Writes an image surface (RGB24 or ARGB32; alpha is dropped) to path; false on an I/O error.
bool WriteBmp24(cairo_surface_t* surface, const char* path);
