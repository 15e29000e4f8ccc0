// Reading the class journal's files: the CSV fields of each line, the line's record checked
// column by column, and the lines that cannot be taken, named with their reason.
#include "journal/journal_read.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <istream>
#include <limits>
#include <system_error>

#include "base/utf8.h"
#include "base/utf8_path.h"
#include "platform/cp1251.h"

namespace {

// Splits one physical line (its line end taken off) into its fields by RFC 4180 with ";". A
// quoted field holds ";" and doubled quotes; a line end never, since no record holds one.
// False, with the reason, when the quoting is broken.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields, std::string& reason) {
    fields.clear();
    std::size_t pos = 0;
    for (;;) {
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            for (;;) {
                if (pos >= line.size()) {
                    reason = "кавычка в начале поля " + std::to_string(fields.size() + 1) + " не закрыта до конца строки";
                    return false;
                }
                const char c = line[pos++];
                if (c != '"') {
                    field += c;
                } else if (pos < line.size() && line[pos] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    break;
                }
            }
            if (pos < line.size() && line[pos] != ';') {
                reason = "текст после кавычки, закрывающей поле " + std::to_string(fields.size() + 1);
                return false;
            }
        } else {
            const std::size_t end = std::min(line.find(';', pos), line.size());
            field.assign(line.substr(pos, end - pos));
            if (field.find('"') != std::string::npos) {
                reason = "кавычка внутри поля " + std::to_string(fields.size() + 1);
                return false;
            }
            pos = end;
        }
        fields.push_back(std::move(field));
        if (pos >= line.size()) return true;
        ++pos;  // the ";"
    }
}

bool ParseCount(std::string_view text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// Numbers separated by single spaces; an empty text is an empty list.
bool ParseNumbers(std::string_view text, std::vector<int>& numbers) {
    numbers.clear();
    if (text.empty()) return true;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = text.find(' ', start);
        int value = 0;
        if (!ParseCount(text.substr(start, space == std::string_view::npos ? text.npos : space - start), value))
            return false;
        numbers.push_back(value);
        if (space == std::string_view::npos) return true;
        start = space + 1;
    }
}

bool ParseVerdicts(std::string_view text, std::string& verdicts) {
    verdicts.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 2 == 1) {
            if (text[i] != ' ') return false;
        } else if (text[i] == '+' || text[i] == '-') {
            verdicts += text[i];
        } else {
            return false;
        }
    }
    return text.empty() || text.size() % 2 == 1;
}

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// A date of the proleptic Gregorian calendar, as the journal writes it: 2026-12-21.
bool ParseDate(std::string_view text, std::chrono::year_month_day& date) {
    int year = 0, month = 0, day = 0;
    if (text.size() < 10 || !Digits(text, 0, 4, year) || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day))
        return false;
    date = std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}};
    return date.ok();
}

// The record of a line's first sixteen fields; an empty text, or the reason it cannot be taken.
std::string MakeRecord(std::vector<std::string>& f, JournalRecord& r) {
    if (!ParseJournalTime(f[0], r.instant))
        return "дата и время «" + f[0] + "» не в виде 2026-12-21T10:05:31+03:00";
    r.dateTime = std::move(f[0]);
    r.machine = std::move(f[1]);
    r.className = std::move(f[2]);
    r.pupil = std::move(f[3]);
    if (r.pupil.empty()) return "нет имени ученика";
    if (f[4] != "1" && f[4] != "2") return "номер теста «" + f[4] + "» — не 1 и не 2";
    r.test = f[4][0] - '0';
    r.testTitle = std::move(f[5]);
    if (f[6] != "да" && f[6] != "нет") return "в столбце «Завершён» «" + f[6] + "», а не «да» или «нет»";
    r.finished = f[6] == "да";
    if (!ParseNumbers(f[7], r.questions) ||
        std::any_of(r.questions.begin(), r.questions.end(), [](int n) { return n < 1; }))
        return "номера вопросов «" + f[7] + "» — не числа от 1 через пробел";
    if (!ParseNumbers(f[8], r.answers) ||
        std::any_of(r.answers.begin(), r.answers.end(), [](int n) { return n > 5; }))
        return "ответы «" + f[8] + "» — не числа от 0 до 5 через пробел";
    if (!ParseVerdicts(f[9], r.verdicts)) return "в столбце «Верно» «" + f[9] + "», а не знаки + и - через пробел";
    if (r.answers.size() != r.questions.size() || r.verdicts.size() != r.questions.size())
        return "вопросов " + std::to_string(r.questions.size()) + ", ответов " + std::to_string(r.answers.size()) +
               ", отметок «Верно» " + std::to_string(r.verdicts.size()) + ": их должно быть поровну";
    if (!ParseCount(f[10], r.right) || !ParseCount(f[11], r.wrong) || !ParseCount(f[12], r.percent) ||
        r.percent > 100)
        return "числа верных, неверных ответов и процент («" + f[10] + "», «" + f[11] + "», «" + f[12] +
               "») — не целые числа";
    if (f[13].empty()) {
        if (r.finished) return "у завершённого теста нет оценки";
        r.mark = 0;
    } else if (f[13].size() != 1 || f[13][0] < '2' || f[13][0] > '5') {
        return "оценка «" + f[13] + "» — не от 2 до 5";
    } else {
        r.mark = r.finished ? f[13][0] - '0' : 0;
    }
    if (!ParseCount(f[14], r.seconds)) return "время «" + f[14] + "» — не целое число секунд";
    r.version = std::move(f[15]);
    return {};
}

