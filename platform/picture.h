// Picture files decoded into pixels (stb_image): BMP and PNG, told by their signatures.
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

// The most pixels a picture may have: 4096 x 4096, a texture of 64 MiB.
inline constexpr std::int64_t kMaxPicturePixels = 4096 * 4096;
// The longest side a picture may have, in pixels: the largest texture any OpenGL here takes. The
// decoder refuses a longer one from its header on.
inline constexpr int kMaxPictureSide = 16384;

// Nothing when the file cannot be read, is neither a BMP nor a PNG picture that decodes, or has
// more pixels than kMaxPicturePixels or a side longer than kMaxPictureSide.
std::optional<Picture> ReadPicture(const std::string& path);

// The decoding step of ReadPicture on a file's bytes: nothing when they are not a BMP or PNG
// picture that decodes, or it has more than maxPixels pixels.
std::optional<Picture> DecodePicture(std::span<const unsigned char> bytes,
                                     std::int64_t maxPixels = kMaxPicturePixels);
