// Plain and marked-up text lines, drawn glyph list by glyph list.
#include "render/text.h"

#include <GL/gl.h>

#include <string>
#include <vector>

#include "render/fonts.h"
#include "render/projection.h"
#include "render/text_layout.h"
#include "state/app_state.h"

namespace {

// Draws text by calling one display list a character, with the list base moved so that a byte's
// own code selects its glyph. Plain text goes out as a single string of calls, while marked-up and
// literal text is first laid out into steps, which DrawSteps then carries out in order.
FontHandle HandleOf(TextFont font) {
    switch (font) {
    case TextSymbol12: return app.fontSymbol12;
    case TextSymbol18: return app.fontSymbol18;
    case TextCourier18: break;
    }
    return app.fontCourier18;
}

// Executes a laid-out line from the raster position (x, y).
void DrawSteps(std::uint32_t x, std::uint32_t y, const std::vector<TextStep>& steps) {
    glRasterPos2d(x, kOverlayHeight - y);
    glPushAttrib(GL_LIST_BIT);
    TextFont listFont = TextCourier18;
    glListBase(HandleOf(listFont) - kFirstFontCode);
    for (const TextStep& step : steps) {
        switch (step.kind) {
        case TextStep::Glyph:
            // A font whose lists could not be made draws nothing: its handle 0 would call the
            // lists of another font, or list 1, the textured square.
            if (HandleOf(step.font) == 0) break;
            if (step.font != listFont) {
                listFont = step.font;
                glListBase(HandleOf(listFont) - kFirstFontCode);
            }
            glRasterPos2d(step.x, kOverlayHeight - step.y);
            glCallLists(1, GL_UNSIGNED_BYTE, &step.code);
            break;
        case TextStep::Colour:
            glColor3ub(step.colour.r, step.colour.g, step.colour.b);
            break;
        case TextStep::Bar:
            glBegin(GL_LINES);
            glVertex2d(step.x, kOverlayHeight - step.y);
            glVertex2d(step.x2, kOverlayHeight - step.y);
            glEnd();
            break;
        }
    }
    glPopAttrib();
}

}  // namespace

void DrawText(std::uint32_t x, std::uint32_t y, std::string_view text) {
    // A code below 32 would call a list of the font before (or list 1, the textured square).
    std::string drawn;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= kFirstFontCode) drawn += c;
    glRasterPos2d(x, kOverlayHeight - y);
    glPushAttrib(GL_LIST_BIT);
    glListBase(app.fontTimes18 - kFirstFontCode);
    if (!drawn.empty() && app.fontTimes18 != 0) glCallLists(static_cast<GLsizei>(drawn.size()), GL_UNSIGNED_BYTE, drawn.data());
    glPopAttrib();
    glColor3ub(255, 255, 255);
}

void DrawTextBlock(std::uint32_t x, std::uint32_t y, std::string_view text) {
    DrawSteps(x, y, LayoutTextBlock(static_cast<int>(x), static_cast<int>(y), text));
}

void DrawTextLiteral(std::uint32_t x, std::uint32_t y, std::string_view text) {
    DrawSteps(x, y, LayoutLiteralText(static_cast<int>(x), static_cast<int>(y), text));
}
