// Picture files decoded into pixels (stb_image): BMP, PNG and the other formats it reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Picture {
    int width = 0;     // pixels
    int height = 0;    // pixels
    int channels = 0;  // 3 (RGB) for a picture without alpha, 4 (RGBA) with it
    std::vector<std::uint8_t> pixels;  // the file's first row first, channels bytes a pixel
};

// Nothing when the file cannot be read, is not a picture stb_image can decode, or claims a
// side longer than 4096 pixels.
std::optional<Picture> ReadPicture(const std::string& path);
