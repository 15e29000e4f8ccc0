// Faults of the formula markup in one text line: what DrawTextBlock would hide, swallow or
// carry on into the following lines.
#include <string>

#include "render/text_layout.h"
#include "tools/content/content_check.h"
#include "tools/content/text_bytes.h"

namespace {

constexpr int kAnyX = 20;  // overlay units; the faults do not depend on where the line starts

bool IsColourLetter(char c) { return c == 'B' || c == 'C' || c == 'G' || c == 'R' || c == 'Y'; }

// The first "<" outside symbol mode (between an odd and an even "#") that no colour letter
// follows: it is never drawn, and the next drawable character is swallowed with it.
std::string::size_type StrayTagOpening(std::string_view text) {
    bool symbol = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#') symbol = !symbol;
        if (text[i] == '<' && !symbol && (i + 1 >= text.size() || !IsColourLetter(text[i + 1]))) return i;
    }
    return std::string::npos;
}

// Whether a ">" ends no colour: it draws nothing, where a writer most likely meant the sign.
bool StrayTagClosing(std::string_view text) {
    bool symbol = false;
    bool coloured = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#') symbol = !symbol;
        if (text[i] == '<' && !symbol && i + 1 < text.size() && IsColourLetter(text[i + 1])) coloured = true;
        if (text[i] == '>') {
            if (!coloured) return true;
            coloured = false;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> MarkupProblems(std::string_view text) {
    std::vector<std::string> problems;
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            problems.push_back("управляющий знак " + QuotedByte(static_cast<unsigned char>(c)) +
                               ": он не выводится, но занимает место");
            break;
        }
    }
    if (text.find('?') != std::string_view::npos)
        problems.push_back("знак «?» не выводится: он переключает остаток строки на мелкий шрифт Symbol");
    if (StrayTagOpening(text) != std::string::npos)
        problems.push_back("«<» без буквы цвета B, C, G, R или Y: он не выводится и скрывает следующий знак "
                           "(знак «<» пишется «&lt;»)");
    if (StrayTagClosing(text))
        problems.push_back("«>» не закрывает цвета и не выводится (знак «>» пишется «&gt;»)");

    const std::vector<TextStep> steps = LayoutTextBlock(kAnyX, 0, text);
    const TextStep* lastColour = nullptr;
    bool barWithoutRoot = false;
    for (const TextStep& step : steps) {
        if (step.kind == TextStep::Colour) lastColour = &step;
        // A bar starts right after its √; only a "$" with no √ before it starts at the line's start.
        if (step.kind == TextStep::Bar && step.x == kAnyX) barWithoutRoot = true;
    }
    if (lastColour && !(lastColour->colour == kTextWhite))
        problems.push_back("цвет не выключен знаком «>» до конца строки: он перейдёт на следующие строки");
    if (barWithoutRoot) problems.push_back("«$» без знака корня «#S#» перед ним в строке");
    return problems;
}
