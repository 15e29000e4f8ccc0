// Picture files decoded for textures: channels, row order, and files that are not pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "common/temp_folder.h"
#include "platform/picture.h"
#include "platform/picture_format.h"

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

// An uncompressed 24-bit TGA file of 2 x 1 pixels: the 18-byte header, then the pixels.
std::vector<unsigned char> SmallTga() {
    std::vector<unsigned char> bytes(12, 0);
    bytes[2] = 2;  // uncompressed true colour
    for (unsigned char b : {2, 0, 1, 0, 24, 0x20, 1, 2, 3, 4, 5, 6}) bytes.push_back(b);
    return bytes;
}

std::vector<unsigned char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<unsigned char> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program takes BMP and PNG. Every other format the image library could read is told by
// its signature and refused before decoding, however sound the file: its faults in those
// formats never come into play.
TEST(Picture, OnlyBmpAndPngAreTakenOtherFormatsAreRefusedBeforeDecoding) {
    TempFolder folder;
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        PictureFormat format;
        bool decodes;
    } cases[] = {
        {"BMP", FileBytes(folder.WritePicture("p.bmp", 2, 2, 3, kRgb2x2)), PictureFormat::Bmp, true},
        {"PNG", FileBytes(folder.WritePicture("p.png", 2, 2, 3, kRgb2x2)), PictureFormat::Png, true},
        {"JPEG", SmallJpeg(), PictureFormat::Jpeg, false},
        {"GIF", Bytes("GIF89a\x01\x00\x01\x00"), PictureFormat::Gif, false},
        {"Photoshop", Bytes(std::string("8BPS") + '\0' + '\1' + std::string(20, '\0')), PictureFormat::Psd, false},
        {"PNM", Bytes("P6\n1 1\n255\n\x01\x02\x03"), PictureFormat::Pnm, false},
        {"PNM of 16 bits", Bytes("P5\n2 1\n65535\n\x12\x12\xAB\xAB"), PictureFormat::Pnm, false},
        {"PNM past the range of int", Bytes("P6\n2147483648 1\n255\n"), PictureFormat::Pnm, false},
        {"Radiance HDR", Bytes("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n"), PictureFormat::Hdr, false},
        {"Softimage PIC", Bytes("\x53\x80\xF6\x34"), PictureFormat::Pic, false},
        {"TGA, which has no signature", SmallTga(), PictureFormat::Unknown, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PictureFormatOf(c.bytes), c.format);
        EXPECT_EQ(FormatAccepted(c.format), c.decodes);
        EXPECT_EQ(DecodePicture(c.bytes).has_value(), c.decodes);
    }
    EXPECT_EQ(PictureFormatName(PictureFormat::Jpeg), "JPEG");
    EXPECT_EQ(PictureFormatName(PictureFormat::Unknown), "");
}

// The library allocates what the header claims and reads the missing pixels as black.
TEST(Picture, APictureOfMoreThan4096By4096PixelsGivesNothing) {
    TempFolder folder;
    const std::vector<unsigned char> bmp = FileBytes(folder.WritePicture("p.bmp", 2, 2, 3, kRgb2x2));
    ASSERT_TRUE(DecodePicture(bmp));
    // Width and height of the BMP's information header, little-endian at bytes 18 and 22.
    const auto claiming = [&](std::uint32_t width, std::uint32_t height) {
        std::vector<unsigned char> bytes = bmp;
        for (int i = 0; i < 4; ++i) {
            bytes[18 + i] = static_cast<unsigned char>(width >> (8 * i));
            bytes[22 + i] = static_cast<unsigned char>(height >> (8 * i));
        }
        return bytes;
    };
    EXPECT_FALSE(DecodePicture(claiming(4097, 4096)));
    EXPECT_FALSE(DecodePicture(claiming(16384, 16384)));  // 768 MiB of pixels
}

// A side of up to 16384 pixels is taken, a longer one refused by the decoder itself, in either
// format, though the picture has far fewer pixels than the limit of them.
TEST(Picture, APictureWithASideLongerThan16384PixelsGivesNothing) {
    TempFolder folder;
    for (const char* format : {"bmp", "png"}) {
        for (const auto& [width, taken] : {std::pair{16384, true}, {16385, false}}) {
            SCOPED_TRACE(testing::Message() << format << " " << width << " x 1");
            const std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3, 90);
            const auto file = folder.WritePicture("wide." + std::string(format), width, 1, 3, row);
            const std::optional<Picture> picture = DecodePicture(FileBytes(file));
            EXPECT_EQ(picture.has_value(), taken);
            if (picture) EXPECT_EQ(picture->width, width);
        }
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

}  // namespace
