// The test screen on a real window: the tiles, the question with its header and its lines,
// the five option bands with the highlight, and the results window over them. Pictures are of
// one flat colour each, so that every pixel says what it shows.
#include <string>

#include "common/program.h"
#include "common/question_records.h"
#include "common/temp_folder.h"
#include "journal/journal.h"
#include "platform/keys.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_review.h"
#include "quiz/quiz_run.h"
#include "render/render_fixture.h"
#include "render/textures.h"
#include "state/app_state.h"

namespace {

constexpr Rgb kBackground{50, 50, 50};
constexpr Rgb kTile{0, 90, 0};
constexpr Rgb kBorder{200, 200, 180};
constexpr Rgb kBand{0, 0, 90};
constexpr Rgb kHighlightBand{0, 120, 200};
constexpr Rgb kResults{90, 0, 90};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kQuestionBlue{5, 2, 255};
constexpr Rgb kRightGreen{0, 255, 0};
constexpr Rgb kWrongRed{255, 0, 0};
constexpr Rgb kPercentYellow{255, 235, 0};

class TestRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        app.screen = ScreenTest;
        app.menuItem = 1;
        app.section = 1;
        app.questionNumber = 3;
        app.selectedOption = 1;
        app.testFinished = false;
        testRun = TestRun{};
        testRun.length = kTestQuestions;
        // A teacher's fixed test (order = file, shuffle_options = no): the keys pick options by
        // their places in the file.
        testSettings = TestSettings{};
        testSettings.draw = DrawRule{kTestQuestions, false, false};
        testQuestion = Question{};
        testQuestion.questionText.Assign("How many faces has a cube");
        for (int k = 1; k <= 5; ++k) testQuestion.answerOptions[k].Assign("option " + std::to_string(k));
        texTavroSite = Flat(kTile);
        texTestBorder = Flat(kBorder);
        texTestQuestion = Flat(kBand);
        texTestAnswer = Flat(kHighlightBand);
        texResWindow = Flat(kResults);
    }

    TextureName Flat(Rgb c) { return LoadFlatFixture(folder_, c); }

    TempFolder folder_;
    SavedTextures saved_{texTavroSite, texTestBorder, texTestQuestion, texTestAnswer, texResWindow, texInput};
};

// The run's record as the keys leave it: `given` questions answered, the first `right` of them
// right, the test left with Escape when that is fewer than the run.
void AnswerRun(int right, int given) {
    for (int i = 1; i <= testRun.length; ++i) {
        AskedQuestion& asked = testRun.asked[static_cast<std::size_t>(i)];
        asked.chosen = i <= given ? 1 : 0;
        asked.correct = i <= right;
    }
    app.answersGiven = static_cast<std::uint8_t>(given);
    app.correctCount = right;
    app.testFinished = true;
}

// The rightmost overlay x of a colour in a text line, -1 when there is none.
double LineEnd(const Frame& frame, double baseline, Rgb colour) {
    for (double x = 639.5; x >= 0; x -= 0.5)
        if (frame.CountInOverlay(x, baseline - 12, 0.5, 14, colour) > 0) return x;
    return -1;
}

// The leftmost overlay x of a colour in a text line, -1 when there is none.
double LineStart(const Frame& frame, double baseline, Rgb colour) {
    for (double x = 0; x < 640; x += 0.5)
        if (frame.CountInOverlay(x, baseline - 12, 0.5, 14, colour) > 0) return x;
    return -1;
}

// "Вопрос: 10 из 10": the words after a two-digit number move right by a digit, so that the
// number and "из" keep the gap they have with one digit.
TEST_F(TestRenderTest, TheHeaderMakesRoomForATwoDigitNumber) {
    constexpr Rgb kNumber{200, 0, 10};
    constexpr Rgb kOfColour{255, 255, 200};
    const Frame one = DrawFrame();
    const double gapOne = LineStart(one, 85, kOfColour) - LineEnd(one, 85, kNumber);
    app.questionNumber = 10;
    const Frame ten = DrawFrame();
    SaveScreenshot(ten, "test_header_10");
    const double gapTen = LineStart(ten, 85, kOfColour) - LineEnd(ten, 85, kNumber);
    EXPECT_GT(gapOne, 2.0);
    EXPECT_GT(gapTen, 2.0) << "\"10\" stands clear of \"из\"";
    EXPECT_NEAR(LineStart(ten, 85, kOfColour), LineStart(one, 85, kOfColour) + 7, 0.6);
}

