// Reading the class journal back in the tests, as a spreadsheet reads it: records split into
// fields by RFC 4180 (";" between fields, quotes around a field that holds one, quotes doubled).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fields of every record of a CSV text, CR LF or LF ends; a line break inside quotes
// belongs to its field.
inline std::vector<std::vector<std::string>> CsvRecords(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            fields.emplace_back();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r') ++i;
            records.push_back(fields);
            fields.assign(1, {});
        } else {
            fields.back() += c;
        }
    }
    if (fields.size() > 1 || !fields[0].empty()) records.push_back(fields);
    return records;
}
