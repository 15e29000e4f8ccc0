// Test files read from their bytes: markers, the skipped byte, the separators, the capacities
// of the buffers, the range of the question number, and files that end too early.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/question_records.h"
#include "quiz/question_file.h"

namespace {

// Feeds byte strings to ParseQuestion and compares every field of the Question it returns with the
// values written beside them. The main table pairs a file's bytes and the number asked for with
// one Expected, and ExpectQuestion does the comparing. Files of ordinary records come from
// Records, while the odd ones are spelled out so that each marker and separator can be seen. A
// last test checks where the question text begins and how the file names are formed.
struct Expected {
    // Counts the markers of the whole file, so a record cut short still adds one.
    int count;
    // The number after it is brought into the file's range: 12 of 10 gives 1, and 0 gives 10.
    int questionNumber;
    std::string questionText;
    std::array<std::string, kOptionCount> options;
    std::string rightAnswer;
    int rightOptionCount;
    int rightOption;  // the first option introduced by "["
    // True once the separator after the fifth option was read, false when the bytes end before it
    // or no marker is found.
    bool closed;
};

// EXPECT rather than ASSERT, so one failing case reports all the fields that differ.
void ExpectQuestion(const Question& q, const Expected& e) {
    EXPECT_EQ(q.count, e.count);
    EXPECT_EQ(q.questionNumber, e.questionNumber);
    EXPECT_EQ(q.questionText.View(), e.questionText);
    // The parsed options count from 1 and the expected array from 0, hence k - 1.
    for (std::size_t k = 1; k <= kOptionCount; ++k) EXPECT_EQ(q.answerOptions[k].View(), e.options[k - 1]) << k;
    EXPECT_EQ(q.rightAnswer.View(), e.rightAnswer);
    EXPECT_EQ(q.rightOptionCount, e.rightOptionCount);
    EXPECT_EQ(q.rightOption, e.rightOption);
    EXPECT_EQ(q.closed, e.closed);
}

TEST(QuestionFile, Records) {
    // Fifty characters over the capacity: the parser must drop the excess yet read on to the
    // separator, or the options after it would come out shifted.
    const std::string q250(250, 'q');
    const std::string o120(120, 'o');
    const struct {
        const char* what;
        std::string bytes;
        int number;
        Expected expected;
    } cases[] = {
        {"text before the first marker is ignored", "comment > [ <q\r\n<Q Q1>a>b[c>d>e>tail <Q Q2>1>2>3>4>5>", 2,
         {2, 2, "Q2", {"1", "2", "3", "4", "5"}, "", 0, 0, true}},
        {"<q is no marker", "<Q one>a>b>c>d[e><q two>x>x>x>x>x>", 1,
         {1, 1, "one", {"a", "b", "c", "d", "e"}, "e", 1, 5, true}},
        {"the skipped byte is the space; a line break after it starts the text", "<Q \r\nQ>a>b>c>d>e>", 1,
         {1, 1, "\r\nQ", {"a", "b", "c", "d", "e"}, "", 0, 0, true}},
        {"CR LF right after <Q: the CR is skipped, the text begins with LF", "<Q\r\nQ>a>b>c>d>e>", 1,
         {1, 1, "\nQ", {"a", "b", "c", "d", "e"}, "", 0, 0, true}},
        {"a question of 250 characters keeps 200", "<Q " + q250 + ">a>b>c>d>e>", 1,
         {1, 1, std::string(200, 'q'), {"a", "b", "c", "d", "e"}, "", 0, 0, true}},
        {"an option of 120 keeps 100, and so does the right answer", "<Q q>a[" + o120 + ">c>d>e>", 1,
         {1, 1, "q", {"a", std::string(100, 'o'), "c", "d", "e"}, std::string(100, 'o'), 1, 2, true}},
        {"options on separate lines keep their CR LF", "<Q q\r\n>a\r\n[b\r\n>c\r\n>d\r\n>e\r\n>", 1,
         {1, 1, "q\r\n", {"a\r\n", "b\r\n", "c\r\n", "d\r\n", "e\r\n"}, "b\r\n", 1, 2, true}},
        {"two [ options are joined", "<Q q>a[b>c[d>e>", 1, {1, 1, "q", {"a", "b", "c", "d", "e"}, "bd", 2, 2, true}},
        {"the closing separator may be [ and introduces nothing", "<Q q>a>b>c>d>e[tail", 1,
         {1, 1, "q", {"a", "b", "c", "d", "e"}, "", 0, 0, true}},
        {"question 12 of 10 is question 1", Records(10), 12, {10, 1, "q1", {"a1", "b1", "c1", "d1", "e1"}, "b1", 1, 2, true}},
        {"number 0 is the last question", Records(10), 0,
         {10, 10, "q10", {"a10", "b10", "c10", "d10", "e10"}, "b10", 1, 2, true}},
        {"question 7 of 10", Records(10), 7, {10, 7, "q7", {"a7", "b7", "c7", "d7", "e7"}, "b7", 1, 2, true}},
        {"no marker: count 0, question 1 not found", "just text>a>b>c>d>e>", 1, {0, 1, "", {}, "", 0, 0, false}},
        {"the last record cut short keeps what was read", Records(1) + "<Q last>a[b>c", 2,
         {2, 2, "last", {"a", "b", "c", "", ""}, "b", 1, 2, false}},
        {"a marker at the very end", "<Q q>a>b>c>d>e><Q", 2, {2, 2, "", {}, "", 0, 0, false}},
        // The counting pass does not look at the byte after "<" as a new "<".
        {"<<Q is no marker", "<<Q x<Q q>a>b>c>d>e>", 1, {1, 1, "q", {"a", "b", "c", "d", "e"}, "", 0, 0, true}},
    };
    for (const auto& c : cases) {
        // The checks fail inside ExpectQuestion, on the same lines for every case, so the trace
        // tells which case it was.
        SCOPED_TRACE(c.what);
        ExpectQuestion(ParseQuestion(c.bytes, c.number), c.expected);
    }
}

TEST(QuestionFile, TextOffsetAndFileNames) {
    const std::string bytes = "comment\n<Q q>a>b>c>d>e>";
    // The offset counts from the start of the file, past the marker and the skipped byte: here 11,
    // as find is case-sensitive and passes over the Q of the marker at 9.
    EXPECT_EQ(ParseQuestion(bytes, 1).textOffset, bytes.find('q'));
    EXPECT_EQ(TestFileName(1).View(), R"(geometry\test_1.VLM)");
    EXPECT_EQ(TestFileName(2).View(), R"(geometry\test_2.VLM)");
}

}  // namespace
