// The format of a picture file, told by its signature, and the guards of the PNG files the
// image library (stb_image 2.27, Debian 12) mishandles. The program takes BMP and PNG; a file
// in any other format is refused before it is decoded.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum class PictureFormat { Bmp, Png, Jpeg, Gif, Psd, Pnm, Hdr, Pic, Unknown };

// The format whose signature opens the bytes; Unknown when none does (TGA has no signature).
PictureFormat PictureFormatOf(std::span<const unsigned char> bytes);

// The format's usual name ("JPEG"); empty for Unknown.
std::string_view PictureFormatName(PictureFormat format);

// BMP and PNG: the formats the program reads.
constexpr bool FormatAccepted(PictureFormat format) {
    return format == PictureFormat::Bmp || format == PictureFormat::Png;
}

// False for a PNG file with a data chunk (IDAT) longer than the bytes left after it. The
// library would fail on it anyway, but only after allocating what the chunk claims, up to
// 2 GiB for a file of a few bytes.
bool PngDataFits(std::span<const unsigned char> bytes);

// A PNG file whose first data chunk (IDAT) is empty, as the standard allows, without its empty
// data chunks: the library copies the empty chunk to a buffer it has not made yet (memcpy to
// a null pointer). Nothing for every other file, which is read as it is.
std::optional<std::vector<unsigned char>> PngWithoutEmptyData(std::span<const unsigned char> bytes);
