// What the OpenGL's answers make of the capability record, and the choices made from it: the
// size a picture is uploaded at and the way a layer of the window is kept.
#include <gtest/gtest.h>

#include "render/gl_capabilities.h"
#include "render/texture_size.h"

namespace {

// Either condition is enough alone: the 2.1 row passes with an empty extension list, the 1.4 row
// on its extension despite the low version. The 1.3 row fails a plain substring search, so the
// extension has to match as a whole word of the list.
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

// Each side is settled by itself, so the proportions may change: with powers of two, 1408 x 600
// under a limit of 1024 becomes 1024 x 1024, as 1408 is cut to the limit and 600 grows to 1024.
// Without them 600 stays. Under a limit of 1000, a width of 3000 can't become 1000, which is no
// power of two, so it drops to 512, while 20 grows to 32.
TEST(TextureSize, PicturesGrowToTheNextPowersOfTwoOnlyWhereNeededAndNeverPastTheLimit) {
    const struct {
        int width, height;
        bool onlyPowerOfTwo;
        int maxSide;
        TextureSize upload;
    } cases[] = {
        {640, 400, false, 8192, {640, 400}},
        {640, 400, true, 8192, {1024, 512}},
        {512, 1, true, 8192, {512, 1}},
        {513, 3, true, 8192, {1024, 4}},
        {1408, 600, true, 1024, {1024, 1024}},  // the catalogue's widest picture on a 1.1
        {1408, 600, false, 1024, {1024, 600}},
        {1024, 1024, true, 1024, {1024, 1024}},  // at the limit: kept
        {3000, 20, true, 1000, {512, 32}},       // a limit not a power of two: the one below it
    };
    for (const auto& c : cases)
        EXPECT_EQ(UploadSize(c.width, c.height, c.onlyPowerOfTwo, c.maxSide), c.upload)
            << c.width << " x " << c.height << (c.onlyPowerOfTwo ? " powers of two" : "") << " up to " << c.maxSide;
    // An exact power is its own answer, and one more than it doubles the result: 4096 stays, 4097
    // gives 8192.
    EXPECT_EQ(NextPowerOfTwo(1), 1);
    EXPECT_EQ(NextPowerOfTwo(4096), 4096);
    EXPECT_EQ(NextPowerOfTwo(4097), 8192);
    // Rounding down is the counterpart needed for an odd limit: 1023 gives 512, but 1024 is kept.
    EXPECT_EQ(PowerOfTwoAtMost(1), 1);
    EXPECT_EQ(PowerOfTwoAtMost(1023), 512);
    EXPECT_EQ(PowerOfTwoAtMost(1024), 1024);
}

// The record is built from plain strings and numbers, so these rows run without a window or an
// OpenGL context. Framebuffers come with version 3.0 or with the ARB extension below it; the two
// EXT names together do not count.
TEST(GlCapabilities, TheRecordComesFromTheVersionAndTheExtensionsNeverFromALookup) {
    const struct {
        const char* version;
        const char* extensions;
        // These are the driver's answers handed in; the fields below are what the record must
        // hold. The limit passes through unchanged except for 0, which becomes 64.
        int maxTextureSize, sampleBuffers;
        int major, minor, maxSide;
        bool framebuffers, nonPowerOfTwo, multisampled;
    } cases[] = {
        {"1.1.0", "GL_WIN_swap_hint GL_EXT_bgra GL_EXT_paletted_texture", 1024, 0, 1, 1, 1024, false, false, false},
        {"4.5 (Compatibility Profile) Mesa 22.3.6", "", 16384, 0, 4, 5, 16384, true, true, false},
        {"2.1 Mesa 22.3.6", "GL_ARB_framebuffer_object", 8192, 4, 2, 1, 8192, true, true, true},
        {"2.1", "GL_EXT_framebuffer_object GL_EXT_framebuffer_blit", 4096, 0, 2, 1, 4096, false, true, false},
        {"1.3", "GL_ARB_framebuffer_object_x", 2048, 0, 1, 3, 2048, false, false, false},
        {"3.0", "", 0, 0, 3, 0, 64, true, true, false},   // an unreadable limit: the least there is
        {"", "", 1024, 0, 1, 1, 1024, false, false, false},  // no version at all: as 1.1
        {"x.y", "", 1024, 0, 1, 1, 1024, false, false, false},
    };
    for (const auto& c : cases) {
        const GlCapabilities gl = CapabilitiesFrom(c.version, c.extensions, c.maxTextureSize, c.sampleBuffers);
        // Names the row in a failure of any check below. The std::string is needed because two C
        // strings cannot be joined with +.
        SCOPED_TRACE(std::string(c.version) + " / " + c.extensions);
        EXPECT_EQ(gl.versionMajor, c.major);
        EXPECT_EQ(gl.versionMinor, c.minor);
        EXPECT_EQ(gl.maxTextureSize, c.maxSide);
        EXPECT_EQ(gl.framebuffers, c.framebuffers);
        EXPECT_EQ(gl.nonPowerOfTwoTextures, c.nonPowerOfTwo);
        EXPECT_EQ(gl.multisampled, c.multisampled);
    }
}

// The blit is the first choice, then the texture, then plain drawing. The texture has to fit after
// rounding where powers of two are needed: 1366 becomes 2048, over the 1024 limit, so that window
// is drawn plainly.
TEST(GlCapabilities, ALayerIsKeptOnlyWhereTheGlTakesIt) {
    const GlCapabilities windows11 = CapabilitiesFrom("1.1.0", "GL_WIN_swap_hint GL_EXT_bgra", 1024, 0);
    const GlCapabilities mesa = CapabilitiesFrom("4.5 Mesa", "", 16384, 0);
    // A copy with one field changed, so a different result from mesa's can only come from that
    // field.
    GlCapabilities forcedSamples = mesa;
    forcedSamples.multisampled = true;
    GlCapabilities small = mesa;
    small.maxTextureSize = 1024;
    const struct {
        const char* what;
        // A reference to one of the records above, which must outlive the table.
        const GlCapabilities& gl;
        TextureSize window;
        // False rules out the blit, so the rows on the small record test the texture limit alone:
        // 1024 fits, 1025 does not.
        bool blitWanted;
        // The first flag refuses the blit, the second the texture; empty braces refuse neither.
        LayerRefusals refused;
        LayerPath path;
    } cases[] = {
        {"1.1 at 1024 x 768: a 1024 x 1024 texture", windows11, {1024, 768}, true, {}, LayerPath::Texture},
        {"1.1 at 1366 x 768: 2048 wide, over the limit", windows11, {1366, 768}, true, {}, LayerPath::Plain},
        {"1.1 at 1280 x 1024: 2048 wide", windows11, {1280, 1024}, true, {}, LayerPath::Plain},
        {"1.1 at 1920 x 1080: 2048 x 2048", windows11, {1920, 1080}, true, {}, LayerPath::Plain},
        {"1.1 at 800 x 600", windows11, {800, 600}, true, {}, LayerPath::Texture},
        {"framebuffers", mesa, {1920, 1080}, true, {}, LayerPath::Blit},
        {"framebuffers, the texture asked for", mesa, {1920, 1080}, false, {}, LayerPath::Texture},
        {"a multisampled window takes no blit", forcedSamples, {1920, 1080}, true, {}, LayerPath::Texture},
        {"a blit that did not take", mesa, {1920, 1080}, true, {true, false}, LayerPath::Texture},
        {"neither took", mesa, {1920, 1080}, true, {true, true}, LayerPath::Plain},
        {"any size up to the limit, no wider", small, {1025, 768}, false, {}, LayerPath::Plain},
        {"any size, at the limit", small, {1024, 1024}, false, {}, LayerPath::Texture},
        {"a texture refused on a 1.1", windows11, {1024, 768}, true, {false, true}, LayerPath::Plain},
        {"no window", mesa, {0, 0}, false, {}, LayerPath::Plain},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLayerPath(c.gl, c.window, c.blitWanted, c.refused), c.path) << c.what;
}

}  // namespace
