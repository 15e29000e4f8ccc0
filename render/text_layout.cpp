// Layout of the formula markup of a text line.
#include "render/text_layout.h"

#include <array>
#include <optional>

namespace {

constexpr int kPitch = 7;        // overlay units a drawn byte moves the pen
constexpr int kSmallPitch = 5;   // the same in small mode
constexpr int kRaise = 4;        // overlay units of one "^"
constexpr int kLower = 3;        // overlay units of one "~"
constexpr int kBarHeight = 10;   // overlay units of the root bar above the line's baseline
constexpr int kRootBarOffset = 6;  // overlay units from the pen at √ to the bar's start
constexpr unsigned char kFirstGlyph = 32;  // the codes below have no glyph

struct ColourLetter {
    char letter;
    TextColour colour;
};

constexpr std::array<ColourLetter, 5> kColourLetters{{
    {'B', {0, 0, 255}},
    {'C', {192, 192, 192}},
    {'G', {0, 255, 0}},
    {'R', {255, 0, 0}},
    {'Y', {255, 255, 0}},
}};

std::optional<TextColour> ColourOfLetter(char letter) {
    for (const ColourLetter& entry : kColourLetters)
        if (entry.letter == letter) return entry.colour;
    return std::nullopt;
}

// Signs that the markup would swallow or that Courier New lacks, written by name: "<" and
// ">" open and close colours, so "&lt;" and "&gt;" draw them; "&le;" and "&ge;" draw ≤ and ≥
// from the Symbol font. No lesson or test wrote "&" before them, so every text reads as it did.
struct NamedSign {
    std::string_view name;
    unsigned char code;  // in the current font, or in the Symbol encoding when fromSymbol
    bool fromSymbol;
};

constexpr std::array<NamedSign, 4> kNamedSigns{{
    {"&lt;", '<', false},
    {"&gt;", '>', false},
    {"&le;", 0xA3, true},
    {"&ge;", 0xB3, true},
}};

const NamedSign* NamedSignAt(std::string_view text, std::size_t i) {
    for (const NamedSign& sign : kNamedSigns)
        if (text.substr(i, sign.name.size()) == sign.name) return &sign;
    return nullptr;
}

// The Symbol-encoding byte drawn for a byte of symbol mode: π, ⊥, ∠ and √ in place of Π,
// %, < and Σ.
constexpr unsigned char SymbolSubstitute(unsigned char c) {
    switch (c) {
    case 'P': return 0x70;
    case '%': return 0x5E;
    case '<': return 0xD0;
    case 'S': return 0xD6;
    default: return c;
    }
}

// The one pass over the markup: appends the steps of the line to steps and returns the pen x
// after its last drawn byte.
int Layout(int x, int y, std::string_view text, std::vector<TextStep>& steps) {
    const int lineY = y;
    int penX = x;
    int baselineY = y;
    TextFont font = TextCourier18;
    bool small = false;
    bool symbol = false;
    bool tagPending = false;
    std::optional<int> rootBarStart;

    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (const NamedSign* sign = c == '&' ? NamedSignAt(text, i) : nullptr) {
            // One drawn character: a pending colour tag swallows it as it would any other.
            i += sign->name.size() - 1;
            if (tagPending) {
                tagPending = false;
                continue;
            }
            const TextFont signFont = !sign->fromSymbol ? font : small ? TextSymbol12 : TextSymbol18;
            steps.push_back(GlyphStep(signFont, sign->code, penX, baselineY));
            penX += small ? kSmallPitch : kPitch;
            continue;
        }
        switch (c) {
        case '?':
            font = TextSymbol12;
            small = true;
            continue;
        case '|':
            baselineY = lineY;
            font = TextCourier18;
            small = false;
            continue;
        case '^':
            baselineY -= kRaise;
            continue;
        case '~':
            baselineY += kLower;
            continue;
        case '#':
            symbol = !symbol;
            font = symbol ? TextSymbol18 : TextCourier18;
            continue;
        default:
            break;
        }
        if (symbol) {
            if (c == 'S') rootBarStart = penX + kRootBarOffset;
            c = SymbolSubstitute(c);
        }
        if (c == '$') {
            // Before any √, the bar starts where the text began.
            steps.push_back(BarStep(rootBarStart.value_or(x), penX, lineY - kBarHeight));
            continue;
        }
        if (c == '<') {
            tagPending = true;
            if (i + 1 < text.size())
                if (auto colour = ColourOfLetter(text[i + 1])) steps.push_back(ColourStep(*colour));
            continue;
        }
        if (c == '>') {
            steps.push_back(ColourStep(kTextWhite));
            continue;
        }
        if (tagPending) {
            tagPending = false;
            continue;
        }
        if (c < kFirstGlyph) continue;
        steps.push_back(GlyphStep(font, c, penX, baselineY));
        penX += small ? kSmallPitch : kPitch;
    }
    return penX;
}

}  // namespace

std::vector<TextStep> LayoutTextBlock(int x, int y, std::string_view text) {
    std::vector<TextStep> steps;
    Layout(x, y, text, steps);
    return steps;
}

std::vector<TextStep> LayoutLiteralText(int x, int y, std::string_view text) {
    std::vector<TextStep> steps;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < kFirstGlyph) continue;
        steps.push_back(GlyphStep(TextCourier18, code, x, y));
        x += kPitch;
    }
    return steps;
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t columns) {
    std::vector<std::string> lines;
    if (columns == 0) return lines;
    while (!text.empty()) {
        std::size_t take = text.size();
        if (take > columns) {
            const std::size_t space = text.substr(0, columns + 1).rfind(' ');
            take = space == std::string_view::npos || space == 0 ? columns : space;
        }
        lines.emplace_back(text.substr(0, take));
        text.remove_prefix(take);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    return lines;
}

int TextBlockRight(int x, std::string_view text) {
    std::vector<TextStep> steps;
    return Layout(x, 0, text, steps);
}
