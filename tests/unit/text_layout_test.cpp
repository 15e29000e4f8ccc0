// The formula markup of a text line, laid out as glyphs, colour changes and root bars.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "render/text_layout.h"

// gtest prints both sides of a failed EXPECT_EQ through this operator, so a mismatch in a vector
// of steps reads as glyphs, colours and bars instead of raw bytes. It stands outside the unnamed
// namespace so that argument-dependent lookup from gtest's own templates can find it.
std::ostream& operator<<(std::ostream& out, const TextStep& step) {
    switch (step.kind) {
    case TextStep::Glyph:
        // The cast to int makes the code print as a number, not as a character. std::hex stays set
        // on the stream, so std::dec has to come before the coordinates, or x = 17 would be
        // printed as 11.
        return out << "glyph(font " << int(step.font) << ", 0x" << std::hex << int(step.code) << std::dec << " at "
                   << step.x << "," << step.y << ")";
    case TextStep::Colour:
        return out << "colour(" << int(step.colour.r) << "," << int(step.colour.g) << "," << int(step.colour.b) << ")";
    case TextStep::Bar:
        return out << "bar(" << step.x << ".." << step.x2 << " at " << step.y << ")";
    }
    // Reached only when kind holds none of the three values above. Nothing is written then, but
    // the stream is still returned.
    return out;
}

