// The glyph rasteriser against the installed faces: encodings, sizes, substitution.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <string_view>

#include "platform/glyphs.h"
#include "render/fonts.h"

namespace {

const GlyphBitmap& Glyph(const GlyphSet& set, unsigned char code) { return set.glyphs[code - kFirstGlyphCode]; }

int InkOf(const GlyphBitmap& glyph) {
    return std::accumulate(glyph.rows.begin(), glyph.rows.end(), 0,
                           [](int sum, std::uint8_t byte) { return sum + std::popcount(byte); });
}

bool Drawn(const GlyphBitmap& glyph) { return glyph.face >= 0 && InkOf(glyph) > 0; }

struct Face {
    std::string_view name;
    int weight;
};

constexpr Face kTextFaces[] = {{"Courier New", 700}, {"Arial", 700}, {"Times New Roman", 700}};

// Every letter, digit and sign of Windows-1251 comes out inked in the three text faces;
// a missing Cyrillic glyph would be a blank in the middle of a Russian word.
TEST(Glyphs, TextFacesDrawEveryCharacterOfTheCodePage) {
    for (const Face& face : kTextFaces) {
        SCOPED_TRACE(face.name);
        const GlyphSet set = RasteriseFont(18, face.name, face.weight);
        for (int code = 33; code <= 255; ++code) {
            const GlyphBitmap& glyph = Glyph(set, static_cast<unsigned char>(code));
            if (code == 0x7F || code == 0x98 || code == 0xA0 || code == 0xAD) continue;  // none or blank
            EXPECT_TRUE(Drawn(glyph)) << "code 0x" << std::hex << code;
        }
        EXPECT_EQ(Glyph(set, 0xC0).character, U'А');
        EXPECT_EQ(Glyph(set, 0xB8).character, U'ё');
        EXPECT_GT(Glyph(set, ' ').advance, 0);
    }
}

TEST(Glyphs, SymbolFaceDrawsGreekLettersAndTheFormulaSigns) {
    const GlyphSet symbol = RasteriseFont(18, "Symbol", 400);
    struct Sign {
        unsigned char code;
        char32_t character;
    } signs[] = {{0x5E, U'⊥'}, {0x70, U'π'}, {0xD0, U'∠'}, {0xD6, U'√'}, {0x61, U'α'}, {0x62, U'β'},
                 {0x50, U'Π'}, {0x53, U'Σ'}, {0xB0, U'°'}, {0xA3, U'≤'}, {0xB9, U'≠'}, {0xB4, U'×'}};
    for (const Sign& sign : signs) {
        SCOPED_TRACE(static_cast<int>(sign.code));
        EXPECT_EQ(Glyph(symbol, sign.code).character, sign.character);
        EXPECT_TRUE(Drawn(Glyph(symbol, sign.code)));
    }
    for (int code = 0x41; code <= 0x7A; ++code) {
        if (code >= 0x5B && code <= 0x60) continue;  // brackets and signs between the alphabets
        EXPECT_TRUE(Drawn(Glyph(symbol, static_cast<unsigned char>(code)))) << "code 0x" << std::hex << code;
    }
    // The pi of the Symbol font is not the Latin p of the text font.
    const GlyphSet courier = RasteriseFont(18, "Courier New", 700);
    EXPECT_NE(Glyph(symbol, 0x70).rows, Glyph(courier, 'p').rows);
}

// The size is an em height, as a negative LOGFONT height: a capital of a sans face is about
// 0.72 em tall, so a 50-pixel Arial H is about 36 pixels (a cell height would give about 31).
TEST(Glyphs, SizeIsTheEmHeight) {
    const GlyphSet arial50 = RasteriseFont(50, "Arial", 700);
    EXPECT_GE(Glyph(arial50, 'H').height, 34);
    EXPECT_LE(Glyph(arial50, 'H').height, 38);
    const GlyphSet arial30 = RasteriseFont(30, "Arial", 700);
    EXPECT_NEAR(Glyph(arial30, 'H').height, 0.6 * Glyph(arial50, 'H').height, 1.5);
    // The glyph's box sits on the baseline: H has no descender.
    EXPECT_EQ(Glyph(arial50, 'H').top, Glyph(arial50, 'H').height);
    EXPECT_GT(Glyph(arial50, 'p').height, Glyph(arial50, 'p').top);
}

TEST(Glyphs, FacesKeepTheirCharacter) {
    const GlyphSet courier = RasteriseFont(18, "Courier New", 700);
    for (unsigned char c : std::string_view("iW.\xC6\xE8"))  // Ж и
        EXPECT_EQ(Glyph(courier, c).advance, Glyph(courier, 'M').advance) << "Courier New is monospaced";
    const GlyphSet arial = RasteriseFont(18, "Arial", 700);
    EXPECT_LT(Glyph(arial, 'i').advance, Glyph(arial, 'W').advance);
    const GlyphSet normal = RasteriseFont(18, "Courier New", 400);
    EXPECT_GT(InkOf(Glyph(courier, 'H')), InkOf(Glyph(normal, 'H'))) << "700 is bold";
}

// A face that is not installed never leaves the program without text: fontconfig's
// substitute draws it.
TEST(Glyphs, MissingFaceIsSubstituted) {
    const GlyphSet set = RasteriseFont(18, "No Such Face At All", 400);
    ASSERT_FALSE(set.faceFiles.empty());
    for (unsigned char c : std::string_view("Az09\xC0\xFF")) EXPECT_TRUE(Drawn(Glyph(set, c))) << int(c);
}

TEST(Glyphs, CodesWithoutACharacterStayEmpty) {
    const GlyphSet symbol = RasteriseFont(18, "Symbol", 400);
    for (unsigned char code : {0x7F, 0x80, 0x9F, 0xF0, 0xFF}) {
        EXPECT_EQ(Glyph(symbol, code).character, 0u);
        EXPECT_EQ(Glyph(symbol, code).face, -1);
        EXPECT_TRUE(Glyph(symbol, code).rows.empty());
    }
}

// The width follows the screen's width and the height its height: on a wide screen text is as
// wide as on a 4:3 one of the same width, and no taller than its line.
TEST(FontSize, ScalesEachWayWithTheScreenAndIsExactAt1024x768) {
    struct Case {
        int size, screenWidth, screenHeight;
        FontPixels expected;
    } cases[] = {{18, 1024, 768, {18, 18}},  {50, 1024, 768, {50, 50}},  {18, 1920, 1080, {34, 25}},
                 {18, 1366, 768, {24, 18}},  {12, 1280, 1024, {15, 16}}, {18, 800, 600, {14, 14}},
                 {12, 640, 480, {8, 8}},     {1, 100, 50, {1, 1}},       {18, 0, 0, {18, 18}}};
    for (const Case& c : cases) {
        const FontPixels got = ScaledFontSize(c.size, c.screenWidth, c.screenHeight);
        EXPECT_EQ(got.width, c.expected.width) << c.size << " at " << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(got.height, c.expected.height) << c.size << " at " << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST(Glyphs, AWidthOfItsOwnStretchesOnlyAcross) {
    const GlyphSet square = RasteriseFont(25, "Courier New", 700);
    const GlyphSet wide = RasteriseFont(25, "Courier New", 700, 34);
    const GlyphBitmap& a = Glyph(square, 'M');
    const GlyphBitmap& b = Glyph(wide, 'M');
    EXPECT_EQ(b.height, a.height);
    EXPECT_GE(b.width, a.width + 3);
    EXPECT_NEAR(b.advance, a.advance * 34.0 / 25.0, 1.0);
}

}  // namespace
