// The settings file's lines: sections, keys, values and comments, and what each bad line says.
#include "settings/settings_file.h"

#include <algorithm>

#include "base/utf8.h"
#include "platform/cp1251.h"

// Turns a settings file's bytes into calls on the section owners and a list of the lines refused.
// ReadSettingsLines has SettingsText settle the encoding and convert everything to UTF-8, then
// cuts the text at its line ends and feeds the pieces to one Reader. Its Line sorts headings,
// entries and comments, and its Key puts an entry to the owner and records the answer. The Reader
// carries the current section and the line count from one line to the next, so lines must go in
// file order. Wording a problem is a separate step, done from the stored record.
SettingsState settingsState{};

namespace {

// The result is a view into the argument, so it lives no longer than that text. A blank text gives
// an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Only A to Z change, whatever the locale; the bytes of a multi-byte UTF-8 character pass
// untouched, so a Cyrillic name must match in its own case.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Well-formed UTF-8 without control characters (a tab aside).
bool IsUtf8Text(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        int more = 0;
        if (lead < 0x80) {
            // A NUL fails here too, which is how a byte without a character in Windows-1251 gets
            // its line named.
            if (lead < 0x20 && lead != '\t') return false;
            if (lead == 0x7F) return false;
            continue;
        }
        // C0 and C1 could only start overlong forms of ASCII, and leads above F4 would pass
        // U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) more = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) more = 2;
        else if (lead >= 0xF0 && lead <= 0xF4) more = 3;
        else return false;
        // The length is tested before the byte is read, so a character cut off by the end of the
        // line is refused.
        for (; more > 0; --more)
            if (i >= text.size() || (static_cast<unsigned char>(text[i++]) & 0xC0) != 0x80) return false;
    }
    return true;
}

// The value of "key = value": up to a "#" that follows a space, or the text between quotes.
std::string_view ValueOf(std::string_view rest) {
    rest = Trim(rest);
    // A lone quote is too short to be a pair and is taken as a plain value.
    if (rest.size() >= 2 && rest.front() == '"') {
        const std::size_t close = rest.find('"', 1);
        if (close != std::string_view::npos && Trim(rest.substr(close + 1)).empty()) return rest.substr(1, close - 1);
        // Something follows the closing quote here, so front() has a character to read. For
        // example, "a # b" # note gives a # b; with other text after the quote, the quotes stay
        // part of the value.
        if (close != std::string_view::npos && Trim(rest.substr(close + 1)).front() == '#') return rest.substr(1, close - 1);
    }
    // The loop below starts at 1 to look at the character before, so a comment in place of the
    // value is caught here and gives an empty value.
    if (!rest.empty() && rest.front() == '#') return {};
    // A "#" inside a word belongs to the value: a#b # c gives a#b.
    for (std::size_t i = 1; i < rest.size(); ++i)
        if (rest[i] == '#' && (rest[i - 1] == ' ' || rest[i - 1] == '\t')) return Trim(rest.substr(0, i));
    return rest;
}

// Holds the sections and the owner without copying them, so both must outlive the reading.
struct Reader {
    std::span<const std::string_view> sections;
    const SettingOwner& owner;
    SettingsLines read;
    std::string section;                // lower case; empty before the first section
    std::size_t sectionIndex = 0;       // in sections; sections.size() for one no owner has
    std::vector<std::string> given;     // "section.key" of the keys taken so far
    int line = 0;

    void Problem(SettingsProblem::Kind kind, std::string name, std::string value = {}) {
        read.problems.push_back({line, kind, std::move(name), std::move(value), {}, {}});
    }

