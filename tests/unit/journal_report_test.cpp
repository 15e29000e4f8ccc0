// The teacher's report made from journal records: the last and the best mark and the attempts
// of each pupil, the class's marks, the questions' wrong shares and the wrong option chosen
// most, the filters; the test files' questions as a pupil sees them; where the page may go.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/cp1251_bytes.h"
#include "common/journal_lines.h"
#include "common/question_records.h"
#include "common/temp_folder.h"
#include "tools/journal/journal_report.h"
#include "tools/journal/question_texts.h"
#include "tools/journal/report_file.h"

namespace {

// Attempts go the way real ones do: written as journal lines, read by ReadJournalBytes, then
// handed to MakeReport. The fields given must therefore be ones the reader accepts.
ClassReport Report(const std::vector<Attempt>& attempts, const ReportFilter& filter = {}) {
    std::string bytes = JournalStart();
    for (const Attempt& a : attempts) bytes += a.Line();
    JournalReading reading;
    ReadJournalBytes(bytes, "pc1.csv", reading);
    // An attempt the reader refused would be missing from the report and upset the counts further
    // on; here the cause shows at once.
    EXPECT_TRUE(reading.skipped.empty());
    return MakeReport(reading, filter);
}

// The class is not compared, so with one name in two classes this gives the first of them; such a
// test indexes report.pupils instead. The pointer leads into the report and is good only while the
// report lives.
const PupilResult* Pupil(const ClassReport& report, const std::string& name, int test = 1) {
    for (const PupilResult& p : report.pupils)
        if (p.pupil == name && p.test == test) return &p;
    return nullptr;
}

// An attempt left early is given an empty mark, as the journal writes it. The class, the test and
// the questions stay at the defaults of Attempt.
Attempt Of(std::string pupil, std::string time, std::string mark, bool finished = true) {
    Attempt a;
    a.pupil = std::move(pupil);
    a.time = std::move(time);
    a.mark = std::move(mark);
    a.finished = finished;
    return a;
}

TEST(JournalReport, TheLastMarkIsTheLatestFinishedAttemptWhateverTheOrderAndTheOffset) {
    const ClassReport report = Report({
        Of("Аня", "2026-12-21T10:00:00+03:00", "3"),
        Of("Аня", "2026-12-21T09:30:00+02:00", "5"),  // 07:30 UTC, after 07:00 UTC though written first
        Of("Аня", "2026-12-21T08:00:00+00:00", "", false),  // later still, but left early
        Of("Аня", "2026-12-20T10:00:00+03:00", "4"),
        Of("Борис", "2026-12-21T10:00:00+03:00", "", false),
    });
    const PupilResult* anya = Pupil(report, "Аня");
    ASSERT_NE(anya, nullptr);
    // Attempts counts all four records, the unfinished one too, but only finished ones give a
    // mark: of 3, 5 and 4 the last by time is the 5.
    EXPECT_EQ(anya->attempts, 4);
    EXPECT_EQ(anya->unfinished, 1);
    EXPECT_EQ(anya->lastMark, 5);
    EXPECT_EQ(anya->lastTime, "2026-12-21T09:30:00+02:00");
    EXPECT_EQ(anya->bestMark, 5);
    const PupilResult* boris = Pupil(report, "Борис");
    ASSERT_NE(boris, nullptr);
    EXPECT_EQ(boris->attempts, 1);
    // 0 stands for no mark: the pupil is still listed, with the one attempt left early.
    EXPECT_EQ(boris->lastMark, 0);
    EXPECT_EQ(boris->bestMark, 0);
    // The span covers every record, finished or not: its end is Аня's unfinished attempt at 08:00
    // UTC. Compared as text, "10:00:00+03:00" of the same day would win, though it is 07:00 UTC.
    // Both times are kept as the journal wrote them.
    EXPECT_EQ(report.firstTime, "2026-12-20T10:00:00+03:00");
    EXPECT_EQ(report.lastTime, "2026-12-21T08:00:00+00:00");
}

TEST(JournalReport, TheClassMarksCountEachPupilOnceByTheLastMark) {
    const ClassReport report = Report({
        Of("Аня", "2026-12-21T10:00:00+03:00", "2"),
        Of("Аня", "2026-12-21T11:00:00+03:00", "5"),
        Of("Борис", "2026-12-21T10:00:00+03:00", "5"),
        Of("Вера", "2026-12-21T10:00:00+03:00", "3"),
        Of("Глеб", "2026-12-21T10:00:00+03:00", "", false),
    });
    ASSERT_NE(report.Test(1), nullptr);
    const TestReport& marks = *report.Test(1);
    // The array is indexed by the mark itself. Аня's earlier 2 is replaced by her 5, so two pupils
    // stand at 5 and none at 2; Глеб, who has no finished attempt, is counted only in
    // pupilsUnfinished.
    EXPECT_EQ(marks.pupilsByMark[5], 2);
    EXPECT_EQ(marks.pupilsByMark[4], 0);
    EXPECT_EQ(marks.pupilsByMark[3], 1);
    EXPECT_EQ(marks.pupilsByMark[2], 0);
    EXPECT_EQ(marks.pupilsUnfinished, 1);
    EXPECT_EQ(marks.title, "Многогранники");
}

TEST(JournalReport, PupilsAreTheirClassTheirNameAndTheTest) {
    // The three attempts share the name and the time and differ from the first only in class or in
    // test, besides the mark that tells them apart in the report.
    Attempt a = Of("Аня", "2026-12-21T10:00:00+03:00", "4");
    Attempt otherClass = a;
    otherClass.className = "10Б";
    otherClass.mark = "2";
    Attempt otherTest = a;
    otherTest.test = "2";
    otherTest.mark = "5";
    const ClassReport report = Report({a, otherClass, otherTest});
    // The order is by test before class: 10А and 10Б of test 1 come first, then test 2, although
    // its pupil is again in 10А.
    ASSERT_EQ(report.pupils.size(), 3u);
    EXPECT_EQ(report.pupils[0].className, "10А");
    EXPECT_EQ(report.pupils[0].lastMark, 4);
    EXPECT_EQ(report.pupils[1].className, "10Б");
    EXPECT_EQ(report.pupils[1].lastMark, 2);
    EXPECT_EQ(report.pupils[2].test, 2);
    EXPECT_EQ(report.pupils[2].lastMark, 5);
}

// Three lists parted by spaces, matched by place: the second answer and verdict belong to the
// second question. They must be equally long, or the reader skips the line. An answer of 0 with
// "-" means the question was left unanswered.
Attempt Answers(std::string questions, std::string answers, std::string verdicts) {
    Attempt a;
    a.questions = std::move(questions);
    a.answers = std::move(answers);
    a.verdicts = std::move(verdicts);
    return a;
}

TEST(JournalReport, QuestionsWrongSharesAndTheWrongOptionChosenMost) {
    // Question 7 (right option 2): answered wrong with 3, 3, 1, right once, unanswered once.
    // Question 4: answered wrong with 5 and with 1, a tie. Question 8: answered right.
    // Question 2: never answered, so last, after the one nobody got wrong.
    const ClassReport report = Report({
        Answers("7 4", "3 5", "- -"),
        Answers("7 4", "3 1", "- -"),
        Answers("4 7", "2 1", "+ -"),
        Answers("7 4", "2 2", "+ +"),
        Answers("7 2 8", "0 0 1", "- - +"),
    });
    // The order is by falling share of wrong answers: question 7 with 75 %, question 4 with 50 %,
    // question 8 with 0 %, then question 2, which has no share at all.
    ASSERT_EQ(report.questions.size(), 4u);
    const QuestionResult& first = report.questions[0];
    EXPECT_EQ(first.number, 7);
    // The answers to question 7 are 3, 3, 1, 2 and 0. The 0 counts as asked but neither as
    // answered nor as wrong, though its verdict is "-", so the share is 3 of 4 and not 4 of 5.
    EXPECT_EQ(first.asked, 5);
    EXPECT_EQ(first.answered, 4);
    EXPECT_EQ(first.wrong, 3);
    EXPECT_EQ(first.WrongPercent(), 75);
    EXPECT_EQ(first.commonWrongOption, 3);
    EXPECT_EQ(first.commonWrongCount, 2);
    const QuestionResult& second = report.questions[1];
    EXPECT_EQ(second.number, 4);
    EXPECT_EQ(second.wrong, 2);
    EXPECT_EQ(second.answered, 4);
    EXPECT_EQ(second.commonWrongOption, 1);  // the lower of the tie
    EXPECT_EQ(second.commonWrongCount, 1);
    // 2 of 3 is 67 %, 1 of 6 is 17 %: to the nearest whole.
    EXPECT_EQ((QuestionResult{.answered = 3, .wrong = 2}).WrongPercent(), 67);
    // Cutting off the fraction would give 16 here and 66 above.
    EXPECT_EQ((QuestionResult{.answered = 6, .wrong = 1}).WrongPercent(), 17);
    EXPECT_EQ(report.questions[2].number, 8);
    EXPECT_EQ(report.questions[2].wrong, 0);
    const QuestionResult& never = report.questions[3];
    EXPECT_EQ(never.number, 2);
    EXPECT_EQ(never.answered, 0);
    // 0 stands for no wrong option, as options are numbered from 1.
    EXPECT_EQ(never.commonWrongOption, 0);
}

// Both attempts ask a question numbered 1. Test 1 comes first even though its question has no
// wrong answers and that of test 2 has nothing else: the share orders questions only within a
// test.
TEST(JournalReport, TheTwoTestsQuestionsAreKeptApart) {
    Attempt second = Answers("1", "3", "-");
    second.test = "2";
    const ClassReport report = Report({Answers("1", "2", "+"), second});
    ASSERT_EQ(report.questions.size(), 2u);
    EXPECT_EQ(report.questions[0].test, 1);
    EXPECT_EQ(report.questions[0].wrong, 0);
    EXPECT_EQ(report.questions[1].test, 2);
    EXPECT_EQ(report.questions[1].wrong, 1);
}

TEST(JournalReport, FiltersByClassAndByTheRecordsLocalDate) {
    // One second before the first day wanted, by the clock of the record; the next attempt is half
    // an hour into that day. Going by UTC would put both on 30 November.
    Attempt early = Of("Аня", "2026-11-30T23:59:59+03:00", "2");
    Attempt midnight = Of("Аня", "2026-12-01T00:30:00+03:00", "4");  // 21:30 UTC the day before
    Attempt otherClass = Of("Борис", "2026-12-02T10:00:00+03:00", "5");
    otherClass.className = "10Б";
    Attempt noClass = Of("Вера", "2026-12-02T10:00:00+03:00", "3");
    noClass.className = "";
    const std::vector<Attempt> all{early, midnight, otherClass, noClass};

    // An empty bound leaves that side open, and the day given in since is itself included. Only
    // the attempt of 30 November drops out, so 3 of 4 are taken; recordsRead counts before the
    // filter.
    const ClassReport since = Report(all, {.byClass = false, .className = "", .since = "2026-12-01", .until = ""});
    EXPECT_EQ(since.recordsRead, 4);
    EXPECT_EQ(since.recordsTaken, 3);
    ASSERT_NE(Pupil(since, "Аня"), nullptr);
    // Of Аня's two attempts the one of 1 December is left.
    EXPECT_EQ(Pupil(since, "Аня")->attempts, 1);

    // Both of Аня's attempts are taken, whatever their dates. Вера, who has no class, is not
    // counted in with 10А.
    const ClassReport tenA = Report(all, {.byClass = true, .className = "10А", .since = "", .until = ""});
    EXPECT_EQ(tenA.recordsTaken, 2);
    EXPECT_EQ(Pupil(tenA, "Борис"), nullptr);

    // An empty class name is a filter of its own, for the pupils who gave no class. That is why
    // byClass is a separate flag: emptiness cannot also mean "every class".
    const ClassReport empty = Report(all, {.byClass = true, .className = "", .since = "", .until = ""});
    ASSERT_EQ(empty.pupils.size(), 1u);
    EXPECT_EQ(empty.pupils[0].pupil, "Вера");
}

TEST(QuestionTexts, MarkupIsShownAsThePupilSeesIt) {
    // A raised or lowered part of one character follows its sign bare, as in R^2; a longer one is
    // put in brackets, as in S_(осн), so that its end can be seen. A line break at the very start
    // is dropped.
    const struct {
        std::string markup;  // UTF-8, converted to Windows-1251 as the test file holds it
        std::string plain;
    } cases[] = {
        {"Объём куба с ребром a равен:", "Объём куба с ребром a равен:"},
        {"V = #P#R^2|h", "V = πR^2h"},  // "|" returns to the line
        {"S~осн|h", "S_(осн)h"},
        {"<Yжёлтый> угол #<#A", "жёлтый угол ∠A"},
        {"\r\nс новой строки", "с новой строки"},
    };
    for (const auto& c : cases) {
        const std::string plain = PlainText(ShownMarkup(W(c.markup)));
        EXPECT_EQ(plain, c.plain) << c.markup;
    }
}

TEST(QuestionTexts, EveryQuestionOfATestFileAndTheFileFoundRegardlessOfCase) {
    TempFolder data;
    // The capitals matter where the file system tells case apart: a search for one exact spelling
    // would miss the file there. The report file test below spells the same name the other way,
    // test_1.VLM.
    data.Write("geometry/TEST_1.vlm", Records(3));
    const TestQuestions test = ReadTestQuestions(data.Path().string(), 1);
    ASSERT_TRUE(test.error.empty()) << test.error;
    ASSERT_EQ(test.questions.size(), 3u);
    // Find takes the question's number, counted from 1, while options is indexed from 0:
    // options[1] is the second option. The numbers on either side of the range, 0 and 4, give a
    // null pointer.
    EXPECT_EQ(PlainText(test.Find(3)->question), "q3");
    EXPECT_EQ(PlainText(test.Find(3)->options[1]), "b3");
    EXPECT_EQ(test.Find(4), nullptr);
    EXPECT_EQ(test.Find(0), nullptr);

    // A test file that is absent is reported in the error with an empty list, so the caller checks
    // the error before it uses the questions.
    const TestQuestions missing = ReadTestQuestions(data.Path().string(), 2);
    EXPECT_EQ(missing.error, "файл не найден");
    EXPECT_TRUE(missing.questions.empty());
}

TEST(ReportFile, AReportIsNeverWrittenOverWhatTheReportReadsNorOverAnotherKindOfFile) {
    TempFolder folder;
    const std::filesystem::path journal = folder.Path() / "journal";
    const std::string journalFile = folder.Write("journal/pc1.csv", JournalStart()).string();
    const std::string testFile = folder.Write("data/geometry/test_1.VLM", Records(1)).string();
    // An earlier page may be replaced, and it is known by its content: the UTF-8 mark, blank space
    // before the doctype and capitals in it must not hide it.
    folder.Write("old.html", "\xEF\xBB\xBF\r\n  <!DOCTYPE HTML>\n<html></html>");
    // The length is given because the bytes end in a zero, at which a string made from the bare
    // literal would stop.
    folder.Write("old.xlsx", std::string("PK\x03\x04\x14\x00", 6) + "[Content_Types].xml");
    folder.Write("notes.txt", "notes");
    // The extension fits a workbook but the content does not; the refusal expected below shows
    // that the content decides.
    folder.Write("notes.xlsx", "notes");
    // A link to a file read is that file (where the system lets a test make a link).
    std::error_code noLink;
    // The overload with an error code does not throw where links are not permitted. The case then
    // falls back to the journal file itself and only repeats the first one.
    std::filesystem::create_symlink(journalFile, folder.Path() / "link.html", noLink);
    const std::string link = noLink ? journalFile : (folder.Path() / "link.html").string();
    // The test file is neither a .csv nor in the journal folder, so its place in this list is what
    // gets it refused as a file the report is made from.
    const std::vector<std::string> read{journalFile, testFile};
    // A .csv in the journal folder is refused even when it does not exist yet, since
    // ReadJournalFolder would take it for a journal next time. A workbook in that folder, or a
    // .csv name outside it, is allowed.
    const struct {
        std::string output;
        ReportKind kind;
        std::string refusal;  // a part of it; empty: allowed
    } cases[] = {
        {journalFile, ReportPage, "файл, из которого составляется отчёт"},
        {journalFile, ReportWorkbook, "файл, из которого составляется отчёт"},
        {link, ReportPage, "файл, из которого составляется отчёт"},
        {testFile, ReportWorkbook, "файл, из которого составляется отчёт"},
        {(journal / "pc9.csv").string(), ReportPage, "в папке журнала файлы .csv"},
        {(journal / "PC9.CSV").string(), ReportWorkbook, "в папке журнала файлы .csv"},
        {(folder.Path() / "notes.txt").string(), ReportPage, "это не страница HTML"},
        {(folder.Path() / "notes.xlsx").string(), ReportWorkbook, "это не книга Excel"},
        {(folder.Path() / "old.html").string(), ReportWorkbook, "это не книга Excel"},
        {(folder.Path() / "old.xlsx").string(), ReportPage, "это не страница HTML"},
        {journal.string(), ReportWorkbook, "это папка"},
        {(folder.Path() / "old.html").string(), ReportPage, ""},
        {(folder.Path() / "old.xlsx").string(), ReportWorkbook, ""},
        {(folder.Path() / "new.html").string(), ReportPage, ""},
        {(journal / "report.xlsx").string(), ReportWorkbook, ""},
        {(folder.Path() / "elsewhere.csv").string(), ReportPage, ""},
    };
    for (const auto& c : cases) {
        const std::string refusal = OutputRefusal(c.output, journal.string(), read, c.kind);
        // An allowed output needs the exact comparison: an empty text is found in any string, so
        // the search below would pass whatever the refusal said.
        if (c.refusal.empty())
            EXPECT_EQ(refusal, "") << c.output;
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.output << ": " << refusal;
    }
}

TEST(ReportFile, AFailedWriteLeavesNothingBehind) {
    TempFolder folder;
    ReportWriteFault fault;
    const std::string page = (folder.Path() / "report.html").string();
    ASSERT_TRUE(WriteReportFile(page, "<!DOCTYPE html>", fault)) << ReportWriteText(fault);
    // The second write goes over an existing page, and reading it back must give the new text
    // alone, with nothing of the old one before or after it.
    ASSERT_TRUE(WriteReportFile(page, "<!DOCTYPE html>\n<p>again</p>", fault)) << ReportWriteText(fault);
    std::ifstream in(page);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<!DOCTYPE html>\n<p>again</p>");
    // The parent folder does not exist and is not made for the report: the write fails at its
    // first stage, creating the file.
    EXPECT_FALSE(WriteReportFile((folder.Path() / "missing" / "report.html").string(), "x", fault));
    EXPECT_EQ(fault.stage, ReportWriteFault::NotCreated);
    // Only the beginning is compared; what follows the colon is left open.
    EXPECT_TRUE(ReportWriteText(fault).starts_with("не создаётся файл в папке отчёта: ")) << ReportWriteText(fault);
    int files = 0;
    // Counts whatever lies in the folder after two good writes and a failed one. The single entry
    // is the page, so the "missing" folder was not created either.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++files;
    EXPECT_EQ(files, 1);  // no temporary file left beside the page
}

}  // namespace