// A test file that cannot be read: the message in red where the question stands and under it
// the key that goes back; no options, and no header of a question that does not exist.
TEST_F(TestRenderTest, AnUnreadableTestFileShowsItsMessageAndNoOptions) {
    testFileFault.Assign("Cannot open geometry\\test_1.VLM: not found.");
    testRun.length = 0;
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "test_file_unreadable");
    testFileFault.Clear();
    EXPECT_EQ(InLine(frame, 15, 85, 130, kWhite) + InLine(frame, 15, 85, 130, Rgb{5, 255, 20}), 0)
        << "no «Вопрос: 1 из 0»";
    EXPECT_GT(InLine(frame, 20, 145, 77, kQuestionBlue), 0) << "«Esc — назад» under the message";
    EXPECT_GT(InLine(frame, 20, 115, 300, kWrongRed), 0);
    EXPECT_EQ(InLine(frame, 20, 115, 300, kQuestionBlue), 0) << "no question";
    EXPECT_EQ(frame.Count(kBand) + frame.Count(kHighlightBand), 0) << "no option bands";
    EXPECT_EQ(InLine(frame, 15, 280, 150, kWhite), 0) << "no \"Варианты ответов:\"";
}

TEST_F(TestRenderTest, AQuestionWithItsHeaderTilesAndBands) {
    app.selectedOption = 3;
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "test_question");
    EXPECT_EQ(frame.Overlay(320, 75), kBackground);
    EXPECT_EQ(frame.Overlay(320, 180), kBackground);
    for (double x : {5.0, 200.0, 630.0}) {
        EXPECT_EQ(frame.Overlay(x, 30), kTile) << "top row at " << x;
        EXPECT_EQ(frame.Overlay(x, 230), kTile) << "middle row at " << x;
        EXPECT_EQ(frame.Overlay(x, 460), kTile) << "bottom row at " << x;
    }
    EXPECT_EQ(frame.Overlay(600, 150), kBorder);
    EXPECT_GT(InLine(frame, 15, 85, 50, kWhite), 0) << "Вопрос:";
    EXPECT_GT(InLine(frame, 70, 85, 12, Rgb{200, 0, 10}), 0) << "the question's number";
    EXPECT_GT(InLine(frame, 87, 85, 20, Rgb{255, 255, 200}), 0) << "из";
    EXPECT_GT(InLine(frame, 110, 85, 20, Rgb{5, 255, 20}), 0) << "10";
    EXPECT_GT(InLine(frame, 20, 115, 300, kQuestionBlue), 0);
    EXPECT_EQ(InLine(frame, 20, 135, 300, kQuestionBlue), 0) << "a short question is one line";
    EXPECT_GT(InLine(frame, 15, 280, 150, kWhite), 0) << "Варианты ответов:";
    for (int k = 1; k <= 5; ++k) {
        const double top = 287 + (k - 1) * 30;
        EXPECT_EQ(frame.Overlay(600, top + 2), k == 3 ? kHighlightBand : kBand) << "band " << k;
        EXPECT_GT(InLine(frame, 25, top + 18, 100, kWhite), 0) << "option " << k;
    }
    EXPECT_EQ(frame.Count(kResults), 0);
}

TEST_F(TestRenderTest, ALongQuestionGoesOnOverLines) {
    std::string text;
    while (text.size() < 190) text += "word ";
    testQuestion.questionText.Assign(text);
    const Frame frame = DrawFrame();
    for (int line = 0; line < 3; ++line)
        EXPECT_GT(InLine(frame, 20, 115 + 20 * line, 600, kQuestionBlue), 0) << "line " << line + 1;
    EXPECT_EQ(InLine(frame, 20, 175, 600, kQuestionBlue), 0);
    EXPECT_LT(LineEnd(frame, 115, kQuestionBlue), 600) << "a line breaks near its 70th character";
}

// The results window covers the middle; the counts change what its lines say.
TEST_F(TestRenderTest, TheResultsWindowShowsCountsPercentageAndMark) {
    app.questionNumber = 10;
    AnswerRun(10, 10);
    const Frame all = DrawFrame();
    SaveScreenshot(all, "test_results");
    EXPECT_EQ(all.Overlay(140, 160), kResults);
    EXPECT_EQ(all.Overlay(600, 150), kBorder) << "the screen stays as it stood around the window";
    EXPECT_GT(InLine(all, 260, 210, 200, kRightGreen), 0);
    EXPECT_GT(InLine(all, 260, 225, 200, kWrongRed), 0);
    EXPECT_GT(InLine(all, 260, 240, 200, kPercentYellow), 0);
    EXPECT_GT(InLine(all, 260, 255, 250, kPercentYellow), 0) << "the mark line";

    AnswerRun(0, 10);
    const Frame none = DrawFrame();
    // "Правильных: 10" / "Неправильных: 0" / "Процент: 100%" / "... 5 (отлично)" against
    // "Правильных: 0" / "Неправильных: 10" / "Процент: 0%" / "... 2 (неудовлетворительно)".
    EXPECT_GT(LineEnd(all, 210, kRightGreen), LineEnd(none, 210, kRightGreen));
    EXPECT_LT(LineEnd(all, 225, kWrongRed), LineEnd(none, 225, kWrongRed));
    EXPECT_GT(LineEnd(all, 240, kPercentYellow), LineEnd(none, 240, kPercentYellow));
    EXPECT_LT(LineEnd(all, 255, kPercentYellow), LineEnd(none, 255, kPercentYellow));
}

