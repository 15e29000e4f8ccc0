// Plain and marked-up text lines, drawn glyph list by glyph list.
#include "render/text.h"

#include <GL/gl.h>

#include "app/app_state.h"
#include "app/projection.h"
#include "render/fonts.h"
#include "render/text_layout.h"

namespace {

FontHandle HandleOf(TextFont font) {
    switch (font) {
    case TextSymbol12: return app.fontSymbol12;
    case TextSymbol18: return app.fontSymbol18;
    case TextCourier18: break;
    }
    return app.fontCourier18;
}

}  // namespace

void DrawText(std::uint32_t x, std::uint32_t y, std::string_view text) {
    glRasterPos2d(x, kOverlayHeight - y);
    glPushAttrib(GL_LIST_BIT);
    glListBase(app.fontTimes18 - kFirstFontCode);
    if (!text.empty()) glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glPopAttrib();
    glColor3ub(255, 255, 255);
}

void DrawTextBlock(std::uint32_t x, std::uint32_t y, std::string_view text) {
    glRasterPos2d(x, kOverlayHeight - y);
    glPushAttrib(GL_LIST_BIT);
    TextFont listFont = TextCourier18;
    glListBase(HandleOf(listFont) - kFirstFontCode);
    for (const TextStep& step : LayoutTextBlock(static_cast<int>(x), static_cast<int>(y), text)) {
        switch (step.kind) {
        case TextStep::Glyph:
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
