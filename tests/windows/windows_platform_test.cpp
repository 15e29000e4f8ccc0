// The Windows side of the platform services, run under Wine: data files read through
// CreateFileA exactly as they are on disk, the system's lower-case conversion against the code
// page's own mapping, the Russian layout's fallback by key position, and the GDI font request
// the glyph lists are made from.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "platform/cp1251.h"
#include "platform/data_file.h"
#include "platform/glyphs.h"
#include "platform/keyboard_layout.h"
#include "platform/text_case.h"
#include "platform/windows/font_request.h"

namespace {

TEST(WindowsDataFile, ReadsTheBytesOnDiskAndNamesEachFault) {
    TempFolder folder;
    // CR LF, a Ctrl-Z and a lone CR: a text-mode read would change or stop at each of them.
    const std::string bytes = std::string("\xcf\xf0\xe8\r\nline\x1a\rend\r\n", 17);
    folder.Write("page.vlm", bytes);
    folder.Write("big.vlm", std::string(kDataFileLimit + 1, 'x'));
    std::filesystem::create_directories(folder.Path() / "folder.vlm");

    const DataFile read = ReadDataFileBytes((folder.Path() / "page.vlm").string());
    EXPECT_EQ(read.fault, FaultNone);
    EXPECT_EQ(read.bytes, bytes);

    const struct {
        std::string path;
        FileFault fault;
    } faults[] = {
        {(folder.Path() / "missing.vlm").string(), FaultNotFound},
        {(folder.Path() / "no-folder" / "page.vlm").string(), FaultPathNotFound},
        {(folder.Path() / "folder.vlm").string(), FaultFolder},
        {(folder.Path() / "big.vlm").string(), FaultTooLarge},
        {"NUL", FaultNotRegular},
    };
    for (const auto& fault : faults) {
        const DataFile file = ReadDataFileBytes(fault.path);
        EXPECT_EQ(file.fault, fault.fault) << fault.path;
        EXPECT_TRUE(file.bytes.empty()) << fault.path;
    }
}

// Every byte, whatever the system's ANSI code page: the capitals of Windows-1251 (Ё, Ў, Ґ,
// Љ ... as well as А..Я and A..Z) become their small letters, every other byte stays.
TEST(WindowsTextCase, LowersEveryByteAsTheCodePageDoes) {
    for (int byte = 1; byte < 256; ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        EXPECT_EQ(SystemLowerCase(c), Cp1251ToLower(c)) << "byte " << byte;
    }
}

// Wine takes its characters from the X server's layout (here the US one of Xvfb) whatever the
// program activates, so the Latin keys are translated by position once the field asked for
// the Russian layout; digits and the space are the same in both layouts.
TEST(WindowsKeyboardLayout, LatinKeysGiveRussianOnesOnceTheFieldAskedForIt) {
    EXPECT_EQ(LayoutKey('q'), 'q');
    ActivateRussianLayout();
    EXPECT_TRUE(RussianLayoutActive());
    const struct {
        char key;
        std::u32string_view russian;
    } keys[] = {{'q', U"й"}, {'Q', U"Й"}, {'.', U"ю"}, {'`', U"ё"}, {'/', U"."}, {'1', U"1"}, {' ', U" "}};
    for (const auto& key : keys)
        EXPECT_EQ(Cp1251ToUnicode(LayoutKey(static_cast<unsigned char>(key.key))), key.russian[0]) << key.key;
}

// The keypad's decimal key gives the byte of the point on a Latin layout, as the main keyboard's
// point does: told apart by the key down in the thread's key state (what GetKeyState reads while
// the key's message is handled), it gives the Russian comma once the field asked for the Russian
// layout, where the main keyboard's point gives «ю».
TEST(WindowsKeyboardLayout, TheKeypadsDecimalKeyGivesTheSeparator) {
    const auto typedWith = [](int virtualKey, unsigned char delivered) {
        BYTE state[256] = {};
        state[virtualKey] = 0x80;
        SetKeyboardState(state);
        const unsigned char key = LayoutKey(delivered);
        BYTE none[256] = {};
        SetKeyboardState(none);
        return Cp1251ToUnicode(key);
    };
    RestoreKeyboardLayout();
    EXPECT_EQ(typedWith(VK_DECIMAL, '.'), U'.');
    ActivateRussianLayout();
    EXPECT_EQ(typedWith(VK_DECIMAL, '.'), U',');
    EXPECT_EQ(typedWith(VK_SEPARATOR, ','), U',');
    EXPECT_EQ(typedWith(VK_OEM_PERIOD, '.'), U'ю');
    EXPECT_EQ(typedWith(VK_NUMPAD7, '7'), U'7');
    RestoreKeyboardLayout();
}

std::vector<HKL> UsersLayouts() {
    std::vector<HKL> layouts(64);
    layouts.resize(static_cast<std::size_t>(GetKeyboardLayoutList(static_cast<int>(layouts.size()), layouts.data())));
    std::sort(layouts.begin(), layouts.end());
    return layouts;
}

// The field's Russian layout is only lent: once the field has closed, the layout the pupil had
// is the active one again, the user's list of layouts is what it was (a Russian layout the
// program loaded is unloaded), and the keys are no longer translated.
TEST(WindowsKeyboardLayout, TheLayoutIsPutBackWhenTheFieldCloses) {
    RestoreKeyboardLayout();
    const HKL before = GetKeyboardLayout(0);
    const std::vector<HKL> listBefore = UsersLayouts();
    ActivateRussianLayout();
    ActivateRussianLayout();  // the next frame with the field open
    EXPECT_EQ(Cp1251ToUnicode(LayoutKey('q')), U'й');
    RestoreKeyboardLayout();
    EXPECT_FALSE(RussianLayoutActive());
    EXPECT_EQ(GetKeyboardLayout(0), before);
    EXPECT_EQ(UsersLayouts(), listBefore);
    EXPECT_EQ(LayoutKey('q'), 'q');
}

int InkedPixels(const GlyphBitmap& glyph) {
    int count = 0;
    for (std::uint8_t row : glyph.rows) count += __builtin_popcount(row);
    return count;
}

const GlyphBitmap& Glyph(const GlyphSet& set, unsigned char code) {
    return set.glyphs[code - kFirstGlyphCode];
}

// The fonts of the program through CreateFontIndirectA: Cyrillic in RUSSIAN_CHARSET, the space
// moving the pen, one pitch for the fixed face, bold inking more, Symbol giving Greek, and a
// doubled width stretching the glyphs.
TEST(WindowsGlyphs, TheFontRequestGivesTheGlyphsOfTheCodePage) {
    const GlyphSet courier = RasteriseFont(18, "Courier New", 400);
    const GlyphSet bold = RasteriseFont(18, "Courier New", 700);
    const GlyphSet wide = RasteriseFont(18, "Courier New", 400, 36);
    const GlyphSet symbol = RasteriseFont(18, "Symbol", 400);

    const unsigned char capitalA = 0xC0;  // А
    EXPECT_GT(InkedPixels(Glyph(courier, capitalA)), 10);
    EXPECT_GT(Glyph(courier, ' ').advance, 0);
    EXPECT_EQ(InkedPixels(Glyph(courier, ' ')), 0);
    for (const unsigned char code : {static_cast<unsigned char>('i'), static_cast<unsigned char>('W'), capitalA, static_cast<unsigned char>(0xFF)})
        EXPECT_EQ(Glyph(courier, code).advance, Glyph(courier, ' ').advance) << int(code);
    EXPECT_GT(InkedPixels(Glyph(bold, capitalA)), InkedPixels(Glyph(courier, capitalA)));
    EXPECT_GE(Glyph(wide, capitalA).advance, 2 * Glyph(courier, capitalA).advance - 1);
    EXPECT_EQ(Glyph(symbol, 'a').character, U'α');
    EXPECT_GT(InkedPixels(Glyph(symbol, 'a')), 5);
}

// Symbol's codes draw their signs, not the Latin letters of the same codes: under Wine, whose
// Symbol has only a Unicode character map, as on Windows, whose Symbol is in its own encoding.
TEST(WindowsGlyphs, SymbolDrawsGreekAndTheRadicalNotLatinLetters) {
    const GlyphSet symbol = RasteriseFont(24, "Symbol", 400);
    const GlyphSet latin = RasteriseFont(24, "Times New Roman", 400);
    const GlyphSet sans = RasteriseFont(24, "Arial", 400);
    for (const unsigned char code : {static_cast<unsigned char>('a'), static_cast<unsigned char>('p'),
                                     static_cast<unsigned char>('D')}) {
        EXPECT_GT(InkedPixels(Glyph(symbol, code)), 5) << code;
        EXPECT_NE(Glyph(symbol, code).rows, Glyph(latin, code).rows) << code;
        EXPECT_NE(Glyph(symbol, code).rows, Glyph(sans, code).rows) << code;
    }
    const unsigned char radical = 0xD6;
    EXPECT_EQ(Glyph(symbol, radical).character, U'√');
    EXPECT_GT(InkedPixels(Glyph(symbol, radical)), 5);
}

// The text faces come in Windows-1251, whatever the system's own code page.
TEST(WindowsGlyphs, TheTextFacesComeInTheRussianCharacterSet) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    const struct {
        const char* face;
        int charset;
    } faces[] = {{"Courier New", RUSSIAN_CHARSET}, {"Arial", RUSSIAN_CHARSET}, {"Times New Roman", RUSSIAN_CHARSET}};
    for (const auto& face : faces) {
        HFONT font = CreateRequestedFont(dc, 18, 24, face.face, 700);
        ASSERT_NE(font, nullptr) << face.face;
        const HGDIOBJ previous = SelectObject(dc, font);
        EXPECT_EQ(GetTextCharset(dc), face.charset) << face.face;
        SelectObject(dc, previous);
        DeleteObject(font);
    }
    DeleteDC(dc);
}

}  // namespace
