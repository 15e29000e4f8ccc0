// The report's sheets written as an Office Open XML workbook (.xlsx) with libxlsxwriter.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/journal/report_sheets.h"

// The bytes of the workbook of sheets; false, with the reason in Russian, when it could not be
// made. The library writes into a folder of its own made for it in the system's temporary
// folder, and the folder is removed; the caller writes the bytes where they belong. A sheet of
// more rows than a worksheet holds (Excel's 1,048,576, or rowsPerWorksheet if fewer) goes on in
// worksheets of its name and a number («Все записи 2»), each with the sheet's head again on top.
bool WorkbookBytes(const std::vector<Sheet>& sheets, std::string& bytes, std::string& error,
                   std::size_t rowsPerWorksheet = static_cast<std::size_t>(-1));

