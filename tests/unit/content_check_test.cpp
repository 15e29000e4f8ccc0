// The content check on small data folders: a clean one passes, and each fault of a pupil's
// view is reported naming its file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "lessons/lesson_table.h"
#include "tools/content/content_check.h"
#include "tools/content/encode.h"
#include "tools/content/text_bytes.h"

namespace {

// Lines of a clean page, by kind. Line 3 of a theory page has exactly 85 drawn characters
// (with markup between them), line 11 of an exercise page exactly 30.
const std::string kHeading = "<YПризма>";
const std::string kFormula =
    "<GV = S~осн|·h>, d = a#S#3$, S = #P#R^2|, #<#ABC = 90°, AB #%# BC, a #-# b &lt; c &le; d, #a# &gt; 0";
// 80 letters plus a, 2, b, 1 and c make 85 drawn characters; <G, >, ^, ~ and the two bars are
// markup and take no room.
const std::string k85 = "<G" + std::string(80, 'x') + ">a^2|b~1|c";
// "Ответ: " is 7 characters with its space, and 7 + 23 = 30.
const std::string k30 = "Ответ: " + std::string(23, '1');
const std::string kTheoryPicture = R"(images\pages\p.png)";
// An exercise's picture line carries the expected answer before the bar and the picture after it;
// a theory line is the picture alone.
const std::string kExercisePicture = R"(2,5 см|images\Pages\P.png)";  // found without regard to case

std::map<int, std::string> TheoryLines() {
    return {{1, kHeading}, {2, kFormula}, {3, k85}, {4, "      <GS~полн| = 6a^2|>"}, {14, kTheoryPicture}};
}
// Exercise `number` (1..5) of its lesson: the title says which, and the task ends with the
// form of the answer.
std::map<int, std::string> ExerciseLines(int number = 1) {
    // The default number 1 suits the pages that the fault cases replace, as both are the first
    // exercise of their lesson. On another page the title would itself be a fault.
    return {{1, "<YЗадача " + std::to_string(number) + ". Призма>"},
            {2, "Найдите число рёбер…"},
            {3, "<CОтвет: целое число.>"},
            {11, k30},
            {14, kExercisePicture}};
}

// An exercise with its worked solution on lines 15..27: line 15 has 85 drawn characters,
// line 25 (shown as line 11, beside the answer field) 30. Its answer is spelt with «ё», which
// the answer check takes for «е».
std::map<int, std::string> SolvedExerciseLines(int number = 1) {
    std::map<int, std::string> lines = ExerciseLines(number);
    lines[14] = R"(четырёхгранник|images\pages\p.png)";
    lines[15] = k85;
    lines[16] = "      <GS = 6a^2|>";
    lines[25] = k30;
    lines[27] = "<CОтвет: 24.>";
    return lines;
}

// A page source of 14 lines (or lineCount), from the lines given.
std::string PageSource(const std::map<int, std::string>& lines, int lineCount = 14) {
    std::string source;
    for (int i = 1; i <= lineCount; ++i) {
        const auto line = lines.find(i);
        source += (line == lines.end() ? std::string() : line->second) + "\n";
    }
    return source;
}

// The default options read as 4, 6, 8, 12 and 10. The sign [ stands in place of > before the right
// one, here 6, the number of faces of a cube. A test that passes its own options must keep five of
// them and one [ unless that is the fault it wants.
std::string Record(const std::string& question, const std::string& options = ">4[6>8>12>10>") {
    return "<Q " + question + options + "\n";
}

std::string TestSource(int count, std::map<int, std::string> records = {}) {
    std::string source = "Тест: многогранники (эта строка не читается)\n";
    for (int i = 1; i <= count; ++i) {
        const auto record = records.find(i);
        source += record != records.end() ? record->second : Record("Число граней куба " + std::to_string(i) + ":");
    }
    return source;
}

// The file names of a data folder written by the tests, relative to it.
std::string PageName(std::string_view base, int page) {
    // Drops the nine characters of "geometry\" from the program's name for the page and puts the
    // folder back with a forward slash, as the file system here needs.
    return "geometry/" + std::string(base.substr(9)) + "_" + std::to_string(page) + ".vlm";
}

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// UTF-16 little-endian of a UTF-8 text, with or without its byte-order mark, as an editor saves it.
std::string Utf16(const std::string& utf8, bool mark) {
    std::string out = mark ? "\xFF\xFE" : "";
    // Decodes one character per turn, its length told by the first byte. Sequences of four bytes
    // are not handled, so the text must stay within U+FFFF; that also lets each character fit a
    // single UTF-16 unit.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c = b;
        std::size_t length = 1;
        // The three-byte test comes first because such lead bytes also pass the test for 0xC0. For
        // "…", the bytes E2 80 A6 give 2 << 12 | 0 << 6 | 0x26 = 0x2026.
        if (b >= 0xE0) {
            c = (b & 0x0F) << 12 | (utf8[i + 1] & 0x3F) << 6 | (utf8[i + 2] & 0x3F);
            length = 3;
        } else if (b >= 0xC0) {
            // For "П", the bytes D0 9F give 0x10 << 6 | 0x1F = 0x41F, which is then written low
            // byte first as 1F 04.
            c = (b & 0x1F) << 6 | (utf8[i + 1] & 0x3F);
            length = 2;
        }
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
        i += length;
    }
    return out;
}

