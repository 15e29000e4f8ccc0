// The lesson list's headings and marks, and the lesson page's keys and answer field. The
// program draws them opaque, so each is painted on the colour of the band beneath it.
#include "canvas.h"
#include "pictures.h"
#include "solids.h"

namespace {

// --- Page keys: 50 x 50 round buttons beside the page number --------------------------------

void DrawPageKey(cairo_t* cr, bool next) {
    // The square around the disc takes the lower panel's colour, so the opaque picture shows no
    // corners there.
    FillRect(cr, 0, 0, 50, 50, kPanelBlue);
    // cairo_arc joins itself by a line to the current point if there is one; a new sub-path rules
    // that out.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 25, 25, 22, 0, 6.283185307179586);
    SetColour(cr, kWhite);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // A radius of 19.5 over the white disc of 22 leaves a ring 2.5 units wide.
    cairo_arc(cr, 25, 25, 19.5, 0, 6.283185307179586);
    FillVertical(cr, 5, 45, Bytes(255, 220, 90), Bytes(240, 150, 30));
    // The sign mirrors the arrow about x = 25: for next its ends lie at x = 20 and the tip at 32,
    // for previous at 30 and 18.
    const double s = next ? 1 : -1;
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Bytes(20, 30, 110));
    cairo_move_to(cr, 25 - s * 5, 13);
    cairo_line_to(cr, 25 + s * 7, 25);
    cairo_line_to(cr, 25 - s * 5, 37);
    cairo_stroke(cr);
}

// --- "Space: 3D model" keys, 215 x 50, with the solid of the lesson ----------------------------

void DrawViewKey(cairo_t* cr, Solid solid, const char* name) {
    // The key is built in layers: panel colour, a light plate, a smaller gradient plate whose
    // inset leaves a border of 1.5 units, then the solid and the texts. The order matters, as each
    // layer covers the one before.
    FillRect(cr, 0, 0, 215, 50, kPanelBlue);
    RoundedRectPath(cr, 1.5, 2, 212, 46, 9);
    SetColour(cr, Bytes(120, 170, 255));
    cairo_fill(cr);
    RoundedRectPath(cr, 3, 3.5, 209, 43, 8);
    FillVertical(cr, 3.5, 46.5, Bytes(36, 70, 190), Bytes(16, 30, 120));
    const SolidStyle line{kWhite, 1.8, Bytes(120, 200, 255), 0.35, true};
    DrawSolid(cr, solid, 27, 25, 34, line);
    // The cap's width depends on the font found, so it is measured first and the caption starts 5
    // units after it. The caption's limit always ends at x = 205: with a cap of 50 it starts at
    // 109 and may take 96.
    const double keyW = KeyCapWidth(cr, "Пробел", 9, 20);
    DrawKeyCap(cr, 54, 7, keyW, 17, "Пробел", 9);
    SetColour(cr, kWhite);
    DrawTextFit(cr, Face::SansBold, 12, 54 + keyW + 5, 20, 205 - 54 - keyW - 5, "— 3D-модель");
    SetColour(cr, kGold);
    DrawTextFit(cr, Face::Sans, 11, 56, 40, 150, name);
}

// --- Lesson list headings, 440 x 110 on the top band ---------------------------------------

void DrawHeading(cairo_t* cr, const char* title, const char* section, const Solid (&solids)[3]) {
    // Takes exactly three solids by reference to an array, which lets the callers write them as a
    // braced list. They are drawn from left to right, so a later one covers an earlier one where
    // they meet.
    FillRect(cr, 0, 0, 440, 110, kBandBlue);
    RoundedRectPath(cr, 8, 8, 150, 94, 14);
    FillVertical(cr, 8, 102, Bytes(36, 56, 180), Bytes(20, 24, 130));
    const SolidStyle line{kWhite, 2.0, Bytes(120, 200, 255), 0.30, true};
    DrawSolid(cr, solids[0], 40, 55, 40, line);
    DrawSolid(cr, solids[1], 84, 50, 44, line);
    DrawSolid(cr, solids[2], 128, 58, 38, line);
    SetColour(cr, Bytes(150, 190, 255));
    DrawTextFit(cr, Face::Sans, 12, 172, 34, 260, section);
    SetColour(cr, kWhite);
    // The title shrinks to fit 262 units and so ends by 170 + 262 = 432, which keeps the same
    // margin of 8 at the right as the plate has at the left.
    DrawTextFit(cr, Face::SansBold, 30, 170, 70, 262, title);
    FillRect(cr, 172, 80, 60, 3, kGold);
    SetColour(cr, Bytes(190, 210, 255));
    DrawTextFit(cr, Face::Sans, 10.5, 172, 98, 262, "выберите урок: ↑ ↓ и Enter");
}

}  // namespace

// Wrappers like these give the catalogue the one-parameter functions its draw field needs.
void DrawPageKeyPrev(cairo_t* cr) { DrawPageKey(cr, false); }
void DrawPageKeyNext(cairo_t* cr) { DrawPageKey(cr, true); }

void DrawViewKeyCube(cairo_t* cr) { DrawViewKey(cr, Solid::Cube, "куб"); }
// The model is a triangular pyramid; its other name is the answer of the lesson's first task.
void DrawViewKeyPyramid(cairo_t* cr) { DrawViewKey(cr, Solid::Tetrahedron, "пирамида"); }
void DrawViewKeyCylinder(cairo_t* cr) { DrawViewKey(cr, Solid::Cylinder, "цилиндр"); }
void DrawViewKeyCone(cairo_t* cr) { DrawViewKey(cr, Solid::Cone, "конус"); }
void DrawViewKeySphere(cairo_t* cr) { DrawViewKey(cr, Solid::Sphere, "шар"); }
// The octahedron stands for all five regular solids; the long caption is shrunk to 150 units if
// the font makes it wider.
void DrawViewKeyRegular(cairo_t* cr) { DrawViewKey(cr, Solid::Octahedron, "пять правильных: 1–5"); }

