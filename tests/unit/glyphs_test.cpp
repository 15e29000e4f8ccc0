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

TEST(FontSize, ScalesWithTheScreenWidthAndIsExactAt1024) {
    struct Case {
        int size, screenWidth, expected;
    } cases[] = {{18, 1024, 18}, {50, 1024, 50}, {18, 1920, 34}, {12, 1280, 15}, {18, 800, 14},
                 {12, 640, 8},   {1, 100, 1},    {18, 0, 18}};
    for (const Case& c : cases)
        EXPECT_EQ(ScaledFontSize(c.size, c.screenWidth), c.expected) << c.size << " at " << c.screenWidth;
}

}  // namespace
