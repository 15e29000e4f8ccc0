// Where the HTML report may be written, and its writing: never over a file the report reads,
// never into the journal folder's .csv files, never over a file that is not an HTML page; the
// page is written beside its place and renamed onto it, so a failed write leaves what was there.
#pragma once

#include <string>
#include <vector>

// Why the report must not be written to output, in Russian; empty when it may. filesRead are
// the files the report was made from (journal files and test files).
std::string OutputRefusal(const std::string& output, const std::string& journalFolder,
                          const std::vector<std::string>& filesRead);

// Writes bytes to output through a new file in the same folder renamed onto it; false, with
// the reason, when it could not (and then output is as it was).
bool WriteReportFile(const std::string& output, const std::string& bytes, std::string& error);
