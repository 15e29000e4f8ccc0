// The CSV line of a test run, its header, the quoting of a field and the journal file's name.
#include "journal/journal_record.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Fields come in raw and are quoted here. An empty field still takes its place between two
// semicolons, so the columns after it do not shift.
std::string Joined(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ';';
        line += CsvQuoted(fields[i]);
    }
    return line + "\r\n";
}

}  // namespace

std::string IsoTime(const LocalTime& t) {
    // The sign is printed apart from the digits: -210 minutes gives "-03:30", where dividing the
    // signed value would put a minus on the minutes too and lose it from an offset of under an
    // hour.
    const int offset = std::abs(t.offsetMinutes);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::string CsvQuoted(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string JournalHeader() {
    std::vector<std::string> fields;
    for (std::string_view column : kJournalHeader) fields.emplace_back(column);
    return Joined(fields);
}

std::string JournalLine(const RunRecord& r) {
    std::string numbers, answers, marks;
    for (const RecordedAnswer& q : r.answers) {
        // Chosen once, before numbers grows, and used for all three lists, so the same position in
        // each means the same question. Questions 7 and 3, answered 2 (right) and not at all, give
        // "7 3", "2 0" and "+ -".
        const char* space = numbers.empty() ? "" : " ";
        numbers += space + std::to_string(q.question);
        answers += space + std::to_string(q.chosen);
        marks += space;
        marks += q.correct ? '+' : '-';
    }
    // The order must match kJournalHeader, and the id must stay last, because RecordIdOfLine takes
    // the text after the last semicolon. An unfinished run leaves its mark empty, not 0.
    return Joined({
        IsoTime(r.time),
        r.machine,
        r.className,
        r.pupil,
        std::to_string(r.test),
        r.testTitle,
        r.finished ? "да" : "нет",
        numbers,
        answers,
        marks,
        std::to_string(r.right),
        std::to_string(r.wrong),
        std::to_string(r.percent),
        r.finished ? std::to_string(r.mark) : std::string(),
        std::to_string(r.seconds),
        r.version,
        std::string(kKindTest),
        r.id,
    });
}

namespace {

bool IsLowerHex(std::string_view text) {
    // all_of is true of an empty range, hence the separate test for empty text.
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

bool IsInstallationId(std::string_view text) {
    return text.size() == kInstallationIdLength && IsLowerHex(text);
}

bool IsRecordId(std::string_view text) {
    // The length is tested first, so the index and both substr calls below stay inside the text.
    return text.size() == kRecordIdLength && IsInstallationId(text.substr(0, kInstallationIdLength)) &&
           text[kInstallationIdLength] == '-' && IsLowerHex(text.substr(kInstallationIdLength + 1));
}

std::string RecordId(std::string_view installation, unsigned long long random) {
    char digits[kRecordIdRandomLength + 1];
    // The mask leaves at most twelve digits, which with the terminating null fill the buffer
    // exactly; the padding keeps small values at full length, 0x2a becoming "00000000002a".
    std::snprintf(digits, sizeof digits, "%012llx", random & 0xFFFFFFFFFFFFull);
    return std::string(installation) + "-" + digits;
}

std::string JournalFileName(std::string_view machine, std::string_view installation) {
    std::string name;
    for (char c : machine) {
        // A plain char may be signed, and a byte of a Cyrillic letter would then be negative and
        // fail the test against 0x80.
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || (c == '.' && !name.empty()) || byte >= 0x80;
        name += kept ? c : '_';
    }
    if (name.empty()) name = "computer";
    if (installation.empty()) return name + ".csv";
    return name + "-" + std::string(installation) + ".csv";
}
