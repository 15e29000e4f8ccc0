// The workbook written by libxlsxwriter. The library opens its file by a name in the system's
// narrow code page on Windows (a Cyrillic folder's name would not reach it whole), so it is
// given a folder of its own as the working directory and plain ASCII names in it: the
// workbook's and, for its own temporary files, ".". The folder is made and entered through
// std::filesystem, which takes any name on every system.
#include "tools/journal/report_xlsx.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "base/utf8_path.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWorkbookName = "report.xlsx";
constexpr int kFolderAttempts = 16;  // names tried for the library's folder before giving up
constexpr double kSecondsPerDay = 86400.0;  // a spreadsheet's time is a fraction of a day
constexpr std::size_t kLongestCellText = 32767;  // characters a cell holds, Excel's bound
constexpr std::size_t kWorksheetRows = LXW_ROW_MAX;  // rows a worksheet holds, Excel's bound

// A text cut to the characters a cell holds: a journal's field may be longer (nothing bounds
// it), and one such field would keep the whole workbook from being written.
std::string CellText(const std::string& text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++characters > kLongestCellText) return text.substr(0, i);
    }
    return text;
}

struct Colours {
    lxw_color_t fill, text;
};

// The page's colours, so that the workbook reads as the page does.
constexpr std::array<Colours, StyleNote + 1> kColours{{
    {LXW_COLOR_WHITE, 0x1A1A1A},  // StylePlain
    {LXW_COLOR_WHITE, 0x1A1A1A},  // StyleHeading
    {0xE8EDF4, 0x1A1A1A},         // StyleHeader
    {0xF4F4F4, 0x1A1A1A},         // StyleKey
    {0xD7ECD9, 0x1B5E20},         // StyleRight
    {0xF6D5D9, 0x8A1C2C},         // StyleWrong
    {LXW_COLOR_WHITE, 0x777777},  // StyleUnanswered
    {0xEEEEEE, 0x1A1A1A},         // StyleAbsent
    {LXW_COLOR_WHITE, 0x555555},  // StyleNote
}};

// A format a style, and the same with the time's number format for Seconds cells.
struct Formats {
    std::array<lxw_format*, StyleNote + 1> style{};
    lxw_format* seconds = nullptr;
};

Formats MakeFormats(lxw_workbook* workbook) {
    Formats formats;
    for (std::size_t s = 0; s < formats.style.size(); ++s) {
        lxw_format* f = workbook_add_format(workbook);
        if (kColours[s].fill != LXW_COLOR_WHITE) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, kColours[s].fill);
        }
        format_set_font_color(f, kColours[s].text);
        const auto style = static_cast<SheetStyle>(s);
        if (style == StyleHeading) {
            format_set_bold(f);
            format_set_font_size(f, 13);
        }
        if (style == StyleHeader) {
            format_set_bold(f);
            format_set_text_wrap(f);
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        }
        if (style == StyleWrong) format_set_bold(f);
        if (style == StyleRight || style == StyleWrong || style == StyleUnanswered || style == StyleAbsent ||
            style == StyleKey)
            format_set_align(f, LXW_ALIGN_CENTER);
        if (style == StyleNote) format_set_italic(f);
        formats.style[s] = f;
    }
    formats.seconds = workbook_add_format(workbook);
    format_set_num_format(formats.seconds, "[m]:ss");
    return formats;
}

lxw_error WriteCell(lxw_worksheet* worksheet, const Formats& formats, lxw_row_t row, lxw_col_t column,
                    const SheetCell& cell) {
    lxw_format* format = cell.style == StylePlain ? nullptr : formats.style[cell.style];
    switch (cell.kind) {
    case SheetCell::Empty: return format != nullptr ? worksheet_write_blank(worksheet, row, column, format) : LXW_NO_ERROR;
    case SheetCell::Text: return worksheet_write_string(worksheet, row, column, CellText(cell.text).c_str(), format);
    case SheetCell::Number: return worksheet_write_number(worksheet, row, column, static_cast<double>(cell.number), format);
    case SheetCell::Seconds:
        return worksheet_write_number(worksheet, row, column, static_cast<double>(cell.number) / kSecondsPerDay,
                                      formats.seconds);
    }
    return LXW_NO_ERROR;
}

lxw_worksheet* AddWorksheet(lxw_workbook* workbook, const Sheet& sheet, const std::string& name) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.c_str());
    if (worksheet == nullptr) return nullptr;
    for (std::size_t c = 0; c < sheet.columnWidths.size(); ++c)
        worksheet_set_column(worksheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), sheet.columnWidths[c],
                             nullptr);
    if (sheet.frozenRows > 0 || sheet.frozenColumns > 0)
        worksheet_freeze_panes(worksheet, static_cast<lxw_row_t>(sheet.frozenRows),
                               static_cast<lxw_col_t>(sheet.frozenColumns));
    return worksheet;
}