// The bytes with their "ZZ" made two NUL bytes.
std::string WithNuls(std::string bytes) {
    return bytes.replace(bytes.find("ZZ"), 2, std::string(2, '\0'));
}

std::string Windows1251(const std::string& utf8) {
    const EncodedText text = EncodeSource(utf8);
    // A character that cannot be converted would leave the case testing other bytes than it shows,
    // so it fails here with the source text. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    EXPECT_TRUE(text.problems.empty()) << utf8;
    return text.bytes;
}

void WriteCleanData(const TempFolder& folder) {
    folder.WritePicture("images/pages/p.png", 2, 1, 3, {10, 20, 30, 40, 50, 60});
    for (const LessonInfo& lesson : kLessons)
        for (int page = 1; page <= lesson.pageCount; ++page)
            folder.Write(PageName(lesson.fileBase, page),
                         Windows1251(PageSource(IsExercisePageNumber(page, lesson.pageCount)
                                                    ? ExerciseLines(page - (lesson.pageCount - kExercisePagesPerLesson))
                                                    : TheoryLines())));
    folder.Write("geometry/mngr_telo_3.vlm", Windows1251(PageSource(SolvedExerciseLines(), 27)));
    folder.Write("geometry/test_1.VLM", Windows1251(TestSource(10)));
    folder.Write("geometry/test_2.VLM", Windows1251(TestSource(10)));
}

