// Picture files decoded for textures: channels, row order, and files that are not pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "common/temp_folder.h"
#include "platform/picture_checks.h"
#include "platform/picture.h"

namespace {

// 2 x 2: red, green / blue, white (rows from the top).
const std::vector<std::uint8_t> kRgb2x2{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

TEST(Picture, BmpHasNoAlphaAndItsFirstRowComesFirst) {
    TempFolder folder;
    const auto file = folder.WritePicture("p.bmp", 2, 2, 3, kRgb2x2);
    const auto picture = ReadPicture(file.string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->channels, 3);
    EXPECT_EQ(picture->pixels, kRgb2x2);
}

TEST(Picture, AlphaIsKeptWhereThePictureHasIt) {
    TempFolder folder;
    struct Case {
        const char* name;
        int fileChannels;
        std::vector<std::uint8_t> pixels;
        int channels;
        std::vector<std::uint8_t> decoded;
    } cases[] = {
        {"rgba.png", 4, {1, 2, 3, 0, 4, 5, 6, 255}, 4, {1, 2, 3, 0, 4, 5, 6, 255}},
        {"rgb.png", 3, {1, 2, 3, 4, 5, 6}, 3, {1, 2, 3, 4, 5, 6}},
        {"grey.png", 1, {7, 9}, 3, {7, 7, 7, 9, 9, 9}},
        {"grey_alpha.png", 2, {7, 0, 9, 128}, 4, {7, 7, 7, 0, 9, 9, 9, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = ReadPicture(folder.WritePicture(c.name, 2, 1, c.fileChannels, c.pixels).string());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->channels, c.channels);
        EXPECT_EQ(picture->pixels, c.decoded);
    }
}

TEST(Picture, WhatIsNotAPictureGivesNothing) {
    TempFolder folder;
    std::vector<std::uint8_t> big(64 * 64 * 3, 90);
    const auto png = folder.WritePicture("whole.png", 64, 64, 3, big);
    std::ifstream in(png, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto truncated = folder.Write("truncated.png", std::string_view(bytes).substr(0, bytes.size() / 2));
    const auto text = folder.Write("text.bmp", "This is a lesson, not a picture.\r\n");
    const auto empty = folder.Write("empty.png", "");
    // A picture of no pixels: the image library reads a width of 0 and gives it.
    const auto noWidth = folder.Write("no_width.ppm", "P6\n0 4\n255\n");
    const auto noHeight = folder.Write("no_height.ppm", "P6\n4 0\n255\n");
    for (const auto& file : {truncated, text, empty, noWidth, noHeight, folder.Path() / "missing.png", folder.Path()}) {
        EXPECT_FALSE(ReadPicture(file.string())) << file;
    }
}

// A JPEG file of 8 x 8 grey pixels, as stb_image_write writes it.
std::vector<unsigned char> SmallJpeg() {
    std::vector<unsigned char> bytes;
    const std::vector<std::uint8_t> pixels(8 * 8, 128);
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
        },
        &bytes, 8, 8, 1, pixels.data(), 90);
    return bytes;
}

// A Huffman table segment right after the start of the image: table 3 of the DC class, with
// the given counts of codes of lengths 1..16 and as many code values.
std::vector<unsigned char> WithHuffmanTable(std::vector<unsigned char> jpeg, const std::array<int, 16>& counts) {
    int codes = 0;
    for (int count : counts) codes += count;
    const int length = 2 + 1 + 16 + codes;
    std::vector<unsigned char> segment{0xFF, 0xC4, static_cast<unsigned char>(length >> 8),
                                       static_cast<unsigned char>(length & 0xFF), 0x03};
    for (int count : counts) segment.push_back(static_cast<unsigned char>(count));
    segment.insert(segment.end(), static_cast<std::size_t>(codes), 0);
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

// A table may hold 256 codes at most. 2040 codes of lengths 9 to 16 still form a valid code,
// so the image library would build the table, past its 256 places, and decode the picture;
// a table of 256 codes is a table like any other. Huffman or quantisation tables used but
// never defined would be uninitialised memory.
TEST(Picture, AJpegWithMoreThan256CodesInAHuffmanTableOrWithoutTheTablesItUsesGivesNothing) {
    const std::vector<unsigned char> jpeg = SmallJpeg();
    ASSERT_TRUE(DecodePicture(jpeg));
    const struct {
        const char* what;
        std::array<int, 16> counts;
        bool fits;
    } cases[] = {
        {"2040 codes of lengths 9..16", {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255}, false},
        {"257 codes", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 255}, false},
        {"256 codes", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 255}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> doctored = WithHuffmanTable(jpeg, c.counts);
        EXPECT_EQ(JpegTablesFit(doctored), c.fits);
        EXPECT_EQ(DecodePicture(doctored).has_value(), c.fits);
    }
    // The scan's components ask for tables 2, never defined (the writer defines 0 and 1).
    std::vector<unsigned char> undefinedTables = jpeg;
    const unsigned char startOfScan[] = {0xFF, 0xDA};
    const auto scan = std::search(undefinedTables.begin(), undefinedTables.end(), std::begin(startOfScan),
                                  std::end(startOfScan));
    ASSERT_NE(scan, undefinedTables.end());
    for (int k = 0; k < scan[4]; ++k) scan[6 + 2 * k] = 0x22;  // after the length and the count
    EXPECT_FALSE(JpegTablesFit(undefinedTables));
    EXPECT_FALSE(DecodePicture(undefinedTables));
    // The frame's components ask for quantisation table 3, never defined.
    std::vector<unsigned char> undefinedQuantisation = jpeg;
    const unsigned char frame[] = {0xFF, 0xC0};
    const auto sof = std::search(undefinedQuantisation.begin(), undefinedQuantisation.end(), std::begin(frame),
                                 std::end(frame));
    ASSERT_NE(sof, undefinedQuantisation.end());
    for (int k = 0; k < sof[9]; ++k) sof[12 + 3 * k] = 3;  // after length, precision, size, count
    EXPECT_FALSE(JpegTablesFit(undefinedQuantisation));
    EXPECT_FALSE(DecodePicture(undefinedQuantisation));
    // Not a JPEG file: the same bytes after a BMP's signature are the library's to judge.
    std::vector<unsigned char> other = WithHuffmanTable(jpeg, cases[0].counts);
    other[0] = 'B';
    other[1] = 'M';
    EXPECT_TRUE(JpegTablesFit(other));
}

// An uncompressed 24-bit TGA file: the 18-byte header claiming width x height, then the
// pixels given.
std::vector<unsigned char> Tga(int width, int height, const std::vector<unsigned char>& pixels) {
    const auto low = [](int n) { return static_cast<unsigned char>(n & 0xFF); };
    const auto high = [](int n) { return static_cast<unsigned char>(n >> 8); };
    std::vector<unsigned char> bytes(12, 0);
    bytes[2] = 2;  // uncompressed true colour
    for (unsigned char b : {low(width), high(width), low(height), high(height)}) bytes.push_back(b);
    bytes.push_back(24);    // bits a pixel
    bytes.push_back(0x20);  // first row at the top
    for (unsigned char b : pixels) bytes.push_back(b);
    return bytes;
}

// The library allocates what the header claims and reads the missing pixels as black.
TEST(Picture, APictureOfMoreThan4096By4096PixelsGivesNothing) {
    ASSERT_TRUE(DecodePicture(Tga(2, 1, {1, 2, 3, 4, 5, 6})));
    EXPECT_FALSE(DecodePicture(Tga(4097, 4096, {1, 2, 3})));
    EXPECT_FALSE(DecodePicture(Tga(16384, 16384, {1, 2, 3})));  // 768 MiB of pixels
}

std::span<const unsigned char> Bytes(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The library reads the header's numbers into an int: past 2147483647 they would overflow.
TEST(Picture, APnmHeaderNumberPastTheRangeOfIntGivesNothing) {
    const struct {
        const char* what;
        std::string bytes;
        bool fits;
    } cases[] = {
        {"a 1 x 1 picture", "P6\n1 1\n255\n\x01\x02\x03", true},
        {"the largest width", "P6\n2147483647 1\n255\n", true},
        {"one more", "P6\n2147483648 1\n255\n", false},
        {"a height of 30 digits", "P5 1 " + std::string(30, '6') + " 255\n", false},
        {"the largest value, after a comment", "P5\n1 1\n# a comment\n99999999999\n", false},
        {"digits in a comment are no number", "P6\n# 99999999999\n1 1\n255\n\x01\x02\x03", true},
        {"not binary PNM", "P3\n99999999999 1\n255\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PnmNumbersFit(Bytes(c.bytes)), c.fits);
        if (!c.fits) {
            EXPECT_FALSE(DecodePicture(Bytes(c.bytes)).has_value());
        }
    }
    const auto picture = DecodePicture(Bytes(cases[0].bytes));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, (std::vector<std::uint8_t>{1, 2, 3}));
}

// 16 bits a sample, each sample's two bytes alike (the library reads them in the machine's
// order): grey becomes RGB as from 8 bits.
TEST(Picture, SixteenBitPnmGreyBecomesRgb) {
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::uint8_t> pixels;
    } cases[] = {
        {"grey", "P5\n2 1\n65535\n\x12\x12\xAB\xAB", {0x12, 0x12, 0x12, 0xAB, 0xAB, 0xAB}},
        {"colour", "P6\n1 1\n65535\n\x12\x12\x56\x56\x9A\x9A", {0x12, 0x56, 0x9A}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto picture = DecodePicture(Bytes(c.bytes));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->channels, 3);
        EXPECT_EQ(picture->pixels, c.pixels);
    }
}

// An empty data chunk first: the PNG standard allows it, and the picture is the same without it.
TEST(Picture, APngWhoseFirstDataChunkIsEmptyDecodesAsWithoutIt) {
    TempFolder folder;
    std::ifstream in(folder.WritePicture("p.png", 2, 2, 3, kRgb2x2), std::ios::binary);
    const std::vector<unsigned char> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string idat = "IDAT";
    const auto firstData = std::search(png.begin(), png.end(), idat.begin(), idat.end()) - 4;
    const std::vector<unsigned char> emptyChunk{0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    std::vector<unsigned char> withEmpty(png.begin(), firstData);
    withEmpty.insert(withEmpty.end(), emptyChunk.begin(), emptyChunk.end());
    withEmpty.insert(withEmpty.end(), firstData, png.end());

    EXPECT_FALSE(PngWithoutEmptyData(png));
    EXPECT_EQ(PngWithoutEmptyData(withEmpty), png);
    const auto picture = DecodePicture(withEmpty);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, kRgb2x2);
}

// The library allocates what a data chunk claims before it finds the bytes missing.
TEST(Picture, APngWhoseDataChunkRunsPastTheEndGivesNothing) {
    TempFolder folder;
    std::ifstream in(folder.WritePicture("p.png", 2, 2, 3, kRgb2x2), std::ios::binary);
    std::vector<unsigned char> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(PngDataFits(png));
    const std::string idat = "IDAT";
    const auto length = std::search(png.begin(), png.end(), idat.begin(), idat.end()) - 4;
    std::copy_n(std::begin({0x7F, 0xFF, 0xFF, 0xF0}), 4, length);
    EXPECT_FALSE(PngDataFits(png));
    EXPECT_FALSE(DecodePicture(png));
}

// Photoshop files: the fourth channel is alpha, which the library divides out of the colours.
TEST(Picture, APhotoshopFileWithAlphaGivesNothing) {
    const auto header = [](int channels) {
        std::string bytes = std::string("8BPS") + '\0' + '\1' + std::string(6, '\0');  // version 1
        bytes += static_cast<char>(channels >> 8);
        bytes += static_cast<char>(channels & 0xFF);
        return bytes + std::string(20, '\0');
    };
    const struct {
        const char* what;
        std::string bytes;
        bool fits;
    } cases[] = {
        {"3 channels", header(3), true},
        {"4 channels", header(4), false},
        {"16 channels", header(16), false},
        {"not Photoshop", "8BPX" + header(4).substr(4), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PsdHasNoAlpha(Bytes(c.bytes)), c.fits);
        if (!c.fits) {
            EXPECT_FALSE(DecodePicture(Bytes(c.bytes)).has_value());
        }
    }
}

}  // namespace
