// Folding a name for comparison: the two-byte Cyrillic letters of UTF-8 and the ASCII ones.
// A table of our own, not a Unicode library: the names a school writes are Russian and Latin,
// and the Cyrillic block's capitals lie at fixed distances from their small letters.
#include "journal/name_fold.h"

namespace {

constexpr char32_t kCapitalA = 0x0410, kCapitalYa = 0x042F;  // А..Я, small at +0x20
constexpr char32_t kCapitalIe = 0x0400, kCapitalDzhe = 0x040F;  // Ѐ..Џ (Ё among them), small at +0x50
constexpr char32_t kSmallIe = 0x0435;  // е
constexpr char32_t kSmallIo = 0x0451;  // ё

bool IsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void AppendTwoBytes(std::string& out, char32_t c) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string FoldedName(std::string_view utf8) {
    std::string out;
    bool pendingSpace = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // U+00A0, the space a word processor puts between a name's parts, is white space too.
        const bool noBreakSpace = byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xA0;
        if (IsSpace(byte) || noBreakSpace) {
            pendingSpace = !out.empty();
            i += noBreakSpace;
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        if (byte >= 'A' && byte <= 'Z') {
            out += static_cast<char>(byte - 'A' + 'a');
            continue;
        }
        if ((byte == 0xD0 || byte == 0xD1) && i + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            char32_t c = static_cast<char32_t>((byte & 0x1F) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            if (c >= kCapitalA && c <= kCapitalYa) c += 0x20;
            else if (c >= kCapitalIe && c <= kCapitalDzhe) c += 0x50;
            if (c == kSmallIo) c = kSmallIe;
            AppendTwoBytes(out, c);
            ++i;
            continue;
        }
        out += utf8[i];
    }
    return out;
}
