// Drawing the pupil's screen: the title, the panel with the rows shown and the one selected,
// the search typed, the keys, and what went wrong; or the name field where the test's was.
#include "pupil/pupil_screen.h"

#include <GL/gl.h>

#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "platform/keyboard_layout.h"
#include "pupil/pupil_keys.h"
#include "pupil/pupil_layout.h"
#include "pupil/pupil_state.h"
#include "render/kept_layer.h"
#include "render/primitives.h"
#include "render/projection.h"
#include "render/text.h"
#include "render/text_layout.h"
#include "render/textures.h"
#include "state/app_state.h"

namespace {

constexpr auto kNameLabel = Cp1251("Фамилия и имя:");
constexpr auto kNameOffered = Cp1251("Enter — это вы?");
constexpr int kOfferGap = 2;                // characters between a name offered and its question
constexpr int kNameFieldRight = 510;        // overlay units the field's text may reach
constexpr unsigned kSelectionHeight = 15;   // the selection behind a name offered, over its glyphs
constexpr int kNoteColumns = 76;            // characters of 7 units across the panel
constexpr int kSearchCaretY = kPupilFilterY - 8;
constexpr unsigned kFrame = 2;              // overlay units of the panel's frame

void DrawNameField(const PupilLines& lines) {
    glColor3ub(255, 255, 255);
    DrawTextLiteral(kNameFieldX, kNameFieldY - 8, std::string(kNameLabel.View()));
    DrawImageStretched(kNameFieldX, kNameFieldY, kNameFieldWidth, kNameFieldHeight, texInput);
    const std::size_t length = pupilScreen.typed.length;
    if (pupilScreen.typedSelected) {
        DrawRect(kNameTextX, kNameFieldY + 9, static_cast<std::uint32_t>(kNameCharWidth * length), kSelectionHeight, 40,
                 100, 210);
        // After the name on its line, or, after a name too long for both, at the right end of the
        // label's line above the field.
        const int width = kNameCharWidth * static_cast<int>(kNameOffered.length);
        int x = kNameTextX + kNameCharWidth * (static_cast<int>(length) + kOfferGap), y = kNameFieldY + 20;
        if (x + width > kNameFieldRight) {
            x = kNameFieldX + kNameFieldWidth - width;
            y = kNameFieldY - 8;
        }
        glColor3ub(255, 255, 200);
        DrawTextLiteral(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), std::string(kNameOffered.View()));
    }
    glColor3ub(255, 255, 255);
    DrawTextLiteral(kNameTextX, kNameFieldY + 20, std::string(pupilScreen.typed.View()));
    glColor3ub(255, 255, 200);
    DrawTextLiteral(kNameTextX, kNameFieldY + 40, lines.hint);
    if (!lines.warning.empty()) {
        glColor3ub(255, 0, 0);
        DrawTextLiteral(kNameTextX, kNameWarningY, lines.warning);
    }
    if (lines.note.empty()) return;
    glColor3ub(255, 235, 0);
    int y = kNameNoteY;
    for (const std::string& line : WrapWords(lines.note, kNoteColumns)) {
        DrawTextLiteral(kPupilTextX, static_cast<std::uint32_t>(y), line);
        y += kPupilLeading;
    }
}

