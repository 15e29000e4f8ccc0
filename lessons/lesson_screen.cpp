// The lesson screen's frames: advanced, decided and drawn. The list of a section's lessons, or a
// page of the open lesson with its page number, pictures, exercise area and the turning frame
// of bars.
#include "lessons/lesson_screen.h"

#include <GL/freeglut.h>

#include <optional>
#include <string>

#include "journal/journal.h"
#include "lessons/exercise.h"
#include "lessons/lesson_layout.h"
#include "lessons/lesson_pages.h"
#include "lessons/page_decor.h"
#include "platform/cp1251.h"
#include "platform/keyboard_layout.h"
#include "render/fonts.h"
#include "render/kept_layer.h"
#include "render/primitives.h"
#include "render/projection.h"
#include "render/text.h"
#include "render/text_layout.h"
#include "settings/settings_file.h"
#include "state/app_state.h"
#include "state/figures.h"

namespace {

constexpr int kLineSpacing = 19;        // overlay units between the baselines of page lines
constexpr int kTextLines = 13;          // lines 1..13 are the page text
constexpr int kPageX = 20;              // overlay units: where the page text starts
constexpr int kPageY = 50;
constexpr int kPageNumberX = 90;        // overlay units from the left
constexpr int kPageNumberRaise = 155;   // overlay units above the bottom edge
constexpr std::size_t kPanelColumns = 86;  // characters of 7 units from x = 20 to the panel's edge
constexpr auto kNoModel = Cp1251("У этого урока нет 3D-модели");
// The selection behind a kept answer: the typed line's glyphs, baseline 250, overlay units.
constexpr unsigned kSelectionTop = 239;
constexpr unsigned kSelectionHeight = 15;
constexpr auto kSettingsFault = Cp1251("Настройки: ошибка в строке ");
constexpr auto kJournalOff = Cp1251(" — журнал выключен");
constexpr int kSettingsFaultX = 20;   // overlay units: the settings' line at the list panel's foot
constexpr int kSettingsFaultY = 315;

// The picture of a lesson's solid under the page number: cube, pyramid, cylinder, cone,
// sphere, regular polyhedra; 0 for a lesson without one.
int FigurePicture() {
    if (!LessonHasFigure(app.section, app.lessonIndex)) return 0;
    if (app.section == 1) return app.lessonIndex == 3 ? 1 : app.lessonIndex == 4 ? 2 : 6;
    return app.lessonIndex + 2;
}

// A font whose lists could not be made (handle 0) draws nothing.
void CallGlyphs(FontHandle font, const std::string& text) {
    if (font == 0) return;
    glListBase(font - kFirstFontCode);
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
}

// "3 / " in the large font and the page count in the smaller one, from where the first ended.
void DrawPageNumber() {
    glColor3ub(255, 255, 0);
    glRasterPos2i(kPageNumberX, kPageNumberRaise);
    glPushAttrib(GL_LIST_BIT);
    CallGlyphs(app.fontArial50, std::to_string(lesson.lessonPage) + " / ");
    CallGlyphs(app.fontArial30, std::to_string(lesson.lessonPageCount));
    glPopAttrib();
}

// The answer field, or the field picture with its one line: all of the area but the caret.
void DrawExerciseText(const ExerciseArea& area) {
    switch (area.kind) {
    case ExerciseArea::Nothing: break;
    case ExerciseArea::Field:
        DrawImageStretched(kExerciseField, texInput);
        if (area.selectionWidth > 0)
            DrawRect(static_cast<std::uint32_t>(area.selectionX), kSelectionTop,
                     static_cast<std::uint32_t>(area.selectionWidth), kSelectionHeight, 40, 100, 210);
        glColor3ub(255, 255, 255);
        DrawTextLiteral(245, 250, area.answerLine);
        glColor3ub(255, 255, 255);
        DrawTextBlock(245, 270, area.attemptLine);
        break;
    case ExerciseArea::Line:
        DrawImageStretched(kExerciseField, texInput);
        switch (area.tone) {
        case ExerciseArea::Plain: glColor3ub(255, 255, 255); break;
        case ExerciseArea::Right: glColor3ub(0, 255, 0); break;
        case ExerciseArea::Wrong: glColor3ub(255, 0, 0); break;
        }
        if (!area.line.empty()) DrawTextBlock(245, 250, area.line);
        glColor3ub(255, 255, 255);
        if (!area.offerLine.empty()) DrawTextLiteral(245, 270, area.offerLine);
        break;
    }
}

void DrawCaret(const ExerciseArea& area) {
    if (area.kind == ExerciseArea::Field && app.caretVisible)
        DrawRect(static_cast<std::uint32_t>(area.caretX), 242, 7, 9, 255, 255, 255);
}

// The thirteen lines in the page's text panel: the page's own, or its worked solution.
const PageLine& ShownLine(int i) {
    return lesson.solutionShown ? lesson.lessonSolution[static_cast<std::size_t>(i)]
                                : lesson.lessonLines[static_cast<std::size_t>(i)];
}

// Everything of a page but the caret: the panels, the text, the number, the pictures and the
// exercise area.
void DrawPageLayer(int x, int y, const ExerciseArea& area) {
    DrawRect(5, 38, 630, 248, 0, 50, 110);
    DrawRect(5, 285, 630, 160, 5, 0, 100);
    // One colour before the first line: a colour the markup of a line switches on goes on
    // into the following lines.
    glColor3ub(255, 255, 255);
    if (PageUnreadable()) {
        // Why the page is missing, in place of its text: the name as written, without markup.
        glColor3ub(255, 0, 0);
        int lineY = y;
        for (const std::string& line : WrapWords(lesson.pageFault.View(), kPanelColumns)) {
            DrawTextLiteral(x, lineY, line);
            lineY += kLineSpacing;
        }
        glColor3ub(255, 255, 255);
    }
    for (int i = 1; i <= kTextLines; ++i)
        DrawTextBlock(x, y + kLineSpacing * (i - 1), ShownLine(i).View());
    DrawPageNumber();
    if (const int k = FigurePicture(); k != 0) DrawImageFitted(kFigurePicture, texView[k]);
    if (lesson.noModelNote > 0) {
        glColor3ub(255, 255, 0);
        DrawTextLiteral(static_cast<std::uint32_t>(kFigurePicture.left + 5), static_cast<std::uint32_t>(kFigurePicture.top + 30),
                        kNoModel.View());
    }
    DrawImageFitted(230, 290, 400, 150, lesson.pageTexture);
    DrawExerciseText(area);
}

LayerSignature PageLayerSignature(int x, int y, const ExerciseArea& area) {
    LayerSignature signature("lesson page");
    signature.Add(x).Add(y).Add(PageUnreadable() ? 1 : 0).Add(lesson.pageFault.View());
    for (int i = 1; i <= kTextLines; ++i) signature.Add(ShownLine(i).View());
    const int k = FigurePicture();
    signature.Add(lesson.lessonPage).Add(lesson.lessonPageCount).Add(k).Add(k != 0 ? texView[k] : 0u);
    signature.Add(lesson.pageTexture).Add(texInput).Add(static_cast<int>(area.kind));
    signature.Add(lesson.noModelNote > 0 ? 1 : 0);
    signature.Add(area.answerLine).Add(area.attemptLine).Add(area.line).Add(static_cast<int>(area.tone));
    signature.Add(area.offerLine).Add(area.selectionX).Add(area.selectionWidth);
    return signature;
}

LayerSignature ListLayerSignature() {
    LayerSignature signature("lesson list");
    signature.Add(app.section).Add(app.lessonCount).Add(app.lessonIndex);
    for (int i = 0; i <= app.lessonCount; ++i) signature.Add(app.topicTitles[i][app.section].View());
    signature.Add(texHead[app.section]).Add(texTestQ).Add(texTavro).Add(texSlogan);
    signature.Add(settingsState.refusedLine).Add(JournalOn());
    return signature;
}

// A settings line the program refused, where the teacher sees it (a program started from the
// Start menu shows no standard error): its number, and whether the journal is off for it.
void DrawSettingsFault() {
    if (settingsState.refusedLine == 0) return;
    std::string text(kSettingsFault.View());
    text += std::to_string(settingsState.refusedLine);
    if (!JournalOn()) text.append(kJournalOff.View());
    glColor3ub(255, 80, 80);
    DrawTextLiteral(kSettingsFaultX, kSettingsFaultY, text);
}

void DrawListLayer() {
    const int column = app.section;
    DrawRect(0, 135, 640, 190, 5, 0, 100);  // kListPanel
    glColor3ub(174, 255, 174);
    DrawText(280, 150, app.topicTitles[0][column].View());
    glColor3ub(255, 255, 255);
    for (int i = 1; i <= app.lessonCount; ++i) {
        if (i == app.lessonIndex) glColor3ub(157, 197, 65);
        DrawText(kListTextX, kListFirstBaseline + kListLineStep * (i - 1), app.topicTitles[i][column].View());
    }
    DrawRect(0, 10, 640, 120, 10, 0, 120);
    DrawImageFitted(0, 15, 440, 110, texHead[app.section]);
    DrawImageFitted(kTestPicture, texTestQ);
    DrawRect(0, 330, 640, 120, 10, 0, 120);
    DrawImageFitted(200, 335, 440, 110, texTavro);
    DrawImageFitted(10, 345, 180, 90, texSlogan);
    DrawSettingsFault();
}

void DrawBarRow(float wave, int row, float edge) {
    for (int bar = 1; bar <= kDecorBars; ++bar) {
        glPushMatrix();
        glTranslatef(-1.1f + 0.1f * static_cast<float>(bar - 1), 0.77f * edge, 8.0f);
        const float angle = DecorBarAngle(wave, row, bar);
        if (angle != 0.0f) glRotatef(angle, 1.0f, 0.0f, 0.0f);
        glScalef(0.9f, 0.2f, 1.0f);
        glutSolidCube(0.1);
        glPopMatrix();
    }
}

bool DecorAtRest(float wave) {
    for (int row = 1; row <= 2; ++row)
        for (int bar = 1; bar <= kDecorBars; ++bar)
            if (DecorBarAngle(wave, row, bar) != 0.0f) return false;
    return true;
}

// The two rows of turning bars along the top and bottom edges, and the page-key pictures.
void DrawPageDecor() {
    // The bars are strips along the page's edges: they fill their places on every screen.
    SetStretchedPerspective();
    const auto wave = static_cast<float>(lesson.decorWave);
    float edge = lesson.decorSwap ? -1.0f : 1.0f;
    DrawBarRow(wave, 1, edge);
    edge = -edge;
    DrawBarRow(wave, 2, edge);
    SetProjection(false);
    DrawImageFitted(kPrevButton, texButtonPrev);
    DrawImageFitted(kNextButton, texButtonNext);
    SetProjection(true);
}

}  // namespace

