// Data-file names written for Windows, found on this system; and data files read whole, or
// named for why they cannot be.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <future>

#include "common/cp1251_bytes.h"
#include "common/temp_folder.h"
#include "platform/data_file.h"
#include "platform/data_path.h"
#include "state/fault_words.h"

namespace {

TEST(DataPath, BackslashesAndCase) {
    TempFolder folder;
    folder.Write("images/Tex01.BMP", "x");
    folder.Write("images/exact.bmp", "x");
    folder.Write("images/EXACT.bmp", "x");
    folder.Write("Geometry/mngr_telo_1.vlm", "x");
    folder.Write("images/az_AZ.png", "x");
    const WorkingDirectory inside(folder.Path());
    struct Case {
        const char* asked;
        const char* found;
    } cases[] = {
        {R"(images\Tex01.BMP)", "images/Tex01.BMP"},
        {R"(images\tex01.bmp)", "images/Tex01.BMP"},
        {R"(IMAGES\TEX01.bmp)", "images/Tex01.BMP"},
        {R"(images\exact.bmp)", "images/exact.bmp"},  // an exact name wins over a case match
        {R"(geometry\mngr_telo_1.vlm)", "Geometry/mngr_telo_1.vlm"},
        {R"(images\AZ_az.png)", "images/az_AZ.png"},  // the ends of the alphabet fold both ways
        {R"(images\missing.bmp)", "images/missing.bmp"},  // nothing matches: the name as asked
        {R"(nowhere\tex01.bmp)", "nowhere/tex01.bmp"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DataFilePath(c.asked), c.found) << c.asked;
}

// Only the Latin letters fold: their neighbours in the code table ("@" before A, "[" after Z,
// "`" before a, "{" after z, each 32 from the other) and the Cyrillic bytes stay as they are.
TEST(DataPath, CaseFoldsTheLatinLettersAndNothingElse) {
    const struct {
        std::string a, b;
        bool same;
    } rows[] = {
        {"A", "a", true},   {"Z", "z", true},   {"a", "A", true},   {"z", "Z", true},
        {"TEST_Z.VLM", "test_z.vlm", true},     {"AbZ", "aBz", true},
        {"@", "`", false},  {"[", "{", false},  {"`", "@", false},  {"{", "[", false},
        {"@", "@", true},   {"a", "b", false},  {"ab", "a", false}, {"", "", true},
        {W("Я"), W("я"), false},  // Windows-1251 capital and small ya: not folded
        {W("файл"), W("файл"), true},
    };
    for (const auto& row : rows) EXPECT_EQ(SameIgnoringCase(row.a, row.b), row.same) << row.a << " / " << row.b;
}

// What a page or test "file" can be, and what reading it gives: never a wait, never more than
// the bound.
TEST(DataFile, ReadsRegularFilesOnlyAndWithinItsBound) {
    TempFolder folder;
    folder.Write("page.vlm", "line 1\r\nline 2");
    folder.Write("empty.vlm", "");
    std::filesystem::create_directories(folder.Path() / "folder.vlm");
    ASSERT_EQ(mkfifo((folder.Path() / "fifo.vlm").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.Path() / "zero.vlm");
    std::filesystem::create_symlink("page.vlm", folder.Path() / "link.vlm");
    const std::filesystem::path large = folder.Write("large.vlm", "");
    std::filesystem::resize_file(large, kDataFileLimit + 1);
    const std::filesystem::path limit = folder.Write("limit.vlm", "");
    std::filesystem::resize_file(limit, kDataFileLimit);
    folder.Write("file/not_a_folder", "");
    const WorkingDirectory inside(folder.Path());
    const struct {
        const char* name;
        FileFault fault;
        std::size_t size;
    } rows[] = {
        {"page.vlm", FaultNone, 14},
        {"empty.vlm", FaultNone, 0},
        {"link.vlm", FaultNone, 14},
        {"limit.vlm", FaultNone, kDataFileLimit},
        {"missing.vlm", FaultNotFound, 0},
        {"page.vlm/inside", FaultPathNotFound, 0},
        {"folder.vlm", FaultFolder, 0},
        {"fifo.vlm", FaultNotRegular, 0},
        {"zero.vlm", FaultNotRegular, 0},
        {"large.vlm", FaultTooLarge, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A FIFO read the old way waits for a writer for ever: give each read a deadline.
        auto reading = std::async(std::launch::async, [&] { return ReadDataFileBytes(row.name); });
        ASSERT_EQ(reading.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        const DataFile file = reading.get();
        EXPECT_EQ(file.fault, row.fault);
        EXPECT_EQ(file.bytes.size(), row.size);
    }
}

TEST(DataFile, TheReportAndTheMessageNameTheFileAndTheCause) {
    const struct {
        FileFault fault;
        std::string report, message;
    } rows[] = {
        {FaultNotFound, "Runtime error 2: File not found: geometry\\rot_con_5.vlm",
         W("Не удаётся открыть файл geometry\\rot_con_5.vlm: файл не найден.")},
        {FaultPathNotFound, "Runtime error 3: Path not found: geometry\\rot_con_5.vlm",
         W("Не удаётся открыть файл geometry\\rot_con_5.vlm: нет такой папки.")},
        {FaultAccessDenied, "Runtime error 5: Access denied: geometry\\rot_con_5.vlm",
         W("Не удаётся открыть файл geometry\\rot_con_5.vlm: нет доступа.")},
        {FaultFolder, "Runtime error 5: Access denied (a folder): geometry\\rot_con_5.vlm",
         W("Не удаётся открыть файл geometry\\rot_con_5.vlm: это папка, а не файл.")},
        {FaultNotRegular, "Runtime error 5: Access denied (not a regular file): geometry\\rot_con_5.vlm",
         W("Не удаётся открыть файл geometry\\rot_con_5.vlm: это не обычный файл.")},
        {FaultTooLarge, "Runtime error 100: Disk read error (file too large): geometry\\rot_con_5.vlm",
         W("Не удаётся открыть файл geometry\\rot_con_5.vlm: файл слишком велик.")},
        {FaultReadError, "Runtime error 100: Disk read error: geometry\\rot_con_5.vlm",
         W("Не удаётся открыть файл geometry\\rot_con_5.vlm: ошибка чтения.")},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FileErrorReport(row.fault, R"(geometry\rot_con_5.vlm)"), row.report);
        EXPECT_EQ(FileFaultMessage(row.fault, R"(geometry\rot_con_5.vlm)"), row.message);
    }
    EXPECT_EQ(FaultOfError(ENOENT), FaultNotFound);
    EXPECT_EQ(FaultOfError(EACCES), FaultAccessDenied);
    EXPECT_EQ(FaultOfError(EISDIR), FaultFolder);
    EXPECT_EQ(FaultOfError(EIO), FaultReadError);
}

}  // namespace
