// The report's sheets written as an Office Open XML workbook (.xlsx) with libxlsxwriter.
#pragma once

#include <string>
#include <vector>

#include "tools/journal/report_sheets.h"

// The bytes of the workbook of sheets; false, with the reason in Russian, when it could not be
// made. The library writes into a folder of its own made for it in the system's temporary
// folder, and the folder is removed; the caller writes the bytes where they belong.
bool WorkbookBytes(const std::vector<Sheet>& sheets, std::string& bytes, std::string& error);

