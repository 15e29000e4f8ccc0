// Picture signatures, and the data chunks of a PNG file read as the image library reads them.
#include "platform/picture_format.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

constexpr std::size_t kPngSignatureBytes = 8;
constexpr std::size_t kPngChunkFrameBytes = 12;  // length, type and check sum around the data

std::uint32_t BigEndian32(std::span<const unsigned char> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

bool IsChunk(std::span<const unsigned char> bytes, std::size_t at, const char (&type)[5]) {
    for (std::size_t i = 0; i < 4; ++i)
        if (bytes[at + 4 + i] != static_cast<unsigned char>(type[i])) return false;
    return true;
}

bool StartsWith(std::span<const unsigned char> bytes, std::string_view signature) {
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin(),
                      [](char s, unsigned char b) { return static_cast<unsigned char>(s) == b; });
}

bool IsPng(std::span<const unsigned char> bytes) {
    return StartsWith(bytes, std::string_view("\x89PNG\r\n\x1A\n", kPngSignatureBytes));
}

}  // namespace

// The library tries its decoders one after another, TGA last, whatever the file's signature;
// TGA's own test refuses a second byte above 1, which neither "BM" nor a PNG signature has, so
// an accepted file is decoded as the format its signature names.
PictureFormat PictureFormatOf(std::span<const unsigned char> bytes) {
    if (StartsWith(bytes, "BM")) return PictureFormat::Bmp;
    if (IsPng(bytes)) return PictureFormat::Png;
    if (StartsWith(bytes, "\xFF\xD8")) return PictureFormat::Jpeg;
    if (StartsWith(bytes, "GIF8")) return PictureFormat::Gif;
    if (StartsWith(bytes, "8BPS")) return PictureFormat::Psd;
    if (bytes.size() >= 2 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6') return PictureFormat::Pnm;
    if (StartsWith(bytes, "#?RADIANCE") || StartsWith(bytes, "#?RGBE")) return PictureFormat::Hdr;
    if (StartsWith(bytes, "\x53\x80\xF6\x34")) return PictureFormat::Pic;
    return PictureFormat::Unknown;
}

std::string_view PictureFormatName(PictureFormat format) {
    switch (format) {
    case PictureFormat::Bmp: return "BMP";
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Jpeg: return "JPEG";
    case PictureFormat::Gif: return "GIF";
    case PictureFormat::Psd: return "PSD";
    case PictureFormat::Pnm: return "PNM";
    case PictureFormat::Hdr: return "HDR";
    case PictureFormat::Pic: return "PIC";
    case PictureFormat::Unknown: break;
    }
    return {};
}

bool PngDataFits(std::span<const unsigned char> bytes) {
    if (!IsPng(bytes)) return true;
    // The chunks as the library walks them, by their lengths, up to the end.
    for (std::size_t at = kPngSignatureBytes; at + kPngChunkFrameBytes <= bytes.size();) {
        const std::uint32_t length = BigEndian32(bytes, at);
        if (IsChunk(bytes, at, "IEND")) return true;
        if (length > bytes.size() - at - kPngChunkFrameBytes) return !IsChunk(bytes, at, "IDAT");
        at += kPngChunkFrameBytes + length;
    }
    return true;
}

std::optional<std::vector<unsigned char>> PngWithoutEmptyData(std::span<const unsigned char> bytes) {
    if (!IsPng(bytes)) return std::nullopt;
    // The chunks as the library walks them, by their lengths, up to the first data chunk.
    std::size_t at = kPngSignatureBytes;
    while (at + kPngChunkFrameBytes <= bytes.size()) {
        const std::uint32_t length = BigEndian32(bytes, at);
        if (IsChunk(bytes, at, "IDAT")) {
            if (length != 0) return std::nullopt;
            break;
        }
        if (IsChunk(bytes, at, "IEND") || length > bytes.size() - at - kPngChunkFrameBytes) return std::nullopt;
        at += kPngChunkFrameBytes + length;
    }
    if (at + kPngChunkFrameBytes > bytes.size()) return std::nullopt;

    // The file again without its empty data chunks from here on.
    std::vector<unsigned char> mended(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    while (at + kPngChunkFrameBytes <= bytes.size()) {
        const std::uint32_t length = BigEndian32(bytes, at);
        const std::size_t end = length > bytes.size() - at - kPngChunkFrameBytes
                                    ? bytes.size()
                                    : at + kPngChunkFrameBytes + length;
        if (length != 0 || !IsChunk(bytes, at, "IDAT"))
            mended.insert(mended.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                          bytes.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    mended.insert(mended.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
    return mended;
}
