// Class journal fixtures written as the program writes its journal: UTF-8 with a byte-order
// mark, ";" between fields, CR LF, RFC 4180 quoting, a header line at the top.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_read.h"

inline std::string CsvField(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// One attempt; the counts, the percent and the mark follow from the answers and verdicts
// unless given. Without an id it is a line of the first version (sixteen columns, as the files
// written before the record's kind and id were); with one, of the second.
struct Attempt {
    std::string time = "2026-12-21T10:05:31+03:00";
    std::string machine = "pc1";
    std::string className = "10А";
    std::string pupil = "Иванов Иван";
    std::string test = "1";
    std::string title = "Многогранники";
    bool finished = true;
    std::string questions = "1 2 3";
    std::string answers = "2 2 1";
    std::string verdicts = "+ + -";
    std::string mark = "";  // empty: from the percent (finished), none (not finished)
    std::string seconds = "95";
    std::string id = "";    // "0123abcd-0123456789ab"; empty: a line of the first version
    std::string kind = "тест";

    std::string Line() const {
        int right = 0, wrong = 0, asked = 0;
        for (std::size_t i = 0; i < verdicts.size(); i += 2, ++asked) {
            const bool answered = i < answers.size() && answers[i] != '0';
            if (verdicts[i] == '+') ++right;
            else if (answered) ++wrong;
        }
        const int percent = asked == 0 ? 0 : (right * 100 + asked / 2) / asked;
        std::string shownMark = mark;
        if (shownMark.empty() && finished)
            shownMark = percent > 90 ? "5" : percent > 80 ? "4" : percent > 40 ? "3" : "2";
        std::vector<std::string> fields = {time, machine, className, pupil, test, title, finished ? "да" : "нет",
                                           questions, answers, verdicts, std::to_string(right), std::to_string(wrong),
                                           std::to_string(percent), shownMark, seconds, "1.0"};
        if (!id.empty()) {
            fields.push_back(kind);
            fields.push_back(id);
        }
        std::string line;
        for (const std::string& field : fields) line += (line.empty() ? "" : ";") + CsvField(field);
        return line + "\r\n";
    }
};

// The start of a new journal file: the byte-order mark and the header line.
inline std::string JournalStart() {
    std::string line = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < kJournalHeader.size(); ++i) line += (i == 0 ? "" : ";") + std::string(kJournalHeader[i]);
    return line + "\r\n";
}
