// The pieces the report's HTML page is made of, shared by its files: the escaping of every text
// from a journal or a test file, the shown form of a marked-up text, the charts and the tables.
#pragma once

#include <string>
#include <string_view>

#include "tools/journal/report_output.h"

// Text for an HTML element or attribute: the five signs of the markup as entities, control
// characters as spaces.
inline std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default:
            // Control characters have no business in a page; a journal line could hold one.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) out += ' ';
            else out += c;
        }
    }
    return out;
}

// A test file's text as the pupil sees it: raised and lowered runs as <sup> and <sub>.
inline std::string Shown(const ShownText& text) {
    std::string out;
    for (const ShownRun& run : text) {
        if (run.shift > 0) out += "<sup>" + Escape(run.utf8) + "</sup>";
        else if (run.shift < 0) out += "<sub>" + Escape(run.utf8) + "</sub>";
        else out += Escape(run.utf8);
    }
    return out;
}

inline std::string Mark(int mark) {
    return mark == 0 ? "—" : std::to_string(mark);
}

// Bars of the counts of the marks 5, 4, 3, 2, each with its count above it.
std::string MarksChart(const TestReport& test);
// One bar a ranked question, the most often wrong first: its share of wrong answers of 100 %.
std::string WrongChart(const ClassReport& report, int test);

// The tables of one test's section.
void AppendClasses(std::string& out, const TestReport& test);
void AppendPupils(std::string& out, const ClassReport& report, const TestReport& test);
void AppendGrid(std::string& out, const ClassReport& report, const TestReport& test, const TestQuestions& texts);
void AppendQuestions(std::string& out, const ClassReport& report, const TestQuestions& texts, int test);
void AppendHistory(std::string& out, const ClassReport& report, int test);