// The header of either version: the first version's sixteen names, or all of them.
bool IsHeader(const std::vector<std::string>& fields) {
    return (fields.size() == kJournalColumnsFirst || fields.size() == kJournalColumnCount) &&
           std::equal(fields.begin(), fields.end(), kJournalHeader.begin());
}

// "1.0": the version a record of the first version ends with, whole.
bool IsWholeVersion(std::string_view text) {
    const std::size_t dot = text.find('.');
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dot != std::string_view::npos && digits(text.substr(0, dot)) && digits(text.substr(dot + 1));
}

// FNV-1a of a record's id.
std::uint64_t IdHash(std::string_view id) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : id) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

constexpr std::string_view kCutShort =
    "последняя строка оборвана (нет конца строки): запись прервана сбоем или переполнением диска";

// What one physical line of a file holds: nothing (empty, a header), a record, or a line that
// is named and skipped. `ended`: the line had its line end (else it is the file's last).
void TakeLine(std::string_view text, bool ended, int lineNumber, int file, JournalReading& reading,
              const JournalSink& sink) {
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // The mark begins the file; a file pasted onto another brings its own along.
    if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
    if (text.empty()) return;
    // Saved back by a spreadsheet program on a Russian Windows: the same line in Windows-1251.
    std::string converted;
    if (!IsUtf8(text)) {
        converted = Cp1251ToUtf8(text, U'\uFFFD');
        text = converted;
        reading.windows1251[static_cast<std::size_t>(file)] = true;
    }
    const auto skip = [&](std::string reason) {
        // A last line that is not a whole record was cut short: that, not its first fault, is why.
        reading.skipped.push_back({file, lineNumber, ended ? std::move(reason) : std::string(kCutShort)});
    };
    std::vector<std::string> fields;
    std::string reason;
    if (!SplitCsvLine(text, fields, reason)) return skip(std::move(reason));
    if (IsHeader(fields)) return;
    if (fields.size() != kJournalColumnsFirst && fields.size() != kJournalColumnCount)
        return skip("в строке " + std::to_string(fields.size()) + " полей, а не " + std::to_string(kJournalColumnsFirst) +
                    " или " + std::to_string(kJournalColumnCount));
    JournalRecord record;
    record.file = file;
    record.line = lineNumber;
    const bool second = fields.size() == kJournalColumnCount;
    if (second) {
        if (fields[16] != kKindTest) return skip("запись вида «" + fields[16] + "» этой версией не читается");
        if (!IsRecordId(fields[17])) return skip("код записи «" + fields[17] + "» не в виде 0123abcd-0123456789ab");
        record.id = std::move(fields[17]);
    } else if (!ended && !IsWholeVersion(fields[15])) {
        return skip({});
    }
    reason = MakeRecord(fields, record);
    if (!reason.empty()) return skip(std::move(reason));
    if (second) {
        const auto [seen, added] = reading.ids.try_emplace(IdHash(record.id), JournalPlace{file, lineNumber});
        if (!added) {
            const JournalPlace first = seen->second;
            return skip("запись с кодом " + record.id + " уже прочитана (" +
                        reading.files[static_cast<std::size_t>(first.file)] + ", строка " + std::to_string(first.line) +
                        ")");
        }
    }
    ++reading.recordCount;
    if (sink)
        sink(std::move(record));
    else
        reading.records.push_back(std::move(record));
}

