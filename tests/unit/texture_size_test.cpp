// The size a picture is uploaded at: its own, or the next powers of two on an OpenGL that
// takes no other.
#include <gtest/gtest.h>

#include "render/texture_size.h"

namespace {

TEST(TextureSize, OnlyAnOpenGlBefore2WithoutTheExtensionNeedsPowersOfTwo) {
    const struct {
        const char* version;
        const char* extensions;
        bool onlyPowerOfTwo;
    } cases[] = {
        {"1.1.0", "GL_WIN_swap_hint GL_EXT_bgra", true},                           // Microsoft's software GL
        {"1.4 Mesa 22.3.6", "GL_ARB_texture_non_power_of_two GL_EXT_bgra", false},  // the extension
        {"1.3", "GL_ARB_texture_non_power_of_two_x", true},                       // a longer name is not it
        {"2.1 Mesa 22.3.6", "", false},
        {"4.5 (Compatibility Profile) Mesa 22.3.6", "GL_EXT_bgra", false},
        {"", "", true},                                                           // unreadable: as 1.1
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnlyPowerOfTwoTextures(c.version, c.extensions), c.onlyPowerOfTwo) << c.version << " / " << c.extensions;
}

TEST(TextureSize, PicturesGrowToTheNextPowersOfTwoOnlyWhereNeeded) {
    EXPECT_EQ(UploadSize(640, 400, false), (TextureSize{640, 400}));
    EXPECT_EQ(UploadSize(640, 400, true), (TextureSize{1024, 512}));
    EXPECT_EQ(UploadSize(512, 1, true), (TextureSize{512, 1}));
    EXPECT_EQ(UploadSize(513, 3, true), (TextureSize{1024, 4}));
    EXPECT_EQ(NextPowerOfTwo(1), 1);
    EXPECT_EQ(NextPowerOfTwo(4096), 4096);
    EXPECT_EQ(NextPowerOfTwo(4097), 8192);
}

}  // namespace
