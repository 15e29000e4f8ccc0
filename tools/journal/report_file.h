// Where a report may be written: never over a file the report reads, never into the journal
// folder's .csv files, never over a file of another kind than the report's own (a page over a
// page, a workbook over a workbook). The writing itself: platform/report_write.h.
#pragma once

#include <string>
#include <vector>

#include "platform/report_write.h"

enum ReportKind { ReportPage, ReportWorkbook };

// Why the report must not be written to output, in Russian; empty when it may. filesRead are
// the files the report was made from (journal files and test files). Paths in UTF-8.
std::string OutputRefusal(const std::string& output, const std::string& journalFolder,
                          const std::vector<std::string>& filesRead, ReportKind kind);

// Why a report was not written, in Russian: «не создаётся файл в папке отчёта: Permission denied».
std::string ReportWriteText(const ReportWriteFault& fault);