// Left with Escape after four answers, one of them right: the first line says the test was not
// finished and how far it went, the right and wrong answers given follow it, and no line of
// percentage or mark stands under them.
TEST_F(TestRenderTest, ATestLeftEarlySaysSoAndShowsNoMark) {
    app.questionNumber = 5;
    AnswerRun(1, 4);
    const Frame left = DrawFrame();
    SaveScreenshot(left, "test_results_left_early");
    EXPECT_GT(InLine(left, 260, 210, 250, kPercentYellow), 0) << "«Тест не завершён: отвечено 4 из 10»";
    EXPECT_GT(InLine(left, 260, 225, 200, kRightGreen), 0);
    EXPECT_GT(InLine(left, 260, 240, 200, kWrongRed), 0);
    EXPECT_EQ(InLine(left, 260, 255, 250, kPercentYellow), 0) << "no mark";
    EXPECT_EQ(InLine(left, 260, 240, 250, kPercentYellow), 0) << "no percentage";
}

// Text lines of a colour between two overlay heights: runs of the window's pixel rows that
// hold it.
int LinesOf(const Frame& frame, Rgb colour, double fromY, double toY) {
    int lines = 0;
    bool inLine = false;
    const int firstRow = static_cast<int>(fromY * frame.height / kOverlayHeight);
    const int lastRow = static_cast<int>(toY * frame.height / kOverlayHeight);
    for (int row = firstRow; row < lastRow; ++row) {
        bool holds = false;
        for (int x = 0; x < frame.width && !holds; ++x) holds = frame.Pixel(x, row) == colour;
        if (holds && !inLine) ++lines;
        inLine = holds;
    }
    return lines;
}

// A run of ten with questions 2 and 5 answered wrong: F2 on the results shows the review, where
// both wrong answers stand in red with the right ones in green beside the right answers; Escape
// brings the results back as they were.
TEST_F(TestRenderTest, TheReviewAfterTwoWrongAnswersShowsThem) {
    constexpr Rgb kChosenWrong{255, 80, 80};
    TempFolder data;
    data.Write("geometry/test_1.VLM", Records(10));
    WorkingDirectory cwd(data.Path());
    testReview = TestReview{};
    app.screen = ScreenLessons;
    StartTestRun();
    for (int place = 1; place <= 10; ++place) {
        if (place != 2 && place != 5) PressSpecial(kKeyDown);  // option 2, the right one
        Press(kKeyEnter);
    }
    ASSERT_TRUE(app.testFinished);
    ASSERT_EQ(app.correctCount, 8);
    const Frame results = DrawFrame();
    SaveScreenshot(results, "test_results_before_review");

    PressSpecial(kKeyF2);
    const Frame review = DrawFrame();
    SaveScreenshot(review, "test_review");
    EXPECT_EQ(review.Overlay(140, 160), (Rgb{20, 20, 40})) << "the review's panel in place of the results";
    EXPECT_EQ(LinesOf(review, kChosenWrong, 100, 400), 2) << "the two wrong answers";
    // Questions 1 to 5 fit: each has one green line, the answer chosen when it was right, else
    // the right one.
    EXPECT_EQ(LinesOf(review, kWhite, 100, 400), 5) << "the questions";
    EXPECT_EQ(LinesOf(review, kRightGreen, 100, 400), 5);
    EXPECT_EQ(LinesOf(review, kPercentYellow, 80, 95), 1) << "the heading";

    Press(kKeyEscape);
    EXPECT_EQ(DrawFrame().rgb, results.rgb) << "Escape: the results as they were";
}

// With the journal on: the pupil's name in the answer field's picture under its label, the
// caret after it.
TEST_F(TestRenderTest, TheNameFieldBeforeATest) {
    constexpr Rgb kField{120, 120, 0};
    texInput = Flat(kField);
    journal.naming = true;
    journal.name.Assign("Ivanova Maria");
    app.caretVisible = true;
    const Frame frame = DrawFrame();
    SaveScreenshot(frame, "test_name_field");
    EXPECT_EQ(frame.Overlay(500, 235), kField);
    EXPECT_GT(InLine(frame, 120, 222, 110, kWhite), 0) << "Фамилия и имя:";
    EXPECT_GT(InLine(frame, 135, 250, 13 * 7, kWhite), 0) << "the name";
    EXPECT_GT(frame.CountInOverlay(135 + 13 * 7, 242, 7, 9, kWhite), 40) << "the caret after the 13th character";
    EXPECT_EQ(frame.Count(kBand) + frame.Count(kHighlightBand), 0) << "no question yet";
    journal.nameRefused = true;
    const Frame refused = DrawFrame();
    EXPECT_GT(InLine(refused, 135, 270, 300, kWrongRed), 0) << "why the name is refused";
    EXPECT_EQ(InLine(frame, 135, 270, 300, kWrongRed), 0);
    journal = JournalState{};
}