std::vector<std::string> CheckFolder(const TempFolder& folder, ContentReport* full = nullptr) {
    // CheckContent takes no path and looks in the current folder, so the process has to stand in
    // this one while it runs. The object needs a name: an unnamed temporary would be destroyed at
    // the end of its own statement, before the check.
    const WorkingDirectory inside(folder.Path());
    const ContentReport report = CheckContent();
    // Copies out the whole report for a caller that wants the counts as well as the fault lines.
    if (full) *full = report;
    std::vector<std::string> lines;
    for (const ContentFault& fault : report.faults) lines.push_back(FaultLine(fault));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(ContentCheck, CleanDataPasses) {
    TempFolder folder;
    WriteCleanData(folder);
    ContentReport report;
    EXPECT_EQ(CheckFolder(folder, &report), std::vector<std::string>{});
    EXPECT_EQ(report.pagesRead, 70);
    EXPECT_EQ(report.testsRead, 2);
}

// Takes the map by value, so the change stays in the returned copy and calls can be nested to
// alter several lines. A line already present is replaced, and a new one is added.
template <typename Lines>
std::map<int, std::string> With(Lines lines, int line, const std::string& text) {
    lines[line] = text;
    return lines;
}

// The last two members have defaults, so most rows stop after the message. A row that needs raw
// must also spell out faults before it, as in "1, true".
struct FaultCase {
    const char* what;
    std::string file;                  // relative to the data folder
    std::optional<std::string> source;  // UTF-8 source; nothing removes the file
    std::string where;                 // "FILE:LINE: " or "FILE: " the fault begins with
    std::string says;                  // a part of its message
    int faults = 1;                    // faults reported in all
    bool raw = false;                  // source written as it is, not converted
};

TEST(ContentCheck, EachFaultNamesItsFileAndLine) {
    const std::string telo1 = "geometry/mngr_telo_1.vlm";  // theory
    const std::string telo3 = "geometry/mngr_telo_3.vlm";  // exercise
    const std::string try2 = "geometry/mngr_try_2.vlm";    // the first exercise of a 6-page lesson
    const std::string test1 = "geometry/test_1.VLM";
    const std::string test2 = "geometry/test_2.VLM";
    const FaultCase cases[] = {
        // files and pictures
        {"missing page", "geometry/mngr_angl_9.vlm", std::nullopt, "geometry/mngr_angl_9.vlm: ", "не найден"},
        {"missing test", test2, std::nullopt, test2 + ": ", "не найден"},
        {"missing picture", telo1, PageSource(With(TheoryLines(), 14, R"(images\pages\nope.png)")), telo1 + ":14: ",
         "nope.png не найден"},
        {"undecodable picture", "images/pages/p.png", "not a picture", telo1 + ":14: ", "не читается", 70, true},
        {"picture in another format", "images/pages/p.png", "\xFF\xD8\xFF\xE0JFIF", telo1 + ":14: ",
         "рисунок в формате JPEG: сохраните его как PNG", 70, true},
        {"empty picture name", telo3, PageSource(With(ExerciseLines(), 14, "12|")), telo3 + ":14: ", "нет имени рисунка"},
        {"theory picture line with |", telo1, PageSource(With(TheoryLines(), 14, kExercisePicture)), telo1 + ":14: ",
         "«|»"},
        {"exercise picture line without |", try2, PageSource(With(ExerciseLines(), 14, kTheoryPicture)), try2 + ":14: ",
         "«ответ|рисунок»"},
        {"15 lines", telo1, PageSource(TheoryLines(), 15), telo1 + ":15: ", "только 14"},
        {"15 lines of an exercise are its solution, 28 one too many", telo3, PageSource(SolvedExerciseLines(), 28),
         telo3 + ":28: ", "только 27"},
        {"a solution line past the panel", telo3, PageSource(With(SolvedExerciseLines(), 15, k85 + "f"), 27),
         telo3 + ":15: ", "край панели"},
        {"a solution line under the answer field", telo3, PageSource(With(SolvedExerciseLines(), 26, k30 + "1"), 27),
         telo3 + ":26: ", "текст разбора под полем ответа"},
        {"line 24 of a solution may be long", telo3, PageSource(With(SolvedExerciseLines(), 24, k85 + "f"), 27),
         telo3 + ":24: ", "край панели"},
        {"markup in a solution line", telo3, PageSource(With(SolvedExerciseLines(), 20, "Чему равно a?"), 27),
         telo3 + ":20: ", "«?»"},
        {"a formula line of a solution", telo3, PageSource(With(SolvedExerciseLines(), 16, "   <GS = 6a^2|>"), 27),
         telo3 + ":16: ", "с 6"},
        {"three dots in a solution", telo3, PageSource(With(SolvedExerciseLines(), 18, "и так далее..."), 27),
         telo3 + ":18: ", "«…»"},
        {"1 line", telo1, PageSource(TheoryLines(), 1), telo1 + ":14: ", "в файле 1 строка,"},
        {"3 lines", telo1, PageSource(TheoryLines(), 3), telo1 + ":14: ", "в файле 3 строки,"},
        {"21 lines", telo1, PageSource(TheoryLines(), 21), telo1 + ":15: ", "в файле 21 строка:"},
        {"a page that is a folder", "geometry/mngr_angl_7.vlm/inside", "", "geometry/mngr_angl_7.vlm: ",
         "не читается: это папка, а не файл"},
        {"a control byte in a picture's name is written as its code", telo1,
         PageSource(With(TheoryLines(), 14, "images\\pages\\a\x1B[2Jb.png")), telo1 + ":14: ", "a\\x1B[2Jb.png"},
        {"12 lines: the answer written on line 12", telo3,
         PageSource(With(With(ExerciseLines(), 14, ""), 12, "12|images\\pages\\p.png"), 12), telo3 + ":14: ",
         "в файле 12 строк"},
        {"line over 255 bytes, drawn short", telo1, PageSource(With(TheoryLines(), 6, "<Y>" + std::string(297, '^'))),
         telo1 + ":6: ", "255"},
        // width
        {"86 drawn characters", telo1, PageSource(With(TheoryLines(), 5, k85 + "f")), telo1 + ":5: ", "край панели"},
        {"31 characters beside the answer field", telo3, PageSource(With(ExerciseLines(), 13, k30 + "1")),
         telo3 + ":13: ", "под полем ответа"},
        {"line 10 of an exercise may be long", telo3, PageSource(With(ExerciseLines(), 10, k85 + "f")),
         telo3 + ":10: ", "край панели"},
        // markup
        {"question mark", telo1, PageSource(With(TheoryLines(), 4, "Чему равен объём?")), telo1 + ":4: ", "«?»"},
        {"colour left on", telo1, PageSource(With(TheoryLines(), 7, "<GV = a^3|")), telo1 + ":7: ", "«>»"},
        {"< with no colour letter, and the way to write the sign", telo1, PageSource(With(TheoryLines(), 8, "если a < b")),
         telo1 + ":8: ", "буквы цвета B, C, G, R или Y: он не выводится и скрывает следующий знак (знак «<» пишется «&lt;»)"},
        {"> that closes no colour", telo1, PageSource(With(TheoryLines(), 8, "<GV> = a^3|, a > 0")), telo1 + ":8: ",
         "«>» не закрывает цвета и не выводится (знак «>» пишется «&gt;»)"},
        {"$ with no root", telo1, PageSource(With(TheoryLines(), 9, "цена 5$")), telo1 + ":9: ", "«$»"},
        {"tab", telo1, PageSource(With(TheoryLines(), 2, "a\tb")), telo1 + ":2: ", "кодом 9"},
        // the house style
        {"title line not yellow", telo1, PageSource(With(TheoryLines(), 1, "Призма")), telo1 + ":1: ", "заголовок"},
        {"title line with a second colour", telo1, PageSource(With(TheoryLines(), 1, "<YПризма> и <Gкуб>")),
         telo1 + ":1: ", "заголовок"},
        {"exercise numbered as another", telo3, PageSource(With(ExerciseLines(), 1, "<YЗадача 2. Призма>")),
         telo3 + ":1: ", "«Задача 1. Тема»"},
        {"exercise titled the other way", try2, PageSource(With(ExerciseLines(), 1, "<YУпражнение 1>")),
         try2 + ":1: ", "«Задача 1. Тема»"},
        {"theory titled as an exercise", telo1, PageSource(With(TheoryLines(), 1, "<YЗадача 1. Призма>")),
         telo1 + ":1: ", "страница теории"},
        {"no answer instruction", telo3, PageSource(With(ExerciseLines(), 3, "Ответ — целое число.")), telo3 + ": ",
         "«<CОтвет: …>»"},
        {"three dots", telo1, PageSource(With(TheoryLines(), 5, "точка B — ... точка")), telo1 + ":5: ", "«…»"},
        {"hyphen for a minus", telo1, PageSource(With(TheoryLines(), 5, "В - Р + Г = 2")), telo1 + ":5: ", "«#-#»"},
        {"formula line indented by 4", telo1, PageSource(With(TheoryLines(), 4, "    <GV = abc>")), telo1 + ":4: ",
         "с 6"},
        {"formula line with a full stop", telo1, PageSource(With(TheoryLines(), 4, "      <GV = abc.>")),
         telo1 + ":4: ", "без точки"},
        {"text after a formula", telo1, PageSource(With(TheoryLines(), 4, "      <GV = abc>, где")), telo1 + ":4: ",
         "кончается не на «>»"},
        {"three dots in a test", test1, TestSource(10, {{3, Record("Точка B — ... точка:")}}), test1 + ":4: ",
         "вопрос: многоточие"},
        // expected answers
        {"empty answer", telo3, PageSource(With(ExerciseLines(), 14, R"(|images\pages\p.png)")), telo3 + ":14: ",
         "пуст"},
        {"capital letter", telo3, PageSource(With(ExerciseLines(), 14, R"(Куб|images\pages\p.png)")), telo3 + ":14: ",
         "заглавная буква «К»"},
        {"capital Ё", telo3, PageSource(With(ExerciseLines(), 14, R"(Ёж|images\pages\p.png)")), telo3 + ":14: ",
         "заглавная"},
        {"47 characters, more than the field takes", telo3,
         PageSource(With(ExerciseLines(), 14, std::string(47, '7') + R"(|images\pages\p.png)")), telo3 + ":14: ",
         "не помещается в поле ответа: оно берёт 46"},
        // alternatives: each is checked as an answer; the picture follows the last "|"
        {"a capital in the second alternative", telo3,
         PageSource(With(ExerciseLines(), 14, R"(куб|Гексаэдр|images\pages\p.png)")), telo3 + ":14: ",
         "ответ 2: в ответе заглавная буква «Г»"},
        {"an empty alternative", telo3, PageSource(With(ExerciseLines(), 14, R"(куб||images\pages\p.png)")),
         telo3 + ":14: ", "ответ 2: ожидаемый ответ пуст"},
        {"alternatives without a picture", telo3, PageSource(With(ExerciseLines(), 14, "тетраэдр|четырехгранник")),
         telo3 + ":14: ", "после последнего «|» стоит «четырехгранник»"},
        {"61 characters", telo3, PageSource(With(ExerciseLines(), 14, std::string(61, '7') + R"(|images\pages\p.png)")),
         telo3 + ":14: ", "60"},
        {"a Latin letter, which the field's Russian layout cannot type", telo3,
         PageSource(With(ExerciseLines(), 14, R"(x = 2|images\pages\p.png)")), telo3 + ":14: ", "знак «x»"},
        {"a sign no key of the Russian layout gives", telo3,
         PageSource(With(ExerciseLines(), 14, R"(2[3]|images\pages\p.png)")), telo3 + ":14: ", "знак «[»"},
        {"a space before the bar", telo3, PageSource(With(ExerciseLines(), 14, R"(12 |images\pages\p.png)")),
         telo3 + ":14: ", "кончается пробелом"},
        // files saved by an editor in UTF-8 or UTF-16, or with a byte-order mark
        {"page in UTF-8", telo1, PageSource(TheoryLines()), telo1 + ":1: ", "UTF-8", 1, true},
        {"page in UTF-8 with its mark", telo1, "\xEF\xBB\xBF" + PageSource(TheoryLines()), telo1 + ":1: ",
         "кодировке UTF-8", 1, true},
        {"page in Windows-1251 behind a UTF-8 mark", telo1, "\xEF\xBB\xBF" + Windows1251(PageSource(TheoryLines())),
         telo1 + ":1: ", "«п»ї»", 1, true},
        {"page in UTF-16", telo1, Utf16(PageSource(TheoryLines()), true), telo1 + ":1: ", "UTF-16", 1, true},
        {"test in UTF-16 without a mark", test1, Utf16(TestSource(10), false), test1 + ":1: ", "UTF-16", 1, true},
        {"test in UTF-8", test1, TestSource(10), test1 + ":1: ", "UTF-8", 1, true},
        // A Windows-1251 file with a stray NUL or two is no UTF-16 one: the NULs are named where
        // they are and the rest is checked (here a question mark two lines on).
        {"two NUL bytes in a Windows-1251 page", telo1,
         WithNuls(Windows1251(PageSource(With(With(TheoryLines(), 6, "Чему равен объём?"), 4, "Куб ZZ и призма")))),
         telo1 + ":4: ", "кодом 0", 2, true},
        {"a NUL byte in a Windows-1251 test", test1,
         WithNuls(Windows1251(TestSource(10, {{2, Record("Сколько граней ZZ у куба?")}}))), test1 + ":3: ",
         "кодом 0", 2, true},
        {"a page cut short by Ctrl-Z", telo1, PageSource(With(TheoryLines(), 8, "Объём\x1A куба")), telo1 + ":8: ",
         "кодом 26", 2},
        // tests: records on lines 2..11
        {"nine questions", test1, TestSource(9), test1 + ": ", "вопросов в файле 9"},
        {"no right option", test1, TestSource(10, {{3, Record("Q:", ">4>6>8>12>10>")}}), test1 + ":4: ",
         "нет правильного"},
        {"two right options", test1, TestSource(10, {{3, Record("Q:", ">4[6>8[12>10>")}}), test1 + ":4: ",
         "правильных вариантов 2"},
        {"record not closed", test2, TestSource(9) + "<Q Q:>4[6>8", test2 + ":11: ", "не закрыта"},
        {"question of 200", test1, TestSource(10, {{5, Record(Repeated("qqqq ", 40))}}), test1 + ":6: ",
         "вопрос из 200"},
        {"90 characters without a space to break at", test1, TestSource(10, {{5, Record(std::string(90, 'q'))}}),
         test1 + ":6: ", "пропадёт 10"},
        // "a > b": the question ends at the sign and the options move up by one.
        {"a separator inside a question", test1, TestSource(10, {{3, Record("Если a > b, то:")}}), test1 + ":4: ",
         "«10>»"},
        {"option of 100, drawn short", test1,
         TestSource(10, {{5, Record("Q:", ">1[a" + Repeated("^|", 49) + "b>3>4>5>")}}), test1 + ":6: ",
         "вариант 2 из 100"},
        // The pair also counts as a marker: an eleventh question begins inside the tenth (a
        // pool of eleven is no fault of its own).
        {"<Q in a question", test1, TestSource(10, {{10, Record("Знак <Q:")}}), test1 + ":11: ", "«<Q»", 3},
        {"equal options", test1, TestSource(10, {{2, Record("Q:", ">4[6>8>4>10>")}}), test1 + ":3: ",
         "вариант 4 совпадает с вариантом 1"},
        {"option past the screen", test1, TestSource(10, {{2, Record("Q:", ">4[" + std::string(85, 'w') + ">8>12>10>")}}),
         test1 + ":3: ", "вариант 2 выходит за край"},
        {"question mark in a test", test1, TestSource(10, {{2, Record("Сколько граней у куба?")}}), test1 + ":3: ",
         "вопрос: знак «?»"},
        {"colour left on in an option", test1, TestSource(10, {{2, Record("Q:", ">4[<G6>8>12>10>")}}), test1 + ":3: ",
         "вариант 2: цвет"},
        {"a control byte after a record is written as its code", test1,
         TestSource(10, {{2, Record("Q:", ">4[6>8>12>10>\x1B]0;x")}}), test1 + ":3: ", "«\\x1B]0;x»"},
        {"no space after <Q", test1, TestSource(10, {{2, "<QСколько:>4[6>8>12>10>\n"}}), test1 + ":3: ", "«С»"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteCleanData(folder);
        // A file ".../inside" makes its folder of the page's name, in place of the page.
        if (std::filesystem::path(c.file).filename() == "inside")
            std::filesystem::remove(folder.Path() / std::filesystem::path(c.file).parent_path());
        if (!c.source)
            std::filesystem::remove(folder.Path() / c.file);
        else
            folder.Write(c.file, c.raw ? *c.source : Windows1251(*c.source));
        const std::vector<std::string> faults = CheckFolder(folder);
        EXPECT_EQ(static_cast<int>(faults.size()), c.faults) << Joined(faults);
        ASSERT_FALSE(faults.empty());
        bool found = false;
        for (const std::string& fault : faults)
            found = found || (fault.starts_with(c.where) && fault.find(c.says) != std::string::npos);
        EXPECT_TRUE(found) << "expected " << c.where << "... " << c.says << "\n" << Joined(faults);
        for (const std::string& fault : faults)
            for (char b : fault)
                EXPECT_FALSE(static_cast<unsigned char>(b) < 0x20 || b == 0x7F) << "a raw control byte in " << fault;
    }
}

// The separator look-ups the check of a data folder makes whose first test file is `test`,
// which holds faults or not.
std::size_t LookupsToCheck(const std::string& test, bool faulty) {
    TempFolder folder;
    WriteCleanData(folder);
    folder.Write("geometry/test_1.VLM", test);
    ContentReport report;
    const std::vector<std::string> faults = CheckFolder(folder, &report);
    if (faulty)
        EXPECT_FALSE(faults.empty());
    else
        EXPECT_EQ(faults.size(), 0u) << Joined(faults) << "a pool of many questions is a test all the same";
    return report.separatorLookups;
}

// The check reads every question of a test once, however its separators lie: four times the
// file takes about four times the separator look-ups, not sixteen (a record without its six
// separators reaches to the end of the file, and was read to there once for every question:
// 256 K markers took 76 s). Counted rather than timed, so that the slip shows on any machine.
TEST(ContentCheck, ALargeTestFileIsCheckedInLinearTime) {
    const struct {
        const char* what;
        std::function<std::string(int)> test;
        int size;  // of the smaller file, in its units
        bool faulty;
    } rows[] = {
        {"questions", [](int n) { return Windows1251(TestSource(n)); }, 2000, false},
        {"markers and nothing else", [](int n) { return Repeated("<Q ", n); }, 1638, true},
        {"questions without a separator", [](int n) { return Repeated(Windows1251("<Q Число граней куба\n"), n); },
         2000, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::size_t once = LookupsToCheck(row.test(row.size), row.faulty);
        const std::size_t fourTimes = LookupsToCheck(row.test(4 * row.size), row.faulty);
        EXPECT_GE(once, static_cast<std::size_t>(row.size)) << "every question's separators looked up";
        EXPECT_LT(fourTimes, 5 * once) << once << " look-ups for " << row.size << ", " << fourTimes << " for four times as many";
    }
}

// A pool of more questions than a run asks is no fault; the summary says how many each test
// holds and how the settings draw them. The settings file's bad lines are faults of their own,
// and its questions count is what the tests are held to.
TEST(ContentCheck, PoolsAndTheSettingsFile) {
    TempFolder folder;
    WriteCleanData(folder);
    folder.Write("geometry/test_1.VLM", Windows1251(TestSource(30)));
    ContentReport report;
    EXPECT_EQ(CheckFolder(folder, &report), std::vector<std::string>{});
    EXPECT_EQ(report.testQuestions, (std::vector<int>{30, 10}));
    EXPECT_TRUE(report.settingsFiles.empty());
    EXPECT_EQ(TestsSummary(report),
              "Тест 1: 30 вопросов, тест 2: 10 вопросов; тест задаёт 10, случайные из файла, варианты вперемешку; "
              "оценка 5 — от 91 %, 4 — от 80 %, 3 — от 41 %.");

#ifdef _WIN32
    GTEST_SKIP() << "on Windows the settings file is the one beside the program, not the data folder's";
#endif
    folder.Write("settings.ini", "[test]\nquestions = 12\norder = any\nshuffle_options = no\n[journal]\nfolder = j\n");
    const std::vector<std::string> faults = CheckFolder(folder, &report);
    const std::string settings = (folder.Path() / "settings.ini").string();
    EXPECT_EQ(faults, (std::vector<std::string>{
                          settings + ":3: значение «any» ключа test.order не подходит (нужно file или random), "
                                     "действует значение по умолчанию",
                          "geometry/test_2.VLM: вопросов в файле 10, а тест задаёт 12"}));
    EXPECT_EQ(report.settingsFiles, std::vector<std::string>{settings + " (UTF-8)"});
    EXPECT_EQ(report.journalFolder, (folder.Path() / "j").string()) << "taken from the settings file's folder";
    EXPECT_EQ(TestsSummary(report), "Тест 1: 30 вопросов, тест 2: 10 вопросов; тест задаёт 12, случайные из файла; "
                                    "оценка 5 — от 91 %, 4 — от 80 %, 3 — от 41 %.");

    folder.Write("settings.ini", "[test]\norder = file\nreview = no\n[marks]\n5 = 90\n4 = 75\n3 = 50\n");
    EXPECT_EQ(CheckFolder(folder, &report), std::vector<std::string>{});
    EXPECT_EQ(TestsSummary(report),
              "Тест 1: 30 вопросов, тест 2: 10 вопросов; тест задаёт 10 по порядку файла, варианты вперемешку; "
              "разбор без верных ответов; оценка 5 — от 90 %, 4 — от 75 %, 3 — от 50 %.");
}

// A place that holds the right option in more than a third of a pool's questions is warned of:
// without shuffled options a pupil answers by the place. A warning is no fault.
TEST(ContentCheck, APlaceRightInMoreThanAThirdIsWarnedOf) {
    // A pool of `count` questions, the right option at place `place` in the first `often` of them
    // and the others' spread over the four other places.
    const auto pool = [](int count, int place, int often) {
        std::map<int, std::string> records;
        for (int i = 1; i <= count; ++i) {
            const int right = i <= often ? place : 1 + (place + i % 4) % 5;
            std::string options;
            for (int k = 1; k <= 5; ++k) options += (k == right ? "[" : ">") + std::to_string(k * 2);
            records[i] = Record("Число граней куба " + std::to_string(i) + ":", options + ">");
        }
        return TestSource(count, records);
    };
    const struct {
        const char* what;
        int count, place, often;
        const char* warning;  // nullptr: none
    } cases[] = {
        {"11 of 30 at place 1", 30, 1, 11,
         "geometry/test_1.VLM: предупреждение: верный вариант стоит на месте 1 в 11 из 30 вопросов, больше трети: "
         "где варианты не перемешиваются (shuffle_options = no), ученик угадает ответ по месту; переставьте варианты "
         "в части вопросов"},
        {"exactly a third", 30, 1, 10, nullptr},
        {"every one at place 2", 10, 2, 10,
         "geometry/test_1.VLM: предупреждение: верный вариант стоит на месте 2 в 10 из 10 вопросов, больше трети: "
         "где варианты не перемешиваются (shuffle_options = no), ученик угадает ответ по месту; переставьте варианты "
         "в части вопросов"},
        {"20 of 61 at the last place", 61, 5, 20, nullptr},
        {"21 of 61 at the last place", 61, 5, 21,
         "geometry/test_1.VLM: предупреждение: верный вариант стоит на месте 5 в 21 из 61 вопроса, больше трети: "
         "где варианты не перемешиваются (shuffle_options = no), ученик угадает ответ по месту; переставьте варианты "
         "в части вопросов"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteCleanData(folder);
        folder.Write("geometry/test_1.VLM", Windows1251(pool(c.count, c.place, c.often)));
        folder.Write("geometry/test_2.VLM", Windows1251(pool(10, 3, 3)));
        ContentReport report;
        EXPECT_EQ(CheckFolder(folder, &report), std::vector<std::string>{}) << "a warning is no fault";
        std::vector<std::string> warnings;
        for (const ContentFault& warning : report.warnings) warnings.push_back(WarningLine(warning));
        EXPECT_EQ(warnings, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    }
}

// The last digit chooses the form: 1 takes the first, 2 to 4 the second, the rest the third.
// Numbers ending in 11 to 14 are the exception and take the third, so 111 and 112 differ from 101
// and 22. An implementation that looked only for 11 to 14 themselves would fail on 111.
TEST(ContentCheck, RussianPluralForms) {
    const struct {
        long long n;
        const char* form;
    } rows[] = {{0, "строк"},  {1, "строка"},  {2, "строки"},   {4, "строки"},  {5, "строк"},  {11, "строк"},
                {12, "строк"}, {14, "строк"},  {21, "строка"},  {22, "строки"}, {25, "строк"}, {101, "строка"},
                {111, "строк"}, {112, "строк"}, {1001, "строка"}};
    for (const auto& row : rows) EXPECT_EQ(Plural(row.n, "строка", "строки", "строк"), row.form) << row.n;
}

}  // namespace
