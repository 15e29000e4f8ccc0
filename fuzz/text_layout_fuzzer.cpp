// The formula markup laid out on arbitrary text: the first two bytes place the line on the
// overlay, the rest is the text. The layout must stay a function of the text alone, moved
// with its start, with every drawn byte one step of 5 or 7 units to the right.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "render/text_layout.h"

namespace {

// Never drawn as glyphs; "^" is, as the perpendicular of symbol mode, and "<" and ">" are when
// the text names them ("&lt;", "&gt;").
constexpr std::string_view kMarkupBytes = "?|~#$";

bool DrawnAsNamed(unsigned char code, std::string_view text) {
    if (code == '<') return text.find("&lt;") != std::string_view::npos;
    if (code == '>') return text.find("&gt;") != std::string_view::npos;
    return true;
}

bool KnownColour(TextColour c) {
    constexpr TextColour kColours[] = {
        kTextWhite, {0, 0, 255}, {192, 192, 192}, {0, 255, 0}, {255, 0, 0}, {255, 255, 0},
    };
    for (TextColour known : kColours)
        if (c == known) return true;
    return false;
}

void CheckLayout(const std::vector<TextStep>& steps, int x, int y, std::string_view text) {
    FUZZ_CHECK(steps.size() <= text.size());  // a named sign is four bytes and one step
    std::size_t glyphs = 0;
    int lastX = 0;
    const int reach = static_cast<int>(text.size()) * 4;  // the farthest ^ or ~ can move a baseline
    for (const TextStep& step : steps) {
        switch (step.kind) {
        case TextStep::Glyph:
            FUZZ_CHECK(kMarkupBytes.find(static_cast<char>(step.code)) == std::string_view::npos);
            FUZZ_CHECK(DrawnAsNamed(step.code, text));
            FUZZ_CHECK(step.font == TextCourier18 || step.font == TextSymbol12 || step.font == TextSymbol18);
            if (glyphs == 0)
                FUZZ_CHECK(step.x == x);
            else
                FUZZ_CHECK(step.x - lastX == 5 || step.x - lastX == 7);
            FUZZ_CHECK(step.y >= y - reach && step.y <= y + reach);
            lastX = step.x;
            ++glyphs;
            break;
        case TextStep::Colour:
            FUZZ_CHECK(KnownColour(step.colour));
            break;
        case TextStep::Bar:
            FUZZ_CHECK(step.y == y - 10);
            FUZZ_CHECK(step.x >= x && step.x2 >= x);
            if (glyphs == 0)
                FUZZ_CHECK(step.x2 == x);
            else
                FUZZ_CHECK(step.x2 - lastX == 5 || step.x2 - lastX == 7);
            break;
        default:
            FUZZ_CHECK(!"a step of no kind");
        }
    }
    const int right = TextBlockRight(x, text);
    if (glyphs == 0)
        FUZZ_CHECK(right == x);
    else
        FUZZ_CHECK(right - lastX == 5 || right - lastX == 7);
    FUZZ_CHECK(right - x >= 5 * static_cast<int>(glyphs) && right - x <= 7 * static_cast<int>(glyphs));
}

// The same text laid out from another start: every step moved by the difference.
void CheckMoved(const std::vector<TextStep>& steps, const std::vector<TextStep>& atOrigin, int x, int y) {
    FUZZ_CHECK(steps.size() == atOrigin.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        TextStep moved = atOrigin[i];
        if (moved.kind != TextStep::Colour) {
            moved.x += x;
            moved.y += y;
        }
        if (moved.kind == TextStep::Bar) moved.x2 += x;
        FUZZ_CHECK(steps[i] == moved);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int x = data[0] * 4;  // 0..1020 across the overlay
    const int y = data[1] * 3;  // 0..765 down it
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::vector<TextStep> steps = LayoutTextBlock(x, y, text);
    CheckLayout(steps, x, y, text);
    CheckMoved(steps, LayoutTextBlock(0, 0, text), x, y);
    return 0;
}
