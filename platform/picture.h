// Picture files decoded into pixels (stb_image): BMP, PNG and the other formats it reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct Picture {
    int width = 0;     // pixels
    int height = 0;    // pixels
    int channels = 0;  // 3 (RGB) for a picture without alpha, 4 (RGBA) with it
    std::vector<std::uint8_t> pixels;  // the file's first row first, channels bytes a pixel
};

// Nothing when the file cannot be read or is not a picture stb_image can decode.
std::optional<Picture> ReadPicture(const std::string& path);

// The decoding step of ReadPicture on a file's bytes: nothing when they are not a picture
// stb_image can decode.
std::optional<Picture> DecodePicture(std::span<const unsigned char> bytes);
