// Picture decoding with Debian's stb_image, of the two formats the program takes.
#include "platform/picture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/picture_format.h"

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
    return DecodePicture(bytes);
}

std::optional<Picture> DecodePicture(std::span<const unsigned char> bytes, std::int64_t maxPixels) {
    if (!FormatAccepted(PictureFormatOf(bytes)) || !PngDataFits(bytes)) return std::nullopt;
    const std::optional<std::vector<unsigned char>> mended = PngWithoutEmptyData(bytes);
    if (mended) bytes = *mended;
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));

    int width = 0, height = 0, fileChannels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &fileChannels)) return std::nullopt;
    if (width <= 0 || height <= 0) return std::nullopt;
    // A broken header can claim a picture of a gigabyte, which the library would allocate and
    // fill from a file of a few hundred bytes. No picture of the program comes near the limit.
    if (static_cast<std::int64_t>(width) * height > maxPixels) return std::nullopt;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), size, &width, &height, &fileChannels, 0);
    if (!data) return std::nullopt;

    // Grey pictures become RGB and grey with alpha RGBA, so that a texture is one of the two.
    const int channels = (fileChannels == 2 || fileChannels == 4) ? 4 : 3;
    const std::size_t pixelCount = static_cast<std::size_t>(width) * height;
    Picture picture{width, height, channels, {}};
    if (fileChannels == channels) {
        picture.pixels.assign(data, data + pixelCount * channels);
    } else {
        picture.pixels.resize(pixelCount * channels);
        for (std::size_t i = 0; i < pixelCount; ++i) {
            const stbi_uc* from = data + i * fileChannels;
            std::uint8_t* to = picture.pixels.data() + i * channels;
            to[0] = to[1] = to[2] = from[0];
            if (channels == 4) to[3] = from[1];
        }
    }
    stbi_image_free(data);
    return picture;
}