namespace {

constexpr int kX = 10;   // every case starts its line at (10, 100)
// y grows downwards: one ^ takes the line from 100 to 96, a ~ after it brings it back down to 99,
// and a root bar lies at 90.
constexpr int kY = 100;

constexpr TextColour kRed{255, 0, 0};

// These three helpers build the expected glyph steps. The code is the one drawn, after any
// substitution, so pi is written as Symbol(0x70, ...) and not as 'P'. The x is given by hand
// because font and pitch are separate: a Symbol 18 or Courier glyph moves the pen 5 instead of 7
// while small mode is on.
TextStep Courier(unsigned char code, int x, int y = kY) { return GlyphStep(TextCourier18, code, x, y); }
TextStep Symbol(unsigned char code, int x, int y = kY) { return GlyphStep(TextSymbol18, code, x, y); }
TextStep Small(unsigned char code, int x, int y = kY) { return GlyphStep(TextSymbol12, code, x, y); }

struct Case {
    const char* what;
    // A view with its own length, so that a case can hold a zero byte: built from a plain literal
    // it would end at the first one. Those cases split the literal before a letter such as b,
    // which would otherwise be read as another hex digit of the escape.
    std::string_view text;
    // The whole expected output in order, with nothing left out.
    std::vector<TextStep> steps;
};

// Each case starts with fresh modes at the same point. In "#S#2$" the radical is drawn at 10 and
// moves the pen to 17, the second # leaves symbol mode, the 2 goes from 17 to 24, and $ draws the
// bar from 10 + 6 = 16 to the pen at 24. In "#P|P#P" the | changes the font but not the
// substitution, so the # after it switches substitution off and the last P is Latin.
TEST(TextLayout, MarkupCases) {
    const Case cases[] = {
        {"empty text", "", {}},
        {"plain bytes move 7 each", "ab", {Courier('a', 10), Courier('b', 17)}},
        {"markup bytes are never drawn", "?|^~#$#>", {BarStep(10, 10, 90), ColourStep(kTextWhite)}},
        {"tag then R: red, R swallowed", "<R", {ColourStep(kRed)}},
        {"lone > is white", ">", {ColourStep(kTextWhite)}},
        {"< as the last byte changes nothing", "a<", {Courier('a', 10)}},
        {"small r picks no colour and is swallowed", "<rx", {Courier('x', 10)}},
        {"two < then R: red, nothing drawn", "<<R", {ColourStep(kRed)}},
        {"markup after < acts, next drawable swallowed", "<^ab", {Courier('b', 10, 96)}},
        {"colour of each letter", "<B<C<G<Y",
         {ColourStep({0, 0, 255}), ColourStep({192, 192, 192}), ColourStep({0, 255, 0}), ColourStep({255, 255, 0})}},
        {"two ^ raise by 8", "^^x", {Courier('x', 10, 92)}},
        {"^ then ~ raise by 1", "^~x", {Courier('x', 10, 99)}},
        {"| brings the baseline back", "^x|y", {Courier('x', 10, 96), Courier('y', 17)}},
        {"# then P is pi", "#P", {Symbol(0x70, 10)}},
        {"P without # is Latin P", "P", {Courier('P', 10)}},
        {"| in symbol mode: Courier, still substituting", "#P|P#P",
         {Symbol(0x70, 10), Courier(0x70, 17), Courier('P', 24)}},
        {"? then #: Symbol 18 with the small pitch", "?#ab", {Symbol('a', 10), Symbol('b', 15)}},
        {"# does not end small mode, | does", "?a#b#c|d",
         {Small('a', 10), Symbol('b', 15), Courier('c', 20), Courier('d', 25)}},
        {"% in symbol mode is the perpendicular and raises nothing", "#%x", {Symbol(0x5E, 10), Symbol('x', 17)}},
        {"< in symbol mode is the angle, no tag", "#<R", {Symbol(0xD0, 10), Symbol('R', 17)}},
        {"S is the radical; the bar starts 6 after it", "#S#2$", {Symbol(0xD6, 10), Courier('2', 17), BarStep(16, 24, 90)}},
        {"the bar stays 10 above the line whatever ^ did", "^^#S#x$",
         {Symbol(0xD6, 10, 92), Courier('x', 17, 92), BarStep(16, 24, 90)}},
        {"a bar before any radical starts at the line's start", "ab$", {Courier('a', 10), Courier('b', 17), BarStep(10, 24, 90)}},
        {"the last radical sets the start", "#S#a#S#b$",
         {Symbol(0xD6, 10), Courier('a', 17), Symbol(0xD6, 24), Courier('b', 31), BarStep(30, 38, 90)}},
        {"ten characters move 70", "0123456789$",
         {Courier('0', 10), Courier('1', 17), Courier('2', 24), Courier('3', 31), Courier('4', 38), Courier('5', 45),
          Courier('6', 52), Courier('7', 59), Courier('8', 66), Courier('9', 73), BarStep(10, 80, 90)}},
        {"ten small characters move 50", "?0123456789$",
         {Small('0', 10), Small('1', 15), Small('2', 20), Small('3', 25), Small('4', 30), Small('5', 35),
          Small('6', 40), Small('7', 45), Small('8', 50), Small('9', 55), BarStep(10, 60, 90)}},
        {"a space moves the pen too", "a b", {Courier('a', 10), Courier(' ', 17), Courier('b', 24)}},
        {"pending tag survives a bar", "<$x", {BarStep(10, 10, 90)}},
        {"Windows-1251 bytes are drawn as they are", "\xC0\xFF", {Courier(0xC0, 10), Courier(0xFF, 17)}},
        {"&lt; and &gt; draw the signs the markup takes for colours", "a&lt;b&gt;c",
         {Courier('a', 10), Courier('<', 17), Courier('b', 24), Courier('>', 31), Courier('c', 38)}},
        {"&le; and &ge; come from the Symbol font", "x&le;y&ge;z",
         {Courier('x', 10), Symbol(0xA3, 17), Courier('y', 24), Symbol(0xB3, 31), Courier('z', 38)}},
        {"in small mode: the small Symbol font and the small pitch", "?&le;&lt;1",
         {Small(0xA3, 10), Small('<', 15), Small('1', 20)}},
        {"in symbol mode &lt; is the sign, not the angle", "#&lt;<#", {Symbol('<', 10), Symbol(0xD0, 17)}},
        {"a pending colour tag swallows a named sign whole", "<&gt;x", {Courier('x', 10)}},
        {"a name without its ; is drawn as written", "&lt", {Courier('&', 10), Courier('l', 17), Courier('t', 24)}},
        {"codes 0..31 draw nothing and do not move the pen", std::string_view("a\0\x01\t\r\n\x1A\x1F" "b", 9),
         {Courier('a', 10), Courier('b', 17)}},
        {"... in symbol and small mode too", std::string_view("#\0a#?\x1F" "b", 7), {Symbol('a', 10), Small('b', 17)}},
        {"a control code right after < is the tag's byte, swallowed", "<\x01" "ab", {Courier('a', 10), Courier('b', 17)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole vectors are compared, so a missing, extra or reordered step fails as well as a
        // wrong coordinate.
        EXPECT_EQ(LayoutTextBlock(kX, kY, c.text), c.steps);
    }
}

// The substitutions happen before the markup tests only for the four bytes; any other byte
// of symbol mode is drawn as it is, in the Symbol font.
TEST(TextLayout, SymbolModeDrawsOtherBytesUnchanged) {
    // The small p is already byte 0x70, the code that P is changed to, so it gives the same glyph
    // without a substitution.
    const auto steps = LayoutTextBlock(kX, kY, "#abp");
    EXPECT_EQ(steps, (std::vector<TextStep>{Symbol('a', 10), Symbol('b', 17), Symbol('p', 24)}));
}

// What a pupil typed, and file names: every byte is the character it is, none is markup.
TEST(TextLayout, LiteralTextDrawsMarkupBytesAsCharacters) {
    // Nine bytes give nine glyphs, 7 apart: the last one starts at 10 + 8 * 7 = 66.
    EXPECT_EQ(LayoutLiteralText(kX, kY, "?#^~|$<R>"),
              (std::vector<TextStep>{Courier('?', 10), Courier('#', 17), Courier('^', 24), Courier('~', 31),
                                     Courier('|', 38), Courier('$', 45), Courier('<', 52), Courier('R', 59),
                                     Courier('>', 66)}));
    // Control codes are still skipped in literal text: the zero and 0x1B leave the pen at 17,
    // where b is drawn. The length 4 is given so that the view goes past the zero.
    EXPECT_EQ(LayoutLiteralText(kX, kY, std::string_view("a\0\x1B" "b", 4)),
              (std::vector<TextStep>{Courier('a', 10), Courier('b', 17)}));
    EXPECT_TRUE(LayoutLiteralText(kX, kY, "").empty());
}

TEST(TextLayout, WrapWordsBreaksAtSpacesWithinTheColumns) {
    const struct {
        std::string_view text;
        std::size_t columns;
        // Empty text gives no lines at all, not one empty line.
        std::vector<std::string> lines;
    } cases[] = {
        {"", 10, {}},
        {"short", 10, {"short"}},
        {"exactly 10", 10, {"exactly 10"}},
        {"one two three", 7, {"one two", "three"}},
        {"abcdefghijkl mn", 5, {"abcde", "fghij", "kl mn"}},  // a word longer than a line is cut
        {"a  b", 1, {"a", "b"}},  // the spaces at a break are not drawn
    };
    // The limit is inclusive: "exactly 10" stays whole in 10 columns. What is left of a cut word
    // still shares its line with the next word, as "kl mn" does in 5.
    for (const auto& c : cases) EXPECT_EQ(WrapWords(c.text, c.columns), c.lines) << c.text;
}

// The right end of the drawn text, as the content check measures a line against the panel.
TEST(TextLayout, RightEndIsThePenAfterTheLastDrawnByte) {
    const struct {
        std::string_view text;
        // The expected pen position: kX plus 7 for each character drawn, or 5 in small mode.
        // Raising, colours and bars add nothing, so text of markup alone ends where it starts.
        int right;
    } cases[] = {
        {"", kX},
        {"<Y>#$", kX},            // markup only
        {"ab", kX + 14},
        {"?ab", kX + 10},         // small mode
        {"?#a", kX + 5},          // symbol font, still the small pitch
        {"?a|b", kX + 5 + 7},
        {"<Rab>", kX + 14},       // the colour letter is not drawn
        {"a^2|", kX + 14},
    };
    for (const auto& c : cases) EXPECT_EQ(TextBlockRight(kX, c.text), c.right) << c.text;
}

}  // namespace
