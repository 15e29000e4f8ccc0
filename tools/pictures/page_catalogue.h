// The page pictures of the lessons: line drawings of the solids that each lesson page names on
// its picture line, 800 x 300 pixels for the 400 x 150 units of the page's lower panel.
#pragma once

#include <array>

#include "catalogue.h"

inline constexpr const char* kPageFolder = "pages";  // beside the catalogue's files
inline constexpr int kPagePictureCount = 60;
// File names carry the folder ("pages/telo_points.png"), so that RenderPicture and
// WritePicture serve them as they serve the catalogue.
extern const std::array<PictureInfo, kPagePictureCount> kPagePictures;