void DrawList(const PupilLines& lines) {
    // The panel in a thin light frame, as the lesson list's bands are edged.
    DrawRect(kPupilPanel.left - kFrame, kPupilPanel.top - kFrame, kPupilPanel.width + 2 * kFrame,
             kPupilPanel.height + 2 * kFrame, 60, 80, 180);
    DrawRect(kPupilPanel.left, kPupilPanel.top, kPupilPanel.width, kPupilPanel.height, 0, 20, 90);
    const std::vector<PupilRow> rows = PupilRows();
    for (int shown = 0; shown < kPupilRowsShown; ++shown) {
        const int row = pupilScreen.firstShown + shown;
        if (row >= static_cast<int>(rows.size())) break;
        const OverlayRect rect = PupilRowRect(shown);
        const bool selected = row == pupilScreen.selected;
        if (selected) DrawRect(rect.left, rect.top, rect.width, rect.height, 40, 100, 210);
        const PupilRow& entry = rows[static_cast<std::size_t>(row)];
        // The row for whoever the lists leave out stands apart, in the hint's colour.
        if (entry.kind == PupilRow::NotListed && !selected)
            glColor3ub(255, 255, 200);
        else
            glColor3ub(255, 255, 255);
        DrawText(static_cast<std::uint32_t>(kPupilRowTextX),
                 static_cast<std::uint32_t>(rect.top + kPupilRowBaseline), entry.text);
    }
    glColor3ub(174, 255, 174);
    if (!lines.moreAbove.empty())
        DrawText(static_cast<std::uint32_t>(kPupilMoreAbove.left + 300),
                 static_cast<std::uint32_t>(kPupilMoreAbove.top + 14), lines.moreAbove);
    glColor3ub(174, 255, 174);
    if (!lines.moreBelow.empty())
        DrawText(static_cast<std::uint32_t>(kPupilMoreBelow.left + 300),
                 static_cast<std::uint32_t>(kPupilMoreBelow.top + 14), lines.moreBelow);
    glColor3ub(255, 255, 255);
    if (!lines.search.empty()) DrawTextLiteral(kPupilTextX, kPupilFilterY, lines.search);
    glColor3ub(255, 255, 200);
    DrawText(kPupilTextX, kPupilHintY, lines.hint);
    if (!lines.warning.empty()) {
        glColor3ub(255, 0, 0);
        DrawText(kPupilTextX, kPupilHintY + kPupilLeading, lines.warning);
    }
}

void DrawPupilLayer() {
    DrawRect(0, 0, 640, 480, 10, 0, 120);
    DrawRect(0, kPupilTitleY - 26, 640, 38, 5, 0, 100);  // the title's band
    const PupilLines lines = DecidePupilLines();
    glColor3ub(255, 235, 0);
    DrawText(kPupilTextX, kPupilTitleY, lines.title);
    if (pupilScreen.step == PupilTypingName)
        DrawNameField(lines);
    else
        DrawList(lines);
}

// Where the caret stands: after the name typed, or after the search.
struct Caret {
    int x, y;
};
Caret CaretPlace() {
    if (pupilScreen.step == PupilTypingName)
        return {kNameTextX + kNameCharWidth * static_cast<int>(pupilScreen.typed.length), kNameFieldY + 12};
    const PupilLines lines = DecidePupilLines();
    if (lines.search.empty()) return {-1, -1};
    return {kPupilTextX + kNameCharWidth * static_cast<int>(lines.search.size()), kSearchCaretY};
}

}  // namespace

void AdvancePupil(int) {
    ActivateRussianLayout();
}

LayerSignature PupilLayerSignature() {
    LayerSignature signature("pupil");
    signature.Add(pupilScreen.step).Add(pupilScreen.selected).Add(pupilScreen.firstShown);
    signature.Add(pupilScreen.typed.View()).Add(pupilScreen.typedSelected);
    const PupilLines lines = DecidePupilLines();
    for (const std::string* text : {&lines.title, &lines.search, &lines.hint, &lines.warning, &lines.note,
                                    &lines.moreAbove, &lines.moreBelow})
        signature.Add(*text);
    for (const PupilRow& row : PupilRows()) signature.Add(row.text);
    signature.Add(texInput);
    return signature;
}

LayerSignature PupilSignature() {
    LayerSignature signature = PupilLayerSignature();
    if (CaretPlace().x >= 0) signature.Add(app.caretVisible);
    return signature;
}

// Nothing moves between keys but the caret: the screen is one kept layer, the caret over it.
void DrawPupil() {
    SetProjection(false);
    DrawKeptLayer(PupilLayerSignature(), DrawPupilLayer);
    const Caret caret = CaretPlace();
    if (caret.x >= 0 && app.caretVisible)
        DrawRect(static_cast<std::uint32_t>(caret.x), static_cast<std::uint32_t>(caret.y), 7, 9, 255, 255, 255);
    SetProjection(true);
}