// The name offered again: selected behind its letters, with «Enter — это вы?» two characters
// after it on its line; a name too long for both puts the question at the right end of the
// label's line. Typed over, neither the selection nor the question is there.
TEST_F(TestRenderTest, TheNameOfferedAgainStandsSelectedWithItsQuestion) {
    constexpr Rgb kField{120, 120, 0};
    constexpr Rgb kSelection{40, 100, 210};
    constexpr Rgb kOffer{255, 255, 200};
    texInput = Flat(kField);
    journal.naming = true;
    journal.name.Assign("Ivanova Maria");
    journal.nameSelected = true;
    const Frame offered = DrawFrame();
    SaveScreenshot(offered, "test_name_offered");
    EXPECT_GT(offered.CountInOverlay(135, 240, 13 * 7, 15, kSelection), 13 * 7 * 8) << "the name selected";
    EXPECT_EQ(offered.CountInOverlay(135 + 13 * 7 + 1, 240, 200, 15, kSelection), 0) << "and no further";
    EXPECT_GT(InLine(offered, 135 + 15 * 7, 250, 15 * 7, kOffer), 0) << "«Enter — это вы?» beside it";
    journal.name.Assign(std::string(38, 'A'));
    const Frame longName = DrawFrame();
    EXPECT_EQ(InLine(longName, 135, 250, 380, kOffer), 0);
    EXPECT_GT(InLine(longName, 520 - 15 * 7, 222, 15 * 7, kOffer), 0) << "at the right of the label's line";
    journal.nameSelected = false;
    const Frame typed = DrawFrame();
    EXPECT_EQ(typed.Count(kSelection), 0);
    EXPECT_EQ(InLine(typed, 120, 222, 400, kOffer) + InLine(typed, 135 + 40 * 7, 250, 100, kOffer), 0);
    journal = JournalState{};
}

// Under the mark, the journal's line: written, or in red why not and that Enter tries again,
// and below it, when the outbox holds the result, that it waits on this computer; without the
// journal, nothing.
TEST_F(TestRenderTest, TheResultsSayWhetherTheJournalHoldsThem) {
    app.testFinished = true;
    app.correctCount = 4;
    const Frame off = DrawFrame();
    journal.record = RecordWritten;
    const Frame written = DrawFrame();
    SaveScreenshot(written, "test_results_written");
    journal.record = RecordFailed;
    journal.fault = JournalNoAccess;
    const Frame failed = DrawFrame();
    SaveScreenshot(failed, "test_results_not_written");
    journal.record = RecordKept;
    journal.fault = JournalShareGone;
    const Frame kept = DrawFrame();
    SaveScreenshot(kept, "test_results_kept");
    journal = JournalState{};
    EXPECT_EQ(InLine(off, 140, 360, 360, kWhite) + InLine(off, 140, 360, 360, kWrongRed), 0);
    EXPECT_GT(InLine(written, 140, 360, 27 * 7, kWhite), 0) << "Результат записан в журнал.";
    EXPECT_EQ(InLine(written, 140, 360, 360, kWrongRed), 0);
    EXPECT_GT(InLine(failed, 140, 360, 360, kWrongRed), 0);
    EXPECT_GT(InLine(failed, 140, 375, 360, kWrongRed), 0) << "the long line goes on below";
    EXPECT_EQ(InLine(failed, 521, 360, 100, kWrongRed) + InLine(failed, 521, 375, 100, kWrongRed), 0)
        << "within the plate under the results window";
    EXPECT_EQ(InLine(failed, 140, 390, 360, kWhite), 0) << "in memory only: no word of this computer";
    EXPECT_GT(InLine(kept, 140, 360, 360, kWrongRed), 0) << "why the journal did not take it";
    EXPECT_GT(InLine(kept, 140, 390, 45 * 7, kWhite), 0) << "Результат сохранён на этом компьютере и будет";
    EXPECT_GT(InLine(kept, 140, 405, 17 * 7, kWhite), 0) << "передан в журнал.";
    EXPECT_EQ(InLine(kept, 140, 420, 360, kWhite), 0) << "and no more";
    // Nothing of the line over the medal and the legend of the marks, inside the window.
    EXPECT_EQ(InLine(written, 140, 285, 360, kWhite), InLine(off, 140, 285, 360, kWhite));
    EXPECT_EQ(InLine(failed, 140, 285, 360, kWrongRed), InLine(off, 140, 285, 360, kWrongRed));
}

}  // namespace
