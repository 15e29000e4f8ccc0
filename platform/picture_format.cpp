// The Huffman table segments (DHT) of a JPEG file, the header numbers of a PNM file, the
// channels of a Photoshop file and the data chunks of a PNG file, read as the image library
// reads them.
#include "platform/picture_checks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <limits>

namespace {

constexpr unsigned char kMarkerStart = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kHuffmanTables = 0xC4;
constexpr unsigned char kBaselineFrame = 0xC0;
constexpr unsigned char kExtendedFrame = 0xC1;
constexpr unsigned char kProgressiveFrame = 0xC2;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kQuantisationTables = 0xDB;
constexpr int kCodeLengths = 16;  // counts of codes of each length 1..16 open a table
constexpr int kTableCodes = 256;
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

// Huffman tables defined so far, by class (0 DC, 1 AC) and number 0..3: class * 4 + number.
using DefinedTables = std::array<bool, 8>;

// The tables of the segment whose length stands at position: a class above 1 or a number
// above 3 ends the library's reading of the segment.
bool SegmentFits(std::span<const unsigned char> bytes, std::size_t position, DefinedTables& defined) {
    Reader reader{bytes, position};
    int left = reader.Word() - 2;
    while (left > 0) {
        const int kind = reader.Byte();
        if (kind >> 4 > 1 || (kind & 15) > 3) return true;
        int codes = 0;
        for (int i = 0; i < kCodeLengths; ++i) codes += reader.Byte();
        if (codes > kTableCodes) return false;
        defined[static_cast<std::size_t>((kind >> 4) * 4 + (kind & 15))] = true;
        reader.position += static_cast<std::size_t>(codes);
        left -= 1 + kCodeLengths + codes;
    }
    return true;
}

// The quantisation tables of the segment whose length stands at position, as defined.
void DefineQuantisation(std::span<const unsigned char> bytes, std::size_t position, std::array<bool, 4>& defined) {
    Reader reader{bytes, position};
    int left = reader.Word() - 2;
    while (left > 0) {
        const int kind = reader.Byte();
        const int precision = kind >> 4, number = kind & 15;
        if (precision > 1 || number > 3) return;  // the library refuses the file
        defined[static_cast<std::size_t>(number)] = true;
        const int values = precision == 0 ? 64 : 128;
        reader.position += static_cast<std::size_t>(values);
        left -= 1 + values;
    }
}

// The quantisation tables the components of the frame whose header's length stands at
// position ask for.
std::array<bool, 4> FrameQuantisation(std::span<const unsigned char> bytes, std::size_t position) {
    Reader reader{bytes, position};
    reader.position += 2 + 1 + 4;  // length, precision, height and width
    const int components = reader.Byte();
    std::array<bool, 4> used{};
    for (int k = 0; k < components && k < 4; ++k) {
        reader.position += 2;  // component number and sampling
        const int number = reader.Byte();
        if (number <= 3) used[static_cast<std::size_t>(number)] = true;
    }
    return used;
}

// The scan whose header's length stands at position decodes only with tables already
// defined: the library does not check, and decodes with the uninitialised memory of a table
// never defined. A baseline scan uses each component's DC and AC table; a progressive scan
// its DC tables when it is a first DC scan, its AC tables when it is an AC scan.
bool ScanTablesDefined(std::span<const unsigned char> bytes, std::size_t position, bool progressive,
                       const DefinedTables& defined) {
    Reader reader{bytes, position};
    reader.Word();
    const int components = reader.Byte();
    if (components < 1 || components > 4) return true;  // the library refuses the scan itself
    std::array<int, 4> tables{};
    for (int k = 0; k < components; ++k) {
        reader.Byte();
        tables[static_cast<std::size_t>(k)] = reader.Byte();
    }
    const int spectralStart = reader.Byte();
    reader.Byte();
    const int approximationHigh = reader.Byte() >> 4;
    const bool usesDc = !progressive || (spectralStart == 0 && approximationHigh == 0);
    const bool usesAc = !progressive || spectralStart != 0;
    for (int k = 0; k < components; ++k) {
        const int dc = tables[static_cast<std::size_t>(k)] >> 4, ac = tables[static_cast<std::size_t>(k)] & 15;
        if (dc > 3 || ac > 3) return true;  // refused by the library
        if (usesDc && !defined[static_cast<std::size_t>(dc)]) return false;
        if (usesAc && !defined[static_cast<std::size_t>(4 + ac)]) return false;
    }
    return true;
}

// The header's white space as the library skips it: blanks, and comments from "#" to the
// end of their line.
void SkipPnmSpace(std::span<const unsigned char> bytes, std::size_t& i) {
    const auto space = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    for (;;) {
        while (i < bytes.size() && space(bytes[i])) ++i;
        if (i >= bytes.size() || bytes[i] != '#') return;
        while (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r') ++i;
    }
}

}  // namespace

bool JpegTablesFit(std::span<const unsigned char> bytes) {
    if (!StartsAsJpeg(bytes)) return true;
    // Every 0xFF followed by a marker is taken for one, wherever it stands: the library finds
    // its markers after runs of fill bytes and between scans, and this way none is missed.
    DefinedTables defined{};
    std::array<bool, 4> quantisation{}, frameQuantisation{};
    bool progressive = false;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] != kMarkerStart) continue;
        switch (bytes[i + 1]) {
        case kHuffmanTables:
            if (!SegmentFits(bytes, i + 2, defined)) return false;
            break;
        case kQuantisationTables: DefineQuantisation(bytes, i + 2, quantisation); break;
        case kBaselineFrame:
        case kExtendedFrame:
        case kProgressiveFrame:
            progressive = bytes[i + 1] == kProgressiveFrame;
            frameQuantisation = FrameQuantisation(bytes, i + 2);
            break;
        case kStartOfScan:
            if (!ScanTablesDefined(bytes, i + 2, progressive, defined)) return false;
            // The library dequantises with the frame's tables, defined or not.
            for (std::size_t t = 0; t < 4; ++t)
                if (frameQuantisation[t] && !quantisation[t]) return false;
            break;
        default: break;
        }
    }
    return true;
}

bool PnmNumbersFit(std::span<const unsigned char> bytes) {
    if (bytes.size() < 2 || bytes[0] != 'P' || (bytes[1] != '5' && bytes[1] != '6')) return true;
    std::size_t i = 2;
    for (int number = 0; number < 3; ++number) {  // width, height, largest value
        SkipPnmSpace(bytes, i);
        std::int64_t value = 0;
        for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
            value = value * 10 + (bytes[i] - '0');
            if (value > std::numeric_limits<int>::max()) return false;
        }
    }
    return true;
}

bool PsdHasNoAlpha(std::span<const unsigned char> bytes) {
    constexpr unsigned char kSignature[] = {'8', 'B', 'P', 'S'};
    constexpr std::size_t kChannelsAt = 12;  // after the signature, version and 6 reserved bytes
    if (bytes.size() < kChannelsAt + 2 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        return true;
    return (bytes[kChannelsAt] << 8 | bytes[kChannelsAt + 1]) < 4;
}

namespace {

bool IsPng(std::span<const unsigned char> bytes) {
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= kPngSignatureBytes && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

}  // namespace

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
