// Drawing the test screen: the tiled background, the question and its five option bands, and
// over them, once the run is over, the results window.
#include "quiz/quiz_screen.h"

#include <GL/freeglut.h>

#include <string>
#include <vector>

#include "journal/journal.h"
#include "platform/cp1251.h"
#include "platform/keyboard_layout.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_question.h"
#include "quiz/quiz_results.h"
#include "quiz/quiz_review.h"
#include "quiz/quiz_run.h"
#include "render/kept_layer.h"
#include "render/primitives.h"
#include "render/projection.h"
#include "render/text.h"
#include "render/text_layout.h"
#include "render/textures.h"
#include "state/app_state.h"
#include "state/fault_words.h"

namespace {

constexpr auto kQuestionLabel = Cp1251("Вопрос:");
constexpr auto kOf = Cp1251("из");
constexpr auto kOptionsLabel = Cp1251("Варианты ответов:");
constexpr auto kFaultBack = Cp1251("Esc — назад");
constexpr auto kNameLabel = Cp1251("Фамилия и имя:");
constexpr auto kNameHint = Cp1251("Enter — начать тест, Esc — назад");
constexpr auto kNameRefused = Cp1251("Введите фамилию и имя буквами, не меньше двух");
constexpr auto kNameOffered = Cp1251("Enter — это вы?");
constexpr auto kRecordWritten = Cp1251("Результат записан в журнал.");
constexpr auto kRecordFailed = Cp1251("Результат не записан: ");
constexpr auto kRecordRetry = Cp1251(". Enter — ещё раз.");
constexpr auto kRecordKept = Cp1251("Результат сохранён на этом компьютере и будет передан в журнал.");

constexpr int kTileWidth = 128;
constexpr int kTileHeight = 64;
constexpr int kQuestionY = 115;     // baseline of the question's first line
constexpr int kQuestionLeading = 20;
constexpr std::size_t kFaultColumns = 86;  // characters of 7 units from x = 20 to the right edge
constexpr int kNameFieldX = 120;    // the name field: the answer field's picture, 400 x 50
constexpr int kNameFieldY = 230;
constexpr int kNameFieldWidth = 400;
constexpr int kNameTextX = 135;     // the name's first character
constexpr int kCharWidth = 7;       // overlay units a character of the field's font
constexpr int kNameFieldRight = 510;  // overlay units the field's text may reach
constexpr int kOfferGap = 2;          // characters between a name offered and its question
constexpr unsigned kSelectionHeight = 15;  // the selection behind a name offered, over its glyphs
// The journal's line stands on a plate of its own under the results window: inside it, the
// medal and the picture's legend of the marks fill the rows below the mark.
constexpr int kRecordPlateTop = 344;     // overlay units, 4 under the window's bottom edge
constexpr int kRecordY = 360;            // the line's baseline, and 15 lower each next row
constexpr int kRecordLeading = 15;
constexpr int kRecordPlateBelow = 7;     // the plate under the last row's baseline: its descenders
                                         // and a margin; four rows end it above the tiles' row
constexpr std::size_t kRecordColumns = 52;  // characters of 7 units from x = 140 to the window's edge

// Five tiles across the screen; the rows are drawn top, bottom, middle.
void DrawTileRow(int y) {
    for (int i = 0; i < 5; ++i) DrawImageStretched(kTileWidth * i, y, kTileWidth, kTileHeight, texTavroSite);
}

void DrawHeader() {
    glColor3ub(255, 255, 255);
    DrawTextBlock(15, 85, kQuestionLabel.View());
    glColor3ub(200, 0, 10);
    DrawTextBlock(70, 85, std::to_string(app.questionNumber));
    const int shift = HeaderShift(app.questionNumber);
    glColor3ub(255, 255, 200);
    DrawTextBlock(static_cast<std::uint32_t>(87 + shift), 85, kOf.View());
    glColor3ub(5, 255, 20);
    DrawTextBlock(static_cast<std::uint32_t>(110 + shift), 85, std::to_string(testRun.length));
}

// A test file that could not be read: why, in red, where the question stands, and the one key
// that acts; no question number, as there is no question.
void DrawFileFault() {
    glColor3ub(255, 0, 0);
    int y = kQuestionY;
    for (const std::string& line : WrapWords(testFileFault.View(), kFaultColumns)) {
        DrawTextLiteral(20, static_cast<std::uint32_t>(y), line);
        y += kQuestionLeading;
    }
    glColor3ub(5, 2, 255);  // the question's blue, on the frame's light face
    DrawTextLiteral(20, static_cast<std::uint32_t>(y + kQuestionLeading / 2), std::string(kFaultBack.View()));
}

void DrawQuestion() {
    glColor3ub(5, 2, 255);
    int y = kQuestionY;
    for (const QuestionLine& line : BreakQuestionText(testQuestion.questionText.View())) {
        DrawTextBlock(20, y, line.View());
        y += kQuestionLeading;
    }
}

void DrawOptions() {
    glColor3ub(255, 255, 255);
    DrawTextBlock(15, 280, kOptionsLabel.View());
    for (int k = 1; k <= kOptionCount; ++k) {
        const int band = kBandTop + (k - 1) * kBandHeight;
        DrawImageStretched(OptionBandRect(k), k == app.selectedOption ? texTestAnswer : texTestQuestion);
        glColor3ub(255, 255, 255);
        DrawTextBlock(25, band + 18, testQuestion.answerOptions[k].View());
    }
    if (!app.testFinished) DrawImageStretched(kAnswerButton, texAnswerButton);
}

// Under the mark: whether the journal holds the result, or, in red, why not and what to do, and
// whether it waits on this computer.
void DrawRecordLine() {
    if (journal.record == RecordNone) return;
    struct Row {
        std::string text;
        bool red;
    };
    std::vector<Row> rows;
    if (journal.record == RecordWritten) {
        rows.push_back({std::string(kRecordWritten.View()), false});
    } else {
        std::string text(kRecordFailed.View());
        text.append(JournalFaultCause(journal.fault));
        text.append(kRecordRetry.View());
        for (std::string& line : WrapWords(text, kRecordColumns)) rows.push_back({std::move(line), true});
        if (journal.record == RecordKept)
            for (std::string& line : WrapWords(kRecordKept.View(), kRecordColumns)) rows.push_back({std::move(line), false});
    }
    const int lastRow = kRecordY + kRecordLeading * (static_cast<int>(rows.size()) - 1);
    DrawRect(120, kRecordPlateTop, 400, static_cast<std::uint32_t>(lastRow + kRecordPlateBelow - kRecordPlateTop), 20,
             28, 80);
    int y = kRecordY;
    for (const Row& row : rows) {
        if (row.red)
            glColor3ub(255, 0, 0);
        else
            glColor3ub(255, 255, 255);
        DrawTextLiteral(140, static_cast<std::uint32_t>(y), row.text);
        y += kRecordLeading;
    }
}

// The window stretches as a panel does and its lines stand where they stand at 4:3; its medal
// is a picture of its own, round on a screen of any shape.
void DrawResults() {
    DrawImageStretched(kResultsWindow, texResWindow);
    DrawImageFitted(kResultsMedal, texResMedal);
    for (const ResultLine& line : ResultLines(TestRunScore())) {
        switch (line.tone) {
        case ResultTone::Right: glColor3ub(0, 255, 0); break;
        case ResultTone::Wrong: glColor3ub(255, 0, 0); break;
        case ResultTone::Summary: glColor3ub(255, 235, 0); break;
        }
        DrawTextLiteral(kResultsTextX, static_cast<std::uint32_t>(line.y), line.text);
    }
    DrawRecordLine();
}

// Where «Enter — это вы?» stands beside a name offered: after it on its line, or, after a name
// too long for both, at the right end of the label's line above the field.
struct Offer {
    int x, y;
};
Offer NameOfferPlace(std::size_t nameLength) {
    const int width = kCharWidth * static_cast<int>(kNameOffered.length);
    const int after = kNameTextX + kCharWidth * (static_cast<int>(nameLength) + kOfferGap);
    if (after + width <= kNameFieldRight) return {after, kNameFieldY + 20};
    return {kNameFieldX + kNameFieldWidth - width, kNameFieldY - 8};
}

// Before the test, with the journal on: the pupil's name in the answer field's picture. A name
// offered again stands selected, with the question whether it is the pupil's.
void DrawNameField() {
    glColor3ub(255, 255, 255);
    DrawTextLiteral(kNameFieldX, kNameFieldY - 8, std::string(kNameLabel.View()));
    DrawImageStretched(kNameFieldX, kNameFieldY, kNameFieldWidth, 50, texInput);
    if (journal.nameSelected) {
        DrawRect(kNameTextX, kNameFieldY + 9, static_cast<std::uint32_t>(kCharWidth * journal.name.length),
                 kSelectionHeight, 40, 100, 210);
        const Offer offer = NameOfferPlace(journal.name.length);
        glColor3ub(255, 255, 200);
        DrawTextLiteral(static_cast<std::uint32_t>(offer.x), static_cast<std::uint32_t>(offer.y),
                        std::string(kNameOffered.View()));
    }
    glColor3ub(255, 255, 255);
    DrawTextLiteral(kNameTextX, kNameFieldY + 20, std::string(journal.name.View()));
    if (journal.nameRefused) {
        glColor3ub(255, 0, 0);
        DrawTextLiteral(kNameTextX, kNameFieldY + 40, std::string(kNameRefused.View()));
    } else {
        glColor3ub(255, 255, 200);
        DrawTextLiteral(kNameTextX, kNameFieldY + 40, std::string(kNameHint.View()));
    }
}

void SetReviewColour(ReviewColour colour) {
    switch (colour) {
    case ReviewColour::White: glColor3ub(255, 255, 255); break;
    case ReviewColour::Grey: glColor3ub(170, 170, 170); break;
    case ReviewColour::Green: glColor3ub(0, 255, 0); break;
    case ReviewColour::Red: glColor3ub(255, 80, 80); break;
    case ReviewColour::Yellow: glColor3ub(255, 235, 0); break;
    }
}

// The review over the test's background: a dark panel with the questions and the keys.
void DrawReview() {
    DrawRect(10, 70, 620, 350, 20, 20, 40);
    for (const ReviewLine& line : ReviewScreenLines()) {
        SetReviewColour(line.colour);
        const auto x = static_cast<std::uint32_t>(line.x), y = static_cast<std::uint32_t>(line.y);
        if (line.markup)
            DrawTextBlock(x, y, line.text);
        else
            DrawTextLiteral(x, y, line.text);
    }
}

void DrawTestLayer() {
    DrawRect(0, 0, 640, 480, 50, 50, 50);
    DrawTileRow(0);
    DrawTileRow(416);
    DrawTileRow(195);
    if (testReview.shown) {
        DrawReview();
        return;
    }
    if (journal.naming) {
        DrawNameField();
        return;
    }
    DrawImageStretched(0, 90, 640, 80, texTestBorder);
    if (!testFileFault.Empty()) {
        DrawFileFault();
        return;
    }
    DrawHeader();
    DrawQuestion();
    DrawOptions();
    if (app.testFinished) DrawResults();
}

LayerSignature TestLayerSignature() {
    LayerSignature signature("test");
    signature.Add(app.questionNumber).Add(testFileFault.View()).Add(testQuestion.questionText.View());
    for (int k = 1; k <= kOptionCount; ++k) signature.Add(testQuestion.answerOptions[k].View());
    signature.Add(app.selectedOption).Add(app.testFinished).Add(app.correctCount).Add(testRun.length);
    if (app.testFinished)
        for (const ResultLine& line : ResultLines(TestRunScore())) signature.Add(line.text);
    signature.Add(texTavroSite).Add(texTestBorder).Add(texTestQuestion).Add(texTestAnswer).Add(texResWindow);
    signature.Add(texAnswerButton);
    signature.Add(journal.naming).Add(journal.name.View()).Add(journal.nameRefused).Add(journal.nameSelected);
    signature.Add(texInput).Add(journal.record).Add(journal.fault);
    signature.Add(testReview.shown);
    if (testReview.shown)
        for (const ReviewLine& line : ReviewScreenLines()) signature.Add(line.x).Add(line.y).Add(line.text);
    return signature;
}

}  // namespace

void AdvanceTest(int) {
    if (journal.naming) ActivateRussianLayout();
}

TestFrame DecideTestFrame() {
    TestFrame frame;
    frame.layer = TestLayerSignature();
    frame.signature = frame.layer;
    if (journal.naming) frame.signature.Add(app.caretVisible);
    return frame;
}

// Nothing on the test screen moves between keys: the whole screen is one kept layer, with the
// name field's caret blinking over it.
void DrawTest(const TestFrame& frame) {
    SetProjection(false);
    DrawKeptLayer(frame.layer, DrawTestLayer);
    if (journal.naming && app.caretVisible)
        DrawRect(static_cast<std::uint32_t>(kNameTextX + kCharWidth * static_cast<int>(journal.name.length)),
                 kNameFieldY + 12, 7, 9, 255, 255, 255);
}