    // The owner is asked first, so a repeated key is already in force when it is noted as one. A
    // refused key never enters the given list: good, bad, good lines for one key report BadValue,
    // then Repeated.
    void Key(const std::string& key, std::string_view value) {
        const std::string name = section + "." + key;
        const SettingTaken taken = owner(sectionIndex, key, value, line);
        if (taken.result == SettingTaken::UnknownKey) {
            Problem(SettingsProblem::UnknownKey, name);
            return;
        }
        if (taken.result == SettingTaken::BadValue) {
            // The value is copied because it points into text that ends with ReadSettingsLines;
            // the expected wordings stay views into the owner's text.
            Problem(SettingsProblem::BadValue, name, std::string(value));
            read.problems.back().expected = taken.expected;
            read.problems.back().expectedRussian = taken.expectedRussian;
            return;
        }
        if (std::find(given.begin(), given.end(), name) != given.end()) Problem(SettingsProblem::Repeated, name);
        given.push_back(name);
    }

    void Line(std::string_view text) {
        // Counted before any return, so blank, comment and refused lines keep the numbers right.
        ++line;
        if (!IsUtf8Text(text)) {
            Problem(SettingsProblem::NotUtf8, {});
            return;
        }
        text = Trim(text);
        if (text.empty() || text.front() == '#') return;
        if (text.front() == '[') {
            const std::size_t close = text.find(']');
            const std::string_view after = close == std::string_view::npos ? "x" : Trim(text.substr(close + 1));
            // Only a comment may follow the bracket. A refused heading leaves the section before
            // it in force for the keys below.
            if (close == std::string_view::npos || (!after.empty() && after.front() != '#')) {
                Problem(SettingsProblem::NotAnEntry, {});
                return;
            }
            section = Lower(Trim(text.substr(1, close - 1)));
            sectionIndex = static_cast<std::size_t>(std::find(sections.begin(), sections.end(), section) - sections.begin());
            if (sectionIndex == sections.size()) Problem(SettingsProblem::UnknownSection, section);
            return;
        }
        // The first "=" divides, so a = b=c gives the value b=c. A line without one gets an empty
        // key and is refused like one that starts with "=".
        const std::size_t equals = text.find('=');
        const std::string key = equals == std::string_view::npos ? std::string() : Lower(Trim(text.substr(0, equals)));
        if (key.empty()) {
            Problem(SettingsProblem::NotAnEntry, {});
            return;
        }
        // Must come before the index test: sectionIndex starts at 0, and a key ahead of any
        // heading would otherwise go to the first section's owner.
        if (section.empty()) {
            Problem(SettingsProblem::OutsideSection, key);
            return;
        }
        if (sectionIndex == sections.size()) return;  // named once, at its heading
        Key(key, ValueOf(text.substr(equals + 1)));
    }
};

}  // namespace

namespace {

// UTF-16 text as UTF-8; an unpaired surrogate becomes U+FFFD, which the line's check names.
std::string Utf8OfUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    // Steps by whole units; an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            // D83D DE00 gives 10000 + F400 + 200 = 1F600 (hex). The extra step then passes over
            // the second half of the pair.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Which bytes of a text without a mark are NUL: every Latin letter, digit, space and line end
// of UTF-16 has one beside it, at odd offsets in little-endian order, at even ones in big-endian.
// None, or a stray one or two, in a text of a single-byte code.
bool LooksLikeUtf16(std::string_view bytes, bool& bigEndian) {
    std::size_t nuls[2] = {0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0') ++nuls[i % 2];
    const std::size_t most = std::max(nuls[0], nuls[1]), fewest = std::min(nuls[0], nuls[1]);
    // An ASCII character has its zero high byte first in big-endian order, at an even offset. Five
    // such characters in little-endian order make 10 bytes with 5 NULs, all odd: 5 * 16 >= 10 and
    // 0 <= 5, so they count as UTF-16.
    bigEndian = nuls[0] > nuls[1];
    // One byte in eight of that parity NUL, and the other parity nearly free of them.
    return most >= 2 && most * 16 >= bytes.size() && fewest * 10 <= most;
}

}  // namespace

std::string_view SettingsEncodingName(SettingsEncoding encoding) {
    switch (encoding) {
    case SettingsEncoding::Utf8: return "UTF-8";
    case SettingsEncoding::Utf16Little: return "UTF-16";
    case SettingsEncoding::Utf16Big: return "UTF-16, big endian";
    case SettingsEncoding::Windows1251: return "Windows-1251";
    }
    return {};
}

// The order of the tests matters: a mark decides first, then the NUL pattern, since NUL is itself
// well-formed UTF-8 and would not tell the two apart. Windows-1251 comes last, as the fallback for
// whatever the others turn down. Marks are cut off, or the first line would not start with its own
// text.
std::string SettingsText(std::string_view bytes, SettingsEncoding& encoding) {
    bool bigEndian = false;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        bigEndian = bytes[0] == '\xFE';
        encoding = bigEndian ? SettingsEncoding::Utf16Big : SettingsEncoding::Utf16Little;
        return Utf8OfUtf16(bytes.substr(2), bigEndian);
    }
    // With its mark the text is UTF-8, and a line that is not is named as such.
    if (bytes.starts_with(kUtf8Mark)) {
        encoding = SettingsEncoding::Utf8;
        return std::string(bytes.substr(kUtf8Mark.size()));
    }
    if (LooksLikeUtf16(bytes, bigEndian)) {
        encoding = bigEndian ? SettingsEncoding::Utf16Big : SettingsEncoding::Utf16Little;
        return Utf8OfUtf16(bytes, bigEndian);
    }
    if (IsUtf8(bytes)) {
        encoding = SettingsEncoding::Utf8;
        return std::string(bytes);
    }
    encoding = SettingsEncoding::Windows1251;
    return Cp1251ToUtf8(bytes);
}

