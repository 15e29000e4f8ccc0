// The program's BMP pictures: 24 bits a pixel, no alpha.
#include "bmp_file.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Builds a complete 24-bit BMP in memory from a Cairo image surface, then writes it to disk in one
// call. The order in which the fields are appended is the file layout: a 14-byte file header, a
// 40-byte info header, then the pixel rows from the bottom up. The two Put helpers split values
// into bytes with the low byte first, as BMP requires, whatever the byte order of the machine.
constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kPixelsPerMetre = 2835;  // 72 dpi: readers ignore it, but 0 looks broken

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

bool WriteBmp24(cairo_surface_t* surface, const char* path) {
    // Cairo may still hold drawing back; the flush brings it into the memory read directly below.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* pixels = cairo_image_surface_get_data(surface);
    // Three bytes a pixel, rounded up to a multiple of 4: 90 pixels take 270 bytes, and 273 with
    // its two low bits cleared gives 272.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);

    std::vector<uint8_t> out;
    out.reserve(kFileHeaderBytes + kInfoHeaderBytes + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kFileHeaderBytes + kInfoHeaderBytes + imageBytes);
    Put32(out, 0);
    // Offset of the first pixel row, 54: no palette stands between the headers and the pixels.
    Put32(out, kFileHeaderBytes + kInfoHeaderBytes);
    Put32(out, kInfoHeaderBytes);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));  // positive: bottom-up rows
    Put16(out, 1);                              // planes
    Put16(out, 24);                             // bits a pixel
    Put32(out, 0);                              // BI_RGB, uncompressed
    Put32(out, imageBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = height - 1; y >= 0; --y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = row[x];  // native-endian 0xAARRGGBB
            out.push_back(argb & 0xFF);
            out.push_back((argb >> 8) & 0xFF);
            out.push_back((argb >> 16) & 0xFF);
        }
        for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }

    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose comes first so that the file is closed even after a short write; its result counts
    // because buffered bytes may reach the disk only then.
    return std::fclose(file) == 0 && written;
}
