// Picture files decoded for textures: channels, row order, and files that are not pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/temp_folder.h"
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
    for (const auto& file : {truncated, text, empty, folder.Path() / "missing.png", folder.Path()}) {
        EXPECT_FALSE(ReadPicture(file.string())) << file;
    }
}

// A spoilt header claiming a picture of thousands of pixels a side, in a file of a hundred
// bytes: refused before it is decoded, which would take gigabytes. A picture at the largest
// side taken still loads.
TEST(Picture, AHeaderClaimingAGiantPictureGivesNothing) {
    TempFolder folder;
    auto bmpHeader = [](std::int32_t width, std::int32_t height) {
        std::string bytes = "BM";
        auto put = [&bytes](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        put(154, 4), put(0, 4), put(54, 4);                      // file size, reserved, pixel offset
        put(40, 4), put(static_cast<std::uint32_t>(width), 4), put(static_cast<std::uint32_t>(height), 4);
        put(1, 2), put(24, 2), put(0, 4), put(0, 4);             // planes, bits, no compression
        put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
        return bytes + std::string(100, '\0');
    };
    struct Case {
        std::int32_t width, height;
        bool loads;
    } cases[] = {{20000, 20000, false}, {4097, 1, false}, {1, 4097, false}, {4096, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const auto file = folder.Write("giant.bmp", bmpHeader(c.width, c.height));
        EXPECT_EQ(ReadPicture(file.string()).has_value(), c.loads);
    }
}

}  // namespace