void AdvanceLessons(int steps) {
    if (!app.lessonOpen) {
        RestoreKeyboardLayout();
        return;
    }
    AdvanceExercise();
    if (DecideExerciseArea().kind == ExerciseArea::Field)
        ActivateRussianLayout();
    else
        RestoreKeyboardLayout();
    // At the wave's end the rows change edges and the wave starts again.
    for (int i = 0; i < steps; ++i) {
        if (lesson.decorWave == kDecorWaveEnd) {
            lesson.decorWave = 0;
            lesson.decorSwap = !lesson.decorSwap;
        }
        lesson.decorWave += kDecorWaveStep;
    }
}

LessonsFrame DecideLessonsFrame() {
    LessonsFrame frame;
    if (!app.lessonOpen) {
        frame.layer = ListLayerSignature();
        frame.signature = frame.layer;
        return frame;
    }
    frame.page = true;
    frame.area = DecideExerciseArea();
    frame.layer = PageLayerSignature(kPageX, kPageY, frame.area);
    LayerSignature butDecoration = frame.layer;
    const bool caret = frame.area.kind == ExerciseArea::Field && app.caretVisible;
    butDecoration.Add(caret ? 1 : 0).Add(caret ? frame.area.caretX : 0);
    if (DecorAtRest(static_cast<float>(lesson.decorWave))) {
        frame.signature = butDecoration;
        frame.signature->Add(lesson.decorSwap ? 1 : 0);
    }
    frame.butDecoration = std::move(butDecoration);
    return frame;
}