// A sheet's rows, in their order, as the library's constant memory takes them. Rows past a
// worksheet's last go on in another, «Все записи 2», its head (the frozen rows) again on top.
lxw_error WriteSheet(lxw_workbook* workbook, const Formats& formats, const Sheet& sheet, std::size_t rowsPerWorksheet) {
    lxw_worksheet* worksheet = AddWorksheet(workbook, sheet, sheet.name);
    if (worksheet == nullptr) return LXW_ERROR_SHEETNAME_ALREADY_USED;
    lxw_row_t row = 0;
    int part = 1;
    lxw_error error = LXW_NO_ERROR;
    const auto write = [&](const SheetRow& cells) {
        for (std::size_t c = 0; c < cells.size() && error == LXW_NO_ERROR; ++c)
            error = WriteCell(worksheet, formats, row, static_cast<lxw_col_t>(c), cells[c]);
        ++row;
    };
    EachRow(sheet, [&](const SheetRow& cells) {
        if (error != LXW_NO_ERROR) return;
        if (row == rowsPerWorksheet) {
            worksheet = AddWorksheet(workbook, sheet, sheet.name + " " + std::to_string(++part));
            if (worksheet == nullptr) {
                error = LXW_ERROR_SHEETNAME_ALREADY_USED;
                return;
            }
            row = 0;
            for (std::size_t r = 0; r < static_cast<std::size_t>(sheet.frozenRows) && r < sheet.rows.size(); ++r)
                write(sheet.rows[r]);
        }
        write(cells);
    });
    return error;
}

// A new, empty folder for the library in the system's temporary folder.
bool MakeFolder(fs::path& folder, std::string& error) {
    std::error_code code;
    const fs::path temporary = fs::temp_directory_path(code);
    if (code) {
        error = "нет временной папки: " + code.message();
        return false;
    }
    std::random_device device;
    for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
        folder = temporary / ("vellomir-workbook-" + std::to_string(device()));
        if (fs::create_directory(folder, code)) return true;
        if (code) break;
    }
    error = "не создаётся папка во временной папке " + Utf8OfPath(temporary) + (code ? ": " + code.message() : "");
    return false;
}

// The library's work in the folder made for it, the working directory for that time.
bool WriteInFolder(const std::vector<Sheet>& sheets, std::size_t rowsPerWorksheet, std::string& error) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to disk as they are written: a long journal stays small
    char here[] = ".";
    options.tmpdir = here;
    lxw_workbook* workbook = workbook_new_opt(kWorkbookName, &options);
    if (workbook == nullptr) {
        error = "библиотека не начала книгу";
        return false;
    }
    const Formats formats = MakeFormats(workbook);
    lxw_error written = LXW_NO_ERROR;
    for (const Sheet& sheet : sheets) {
        written = WriteSheet(workbook, formats, sheet, rowsPerWorksheet);
        if (written != LXW_NO_ERROR) break;
    }
    // Closed whatever happened: closing frees the workbook, and writes it when all went well.
    const lxw_error closed = workbook_close(workbook);
    const lxw_error failed = written != LXW_NO_ERROR ? written : closed;
    if (failed != LXW_NO_ERROR) {
        error = std::string("книга не записана: ") + lxw_strerror(failed);
        return false;
    }
    return true;
}

}  // namespace

bool WorkbookBytes(const std::vector<Sheet>& sheets, std::string& bytes, std::string& error,
                   std::size_t rowsPerWorksheet) {
    fs::path folder;
    if (!MakeFolder(folder, error)) return false;
    std::error_code code;
    const fs::path before = fs::current_path(code);
    bool ok = !code;
    if (ok) fs::current_path(folder, code);
    if (!ok || code) {
        error = "не открывается рабочая папка: " + code.message();
        fs::remove_all(folder, code);
        return false;
    }
    ok = WriteInFolder(sheets, std::min<std::size_t>(rowsPerWorksheet, kWorksheetRows), error);
    fs::current_path(before, code);
    if (code && ok) {
        ok = false;
        error = "не возвращается в свою папку " + Utf8OfPath(before) + ": " + code.message();
    }
    if (ok) {
        std::ifstream in(folder / kWorkbookName, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad() || bytes.empty()) {
            ok = false;
            error = "книга не прочитана из временной папки";
        }
    }
    fs::remove_all(folder, code);
    return ok;
}