SettingsLines ReadSettingsLines(std::string_view bytes, std::span<const std::string_view> sections,
                                const SettingOwner& owner) {
    Reader reader{sections, owner, {}, {}, 0, {}, 0};
    // Every line is a view into this string, so it must stay alive and unchanged through the loop.
    const std::string text = SettingsText(bytes, reader.read.encoding);
    std::string_view rest = text;
    while (!rest.empty()) {
        // An empty piece between two line ends still goes to Line and is counted; a line end at
        // the very end of the text adds no further line.
        const std::size_t end = rest.find_first_of("\r\n");
        reader.Line(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        // CR LF is one line end, CR or LF alone another.
        rest.remove_prefix(end + (rest.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
    return reader.read;
}

// Kinds that concern a whole line have no name to show. The default named for BadValue is put back
// by the owner, not by the reader.
std::string ProblemText(const SettingsProblem& p) {
    switch (p.kind) {
    case SettingsProblem::NotUtf8: return "not UTF-8 text (or a control character): line ignored";
    case SettingsProblem::NotAnEntry: return "neither [section] nor key = value: line ignored";
    case SettingsProblem::UnknownSection: return "unknown section [" + p.name + "]: its keys are ignored";
    case SettingsProblem::OutsideSection: return "key " + p.name + " before any section: ignored";
    case SettingsProblem::UnknownKey: return "unknown key " + p.name + ": ignored";
    case SettingsProblem::BadValue:
        return "bad value \"" + p.value + "\" of " + p.name + " (" + std::string(p.expected) + "): the default holds";
    case SettingsProblem::Repeated: return p.name + " given again: the last one holds";
    }
    return {};
}

// Keeps the same cases as ProblemText; a new kind needs its wording in both, or it comes out as an
// empty string.
std::string ProblemTextRussian(const SettingsProblem& p) {
    switch (p.kind) {
    case SettingsProblem::NotUtf8: return "строка не в UTF-8 (или с управляющим знаком), пропущена";
    case SettingsProblem::NotAnEntry: return "строка не «[раздел]» и не «ключ = значение», пропущена";
    case SettingsProblem::UnknownSection: return "неизвестный раздел [" + p.name + "], его ключи пропущены";
    case SettingsProblem::OutsideSection: return "ключ " + p.name + " стоит до первого раздела, пропущен";
    case SettingsProblem::UnknownKey: return "неизвестный ключ " + p.name + ", пропущен";
    case SettingsProblem::BadValue:
        return "значение «" + p.value + "» ключа " + p.name + " не подходит (нужно " + std::string(p.expectedRussian) +
               "), действует значение по умолчанию";
    case SettingsProblem::Repeated: return "ключ " + p.name + " задан ещё раз, действует последний";
    }
    return {};
}
