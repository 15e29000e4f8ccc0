// The picture catalogue: every file the program loads from images/, its size in pixels, the
// overlay rectangle it is drawn for, and the procedure that draws it.
#pragma once

#include <cairo.h>

#include <array>
#include <string_view>

enum class PictureFormat { Bmp, Png };

struct PictureInfo {
    std::string_view fileName;
    int widthPx, heightPx;
    double widthUnits, heightUnits;  // overlay units where the program shows it
    void (*draw)(cairo_t* cr);
    void (*finish)(cairo_surface_t* surface);  // after drawing, or nullptr
    PictureFormat format;
};

inline constexpr int kPictureCount = 57;
extern const std::array<PictureInfo, kPictureCount> kPictures;

// Draws one picture into a new RGB24 image surface of its pixel size; the caller destroys it.
cairo_surface_t* RenderPicture(const PictureInfo& picture);
// Writes the surface as the picture's file into folder; false on an I/O error.
bool WritePicture(const PictureInfo& picture, cairo_surface_t* surface, const char* folder);
