// The class journal in a real spreadsheet program: LibreOffice Calc, headless, reads a journal
// written by the program's own append, saves it as .xlsx, and writes that back as CSV; every
// field, Cyrillic names, quotes and semicolons among them, comes back as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "common/csv_fields.h"
#include "common/temp_folder.h"
#include "e2e/harness.h"
#include "journal/journal_record.h"
#include "platform/journal_file.h"
#include "quiz/quiz_score.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

RunRecord Record(const std::string& pupil, const std::string& className, bool finished) {
    RunRecord r;
    r.time = {2026, 12, 21, 10, 5, 31, 180};
    r.machine = "КАБИНЕТ-12";
    r.className = className;
    r.pupil = pupil;
    r.test = 2;
    r.testTitle = "Тела вращения";
    r.finished = finished;
    std::vector<AskedQuestion> questions;
    for (std::uint32_t i = 1; i <= 10; ++i) {
        AskedQuestion q;
        q.fileNumber = 31 - i * 3;
        q.chosen = static_cast<std::uint8_t>(finished || i <= 4 ? i % 5 + 1 : 0);
        q.right = 2;
        q.correct = q.chosen == 2;
        questions.push_back(q);
    }
    ScoreIntoRecord(r, questions, MarkBounds{});
    r.seconds = 305;
    r.version = "1.0";
    return r;
}

// soffice --headless --convert-to, with a profile of the test's own; the file it made. The
// import reads ";", quotes and UTF-8; column 16 is read as text, since a spreadsheet takes the
// version "1.0" for the number 1 (a teacher opening the file sees "1" there).
std::filesystem::path Convert(const TempFolder& folder, const std::filesystem::path& input, const std::string& to,
                              const std::string& outName) {
    const std::filesystem::path out = folder.Path() / outName;
    std::filesystem::create_directories(out);
    std::vector<std::string> command = {"soffice", "-env:UserInstallation=file://" + (folder.Path() / "profile").string(),
                                        "--headless"};
    if (input.extension() == ".csv") command.push_back("--infilter=CSV:59,34,76,1,16/2");
    for (const std::string& argument : {std::string("--convert-to"), to, std::string("--outdir"), out.string(), input.string()})
        command.push_back(argument);
    const XServer::Result result = RunCommand(command);
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string extension = to.substr(0, to.find(':'));
    return out / (input.stem().string() + "." + extension);
}

TEST(SpreadsheetE2E, CalcReadsTheJournalAndGivesEveryFieldBack) {
    TempFolder folder;
    const std::vector<RunRecord> written = {
        Record("Иванова Мария", "10 «А»", true),
        Record("Пётр Ёлкин-Щукин", "11 \"Б\"; профиль", false),
        Record("O'Neil Ann", "", true),
    };
    for (const RunRecord& record : written)
        ASSERT_EQ(AppendJournal(folder.Path().string(), "journal.csv", JournalHeader(), JournalLine(record)),
                  JournalWritten);
    const std::filesystem::path xlsx = Convert(folder, folder.Path() / "journal.csv", "xlsx", "xlsx");
    ASSERT_TRUE(std::filesystem::is_regular_file(xlsx)) << "Calc made no .xlsx (is libreoffice-calc-nogui installed?)";
    EXPECT_EQ(Contents(xlsx).substr(0, 2), "PK") << "an Office Open XML file, a zip";
    const std::filesystem::path back =
        Convert(folder, xlsx, "csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true", "back");
    ASSERT_TRUE(std::filesystem::is_regular_file(back));

    const std::string original = Contents(folder.Path() / "journal.csv");
    const auto expected = CsvRecords(std::string_view(original).substr(kUtf8Mark.size()));
    std::string returned = Contents(back);
    if (returned.rfind(kUtf8Mark, 0) == 0) returned.erase(0, kUtf8Mark.size());
    const auto got = CsvRecords(returned);
    ASSERT_EQ(got.size(), written.size() + 1) << returned;
    for (std::size_t r = 0; r < got.size(); ++r)
        for (std::size_t f = 0; f < 16; ++f)
            EXPECT_EQ(got[r].at(f), expected[r].at(f)) << "record " << r << ", field " << f + 1;
    EXPECT_EQ(got[2][2], "11 \"Б\"; профиль");
    EXPECT_EQ(got[1][3], "Иванова Мария");
}

}  // namespace
