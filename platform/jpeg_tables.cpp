// The Huffman table segments (DHT) of a JPEG file, read as the image library reads them.
#include "platform/jpeg_tables.h"

#include <cstddef>

namespace {

constexpr unsigned char kMarkerStart = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kHuffmanTables = 0xC4;
constexpr int kCodeLengths = 16;  // counts of codes of each length 1..16 open a table
constexpr int kTableCodes = 256;

// Bytes past the end read as 0, as the library reads them.
struct Reader {
    std::span<const unsigned char> bytes;
    std::size_t position;

    int Byte() { return position < bytes.size() ? bytes[position++] : 0; }
    int Word() {
        const int high = Byte();
        return high << 8 | Byte();
    }
};

// The library takes a file for JPEG when it opens with 0xFF, any more 0xFF, then 0xD8.
bool StartsAsJpeg(std::span<const unsigned char> bytes) {
    std::size_t i = 0;
    if (bytes.empty() || bytes[0] != kMarkerStart) return false;
    while (i < bytes.size() && bytes[i] == kMarkerStart) ++i;
    return i < bytes.size() && bytes[i] == kStartOfImage;
}

// The tables of the segment whose length stands at position: a class above 1 or a number
// above 3 ends the library's reading of the segment.
bool SegmentFits(std::span<const unsigned char> bytes, std::size_t position) {
    Reader reader{bytes, position};
    int left = reader.Word() - 2;
    while (left > 0) {
        const int kind = reader.Byte();
        if (kind >> 4 > 1 || (kind & 15) > 3) return true;
        int codes = 0;
        for (int i = 0; i < kCodeLengths; ++i) codes += reader.Byte();
        if (codes > kTableCodes) return false;
        reader.position += static_cast<std::size_t>(codes);
        left -= 1 + kCodeLengths + codes;
    }
    return true;
}

}  // namespace

bool JpegTablesFit(std::span<const unsigned char> bytes) {
    if (!StartsAsJpeg(bytes)) return true;
    // Every 0xFF 0xC4 is taken for a segment, wherever it stands: the library finds its
    // markers after runs of fill bytes and between scans, and this way none is missed.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == kMarkerStart && bytes[i + 1] == kHuffmanTables && !SegmentFits(bytes, i + 2)) return false;
    return true;
}