// A stream's bytes over a text already in memory, without a copy.
struct ViewBuffer : std::streambuf {
    explicit ViewBuffer(std::string_view bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

// Reads a stream line by line, at most kJournalLineLimit bytes of a line in memory. False when
// the stream could not be read to its end.
bool ReadJournalStream(std::istream& in, int file, JournalReading& reading, const JournalSink& sink) {
    std::vector<char> line(kJournalLineLimit + 2);
    const auto capacity = static_cast<std::streamsize>(line.size());
    for (int lineNumber = 1;; ++lineNumber) {
        in.getline(line.data(), capacity);
        if (in.bad()) return false;
        auto length = static_cast<std::size_t>(in.gcount());
        bool ended = !in.eof();
        bool tooLong = false;
        if (in.fail() && ended) {
            // The line filled the buffer: the rest of it is passed over.
            tooLong = true;
            in.clear();
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            if (in.bad()) return false;
            ended = !in.eof();
        } else if (ended) {
            --length;  // the line end
        }
        if (length == 0 && !ended) return true;
        if (tooLong || length > kJournalLineLimit) {
            reading.skipped.push_back({file, lineNumber, "строка длиннее " + std::to_string(kJournalLineLimit / 1024) +
                                                             " КиБ: это не запись программы"});
        } else {
            TakeLine(std::string_view(line.data(), length), ended, lineNumber, file, reading, sink);
        }
        if (!ended) return true;
        in.clear();
    }
}

// A file named to the teacher: its index in reading.files.
int AddFile(JournalReading& reading, std::string name) {
    reading.files.push_back(std::move(name));
    reading.windows1251.push_back(false);
    return static_cast<int>(reading.files.size()) - 1;
}

}  // namespace

bool IsJournalDate(std::string_view text) {
    std::chrono::year_month_day date;
    return text.size() == 10 && ParseDate(text, date);
}

bool ParseJournalTime(std::string_view text, std::int64_t& instant) {
    std::chrono::year_month_day date;
    int hour = 0, minute = 0, second = 0;
    if (!ParseDate(text, date) || text.size() < 20 || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
        text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second) ||
        hour > 23 || minute > 59 || second > 60)
        return false;
    int offset = 0;
    const std::string_view zone = text.substr(19);
    if (zone == "Z") {
        offset = 0;
    } else {
        int offsetHours = 0, offsetMinutes = 0;
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !Digits(zone, 1, 2, offsetHours) ||
            zone[3] != ':' || !Digits(zone, 4, 2, offsetMinutes) || offsetHours > 23 || offsetMinutes > 59)
            return false;
        offset = (zone[0] == '-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    }
    const std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count();
    instant = days * 86400 + hour * 3600 + minute * 60 + second - offset;
    return true;
}

void ReadJournalBytes(std::string_view bytes, const std::string& fileName, JournalReading& reading,
                      const JournalSink& sink) {
    const int file = AddFile(reading, fileName);
    ViewBuffer buffer(bytes);
    std::istream in(&buffer);
    ReadJournalStream(in, file, reading, sink);
}

bool ReadJournalFolder(const std::string& folder, JournalReading& reading, std::string& error,
                       const JournalSink& sink) {
    namespace fs = std::filesystem;
    std::error_code code;
    const fs::path root = PathOfUtf8(folder);
    if (!fs::is_directory(root, code)) {
        error = fs::exists(root, code) ? "это не папка" : "папки нет";
        return false;
    }
    std::vector<fs::path> names;
    fs::directory_iterator entries(root, code);
    if (code) {
        error = "папка не читается: " + code.message();
        return false;
    }
    for (const fs::directory_entry& entry : entries) {
        std::string extension = Utf8OfPath(entry.path().extension());
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        if (extension == ".csv") names.push_back(entry.path());
    }
    std::sort(names.begin(), names.end());
    for (const fs::path& name : names) {
        // Only regular files: a FIFO or a device named .csv would wait for ever or never end.
        if (!fs::is_regular_file(name, code)) {
            reading.skipped.push_back({AddFile(reading, Utf8OfPath(name)), 0, "не обычный файл"});
            continue;
        }
        std::ifstream in(name, std::ios::binary);
        const int file = AddFile(reading, Utf8OfPath(name));
        if (!in.is_open()) {
            reading.skipped.push_back({file, 0, "файл не открывается"});
            continue;
        }
        if (!ReadJournalStream(in, file, reading, sink)) reading.skipped.push_back({file, 0, "файл не читается до конца"});
    }
    return true;
}
