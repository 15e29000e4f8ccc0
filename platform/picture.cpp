// Picture decoding with Debian's stb_image.
#include "platform/picture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {
// The longest side a picture may have. The program's largest is 2048 pixels; a spoilt header
// can claim far more from a file of a hundred bytes, and decoding it would take gigabytes
// before the texture, beyond what GL can take anyway, failed.
constexpr int kMaxPictureSide = 4096;  // pixels
}  // namespace

std::optional<Picture> ReadPicture(const std::string& path) {
    // A folder opens as a stream on Linux and throws on the first read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // One read of the whole file rather than a character at a time.
    const auto fileSize = std::filesystem::file_size(path, error);
    if (error || fileSize == 0) return std::nullopt;
    std::vector<unsigned char> bytes(fileSize);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(fileSize)))
        return std::nullopt;
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));

    int width = 0, height = 0, fileChannels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &fileChannels)) return std::nullopt;
    if (width > kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
    // Grey pictures become RGB and grey with alpha RGBA, so that a texture is one of the two.
    const int channels = (fileChannels == 2 || fileChannels == 4) ? 4 : 3;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), size, &width, &height, &fileChannels, channels);
    if (!data) return std::nullopt;

    Picture picture{width, height, channels, {}};
    picture.pixels.assign(data, data + static_cast<std::size_t>(width) * height * channels);
    stbi_image_free(data);
    return picture;
}
