// The formula markup of text lines, laid out: which glyph of which font goes where, where
// the colour changes and where a root bar is drawn. DrawTextBlock executes this layout, and
// the tests read it; no OpenGL here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The fonts of a text line, in AppState: fontCourier18, fontSymbol12, fontSymbol18.
enum TextFont : std::uint8_t { TextCourier18, TextSymbol12, TextSymbol18 };

struct TextColour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const TextColour&, const TextColour&) = default;
};

inline constexpr TextColour kTextWhite{255, 255, 255};

// One step of a laid-out line, in the order it is drawn. Coordinates are overlay units with
// y counted down from the top edge.
struct TextStep {
    enum Kind : std::uint8_t { Glyph, Colour, Bar };
    Kind kind = Glyph;
    TextFont font = TextCourier18;  // Glyph: the font
    unsigned char code = 0;         // Glyph: the byte drawn (after symbol-mode substitution)
    int x = 0;                      // Glyph: pen x; Bar: the bar's left end
    int y = 0;                      // Glyph: baseline y; Bar: the bar's height
    int x2 = 0;                     // Bar: the bar's right end
    TextColour colour;              // Colour: the new current colour
    friend bool operator==(const TextStep&, const TextStep&) = default;
};

constexpr TextStep GlyphStep(TextFont font, unsigned char code, int x, int y) {
    TextStep step;
    step.font = font;
    step.code = code;
    step.x = x;
    step.y = y;
    return step;
}
constexpr TextStep ColourStep(TextColour colour) {
    TextStep step;
    step.kind = TextStep::Colour;
    step.colour = colour;
    return step;
}
constexpr TextStep BarStep(int left, int right, int y) {
    TextStep step;
    step.kind = TextStep::Bar;
    step.x = left;
    step.x2 = right;
    step.y = y;
    return step;
}

// Lays out one line of marked-up text whose baseline starts at (x, y).
//   ?  small Symbol font, pen advance 5       |  back to the line's baseline, Courier, not small
//   ^  raise the baseline by 4                ~  lower the baseline by 3
//   #  symbol mode on/off: Symbol 18 / Courier; in it P is π, % is ⊥, < is ∠, S is √
//   $  root bar from just after the last √ to the pen, 10 units above the line's baseline
//   <  colour tag: the next byte B C G R Y picks the colour and is swallowed
//   >  white
//   &lt; &gt;  the signs < and > themselves, in the current font
//   &le; &ge;  the signs ≤ and ≥, from the Symbol font (small in small mode)
// Every drawn byte moves the pen by exactly 7 units, 5 in small mode. The codes 0..31 have no
// glyph: they draw nothing and do not move the pen.
std::vector<TextStep> LayoutTextBlock(int x, int y, std::string_view text);

// A line drawn as the characters it holds, with no markup: every byte from 32 on is a
// Courier glyph 7 units after the one before; the codes 0..31 draw nothing. For what a pupil
// typed and for file names.
std::vector<TextStep> LayoutLiteralText(int x, int y, std::string_view text);

// A plain text broken into lines of at most columns characters, at its spaces (a word longer
// than a line is cut); the spaces at a break are not drawn.
std::vector<std::string> WrapWords(std::string_view text, std::size_t columns);

// Where the drawn text of a line starting at x ends: the last drawn byte's x plus its pen
// advance (7, or 5 in small mode); x itself when nothing is drawn.
int TextBlockRight(int x, std::string_view text);