// The list, or the page kept as a layer while it stays the same, the caret blinking over it and
// the decoration turning round it.
void DrawLessons(const LessonsFrame& frame) {
    SetMaterialColor(0.1f, 0.1f, 0.7f);
    glColor3ub(255, 255, 255);
    SetProjection(false);
    if (frame.page) {
        DrawKeptLayer(frame.layer, [&] { DrawPageLayer(kPageX, kPageY, frame.area); });
        DrawCaret(frame.area);
        SetProjection(true);
        DrawPageDecor();
    } else {
        DrawKeptLayer(frame.layer, DrawListLayer);
    }
    SetProjection(true);
}

int DecorStripHeight(int windowHeight) {
    // The rows lie at y = +-kDecorRowY, kDecorDistance in front of the eye, under a vertical
    // field of 45 degrees (tan 22.5 degrees below); a bar turned any way stays within
    // kDecorReach of its row's line. Where the nearest point of a row can come on the window:
    constexpr double kDecorRowY = 0.77, kDecorDistance = 2.0, kDecorReach = 0.06, kTanHalfField = 0.41421356;
    constexpr double lowest = (kDecorRowY - kDecorReach) / ((kDecorDistance + kDecorReach) * kTanHalfField);
    constexpr int kMarginPixels = 2;
    return static_cast<int>((1.0 - lowest) / 2.0 * windowHeight) + 1 + kMarginPixels;
}