void DrawHeadingPolyhedra(cairo_t* cr) {
    DrawHeading(cr, "Многогранники", "Раздел 1", {Solid::Cube, Solid::Pyramid, Solid::Prism});
}

void DrawHeadingRevolution(cairo_t* cr) {
    DrawHeading(cr, "Тела вращения", "Раздел 2",
                {Solid::Cylinder, Solid::Cone, Solid::Sphere});
}

void DrawTestKey(cairo_t* cr) {
    FillRect(cr, 0, 0, 180, 90, kBandBlue);
    // Only the outline is stroked, so the band's colour stays visible inside it.
    RoundedRectPath(cr, 4, 6, 172, 78, 14);
    SetColour(cr, Bytes(70, 110, 230));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    DrawKeyCap(cr, 16, 16, 48, 48, "Q", 28);
    SetColour(cr, Bytes(20, 30, 90));
    SetFont(cr, Face::Sans, 9);
    // The Cyrillic letter that shares the Q key on a Russian keyboard, set in the cap's upper
    // right corner. It is drawn after the cap, which would cover it.
    DrawText(cr, 56, 28, "Й", Align::Right);
    SetColour(cr, kWhite);
    DrawTextFit(cr, Face::SansBold, 26, 74, 48, 96, "— тест");
    SetColour(cr, Bytes(190, 210, 255));
    // The three texts have different left edges but one right limit: 74 + 96 = 76 + 94 = 170,
    // inside the outline's 176.
    DrawTextFit(cr, Face::Sans, 9.5, 76, 64, 94, "10 вопросов,");
    DrawTextFit(cr, Face::Sans, 9.5, 76, 76, 94, "оценка от 2 до 5");
}

void DrawMakerMark(cairo_t* cr) {
    // Right-aligned: the picture stands at the right of the bottom band, beside the slogan.
    FillRect(cr, 0, 0, 440, 110, kBandBlue);
    SetColour(cr, kWhite);
    SetFont(cr, Face::SerifBold, 40);
    // Measured with the font set just above, so SetFont has to come first. The emblem and the line
    // below are placed from this width and move with it when the font or the name changes.
    const double nameW = TextWidth(cr, "Vellomir");
    const double right = 426;
    DrawText(cr, right, 62, "Vellomir", Align::Right);
    DrawEmblem(cr, right - nameW - 46, 55, 74);
    SetColour(cr, Bytes(190, 210, 255));
    // Centred under the name and allowed 5 units beyond it on either side, so it ends by 431 of
    // the 440.
    DrawTextFit(cr, Face::Sans, 12.5, right - nameW / 2, 88, nameW + 10, "стереометрия · 10–11 кл.",
                Align::Centre);
}

void DrawSlogan(cairo_t* cr) {
    FillRect(cr, 0, 0, 180, 90, kBandBlue);
    FillRect(cr, 6, 12, 3, 66, kGold);
    struct Word {
        const char* text;
        Rgb colour;
    };
    constexpr Word kWords[] = {{"Смотри.", kWhite}, {"Вращай.", kSky}, {"Понимай!", kGold}};
    // The baselines fall at 30, 54 and 78, the last level with the foot of the gold bar. Each word
    // is fitted by itself, so a wide one may come out smaller than the others.
    for (int i = 0; i < 3; ++i) {
        SetColour(cr, kWords[i].colour);
        DrawTextFit(cr, Face::SansBold, 21, 18, 30 + i * 24, 156, kWords[i].text);
    }
}

void DrawAnswerField(cairo_t* cr) {
    // The program writes "Ответ: ..." in white at (15, 20) and the attempt in red at (15, 40)
    // of this field: a very dark face keeps both readable.
    FillRect(cr, 0, 0, 400, 50, kTextPanel);
    RoundedRectPath(cr, 1, 1, 398, 48, 8);
    SetColour(cr, Bytes(120, 170, 255));
    cairo_fill(cr);
    RoundedRectPath(cr, 2.6, 2.6, 394.8, 44.8, 6.5);
    FillVertical(cr, 2.6, 47.4, Bytes(4, 6, 30), Bytes(14, 20, 60));
    // A thin rule between the program's two text rows, whose baselines are at 20 and 40.
    FillRect(cr, 10, 25, 380, 0.6, Bytes(40, 55, 110));
    // The hint sits at the right of the lower row. Its limit is what is left up to x = 390 after
    // the cap and a gap of 3: a cap of 20 leaves 67 units from 323.
    const double keyW = KeyCapWidth(cr, "Enter", 7, 14);
    // A darker cap with a light label in place of kLightKey. The label size is passed to
    // DrawKeyCap as its own argument, here 7, and the style's field stays 0 as in kLightKey.
    const KeyCapStyle dim{Bytes(90, 105, 160), Bytes(60, 72, 125), Bytes(30, 36, 80),
                          Bytes(230, 235, 255), 0};
    DrawKeyCap(cr, 300, 31, keyW, 12, "Enter", 7, dim);
    SetColour(cr, Bytes(200, 210, 240));
    DrawTextFit(cr, Face::Sans, 8, 300 + keyW + 3, 40.5, 390 - 300 - keyW - 3, "— проверить");
}
