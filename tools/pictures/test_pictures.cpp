// The test screen: the tile of its background, the light frame behind the blue question,
// the option bands under white text, and the results window.
#include <optional>

#include "canvas.h"
#include "pictures.h"
#include "solids.h"

namespace {

constexpr Rgb kTestGrey = Bytes(50, 50, 50);  // the screen's own background

// A button of the test screen: a raised plate in the chosen option's blue, with the key cap of
// its key and what it does, both centred on the plate together. The plate fills its box but
// for its rounded corners, which show what lies under them, or `around` where nothing does.
void DrawTestButton(cairo_t* cr, double x, double y, double w, double h, const char* key, const char* label,
                    std::optional<Rgb> around = std::nullopt) {
    if (around) FillRect(cr, x, y, w, h, *around);
    RoundedRectPath(cr, x, y, w, h, 5);
    SetColour(cr, Bytes(170, 210, 255));
    cairo_fill(cr);
    RoundedRectPath(cr, x + 1.2, y + 1.2, w - 2.4, h - 2.4, 4);
    FillVertical(cr, y + 1.2, y + h - 1.2, Bytes(50, 120, 240), Bytes(20, 66, 186));
    constexpr double kLabelSize = 11;
    const double capH = h - 10, capLabel = capH * 0.55;
    const double capW = KeyCapWidth(cr, key, capLabel, capH * 1.3);
    SetFont(cr, Face::SansBold, kLabelSize);
    const double gap = 5, textW = TextWidth(cr, label);
    const double left = x + (w - (capW + gap + textW)) / 2;
    DrawKeyCap(cr, left, y + 5, capW, capH, key, capLabel);
    SetColour(cr, kWhite);
    DrawTextFit(cr, Face::SansBold, kLabelSize, left + capW + gap, y + h / 2 + kLabelSize * 0.36,
                x + w - 4 - (left + capW + gap), label);
}

}  // namespace

void DrawQuestionBorder(cairo_t* cr) {
    // The question is written on it in blue (5, 2, 255) from x = 20, baselines 25, 45, 65.
    FillRect(cr, 0, 0, 640, 80, kTestGrey);
    RoundedRectPath(cr, 4, 3, 632, 74, 10);
    SetColour(cr, Bytes(120, 150, 230));
    cairo_fill(cr);
    RoundedRectPath(cr, 6, 5, 628, 70, 8.5);
    FillVertical(cr, 5, 75, Bytes(252, 253, 255), Bytes(222, 232, 252));
    RoundedRectPath(cr, 9, 10, 4, 60, 2);
    SetColour(cr, Bytes(255, 180, 40));
    cairo_fill(cr);
    SetColour(cr, Bytes(200, 214, 248));
    SetFont(cr, Face::SerifBold, 62);
    DrawText(cr, 600, 64, "?", Align::Centre);
}

void DrawOptionBand(cairo_t* cr) {
    // Options are written in white from x = 25, baseline 18.
    cairo_rectangle(cr, 0, 0, 640, 30);
    FillVertical(cr, 0, 30, Bytes(46, 56, 104), Bytes(28, 34, 72));
    FillRect(cr, 0, 0, 640, 0.8, Bytes(78, 92, 150));
    FillRect(cr, 0, 29.2, 640, 0.8, Bytes(14, 16, 36));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 12, 15, 4.2, 0, 6.283185307179586);
    SetColour(cr, Bytes(140, 150, 190));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void DrawChosenOptionBand(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, 30);
    FillVertical(cr, 0, 30, Bytes(50, 120, 240), Bytes(20, 66, 186));
    FillRect(cr, 0, 0, 640, 1.2, Bytes(170, 210, 255));
    FillRect(cr, 0, 28.8, 640, 1.2, Bytes(10, 30, 110));
    SetColour(cr, kGold);
    cairo_move_to(cr, 7, 8.5);
    cairo_line_to(cr, 19, 15);
    cairo_line_to(cr, 7, 21.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    FillRect(cr, 0, 1.2, 3, 27.6, kGold);
}

void DrawTestTile(cairo_t* cr) {
    // Five tiles make a row: quiet line art on the grey, kept off the tile's edges so the
    // row joins without seams.
    FillRect(cr, 0, 0, 128, 64, kTestGrey);
    const SolidStyle line{Bytes(82, 86, 100), 1.3, Bytes(82, 86, 100), 0.0, true};
    DrawSolid(cr, Solid::Cube, 22, 32, 26, line);
    DrawSolid(cr, Solid::Cone, 64, 30, 24, line);
    DrawSolid(cr, Solid::Sphere, 106, 32, 22, line);
    SetColour(cr, Bytes(72, 74, 84));
    DrawTextFit(cr, Face::Sans, 6.5, 64, 58, 100, "Vellomir · тест", Align::Centre);
}

namespace {
constexpr double kMedalLeft = 35, kMedalTop = 64;  // the medal's picture in the window's units
}  // namespace

void DrawResultsWindow(cairo_t* cr) {
    // The program writes four lines from x = 140 of this window, baselines 70 to 115, in
    // green, red and yellow: they sit on a dark panel at the right. The medal at the left is a
    // picture of its own (DrawResultsMedal), drawn over this one at its own shape on a screen of
    // any shape, while the window stretches as a panel does.
    // Square and framed to its edge: it is drawn opaque over whatever the test shows.
    FillRect(cr, 0, 0, 400, 200, Bytes(255, 200, 70));
    RoundedRectPath(cr, 4, 4, 392, 192, 3);
    FillVertical(cr, 5, 195, Bytes(26, 38, 120), Bytes(10, 14, 66));
    RoundedRectPath(cr, 4, 4, 392, 37, 3);
    FillVertical(cr, 4, 41, Bytes(60, 110, 230), Bytes(34, 70, 190));
    SetColour(cr, kWhite);
    DrawTextFit(cr, Face::SansBold, 17, 200, 29, 360, "Результаты теста", Align::Centre);

    RoundedRectPath(cr, 128, 54, 266, 72, 8);
    SetColour(cr, Bytes(4, 6, 26));
    cairo_fill(cr);
    SetColour(cr, Bytes(190, 205, 245));
    DrawTextFit(cr, Face::Sans, 10.5, 258, 145, 250, "5 — отлично, 4 — хорошо,", Align::Centre);
    DrawTextFit(cr, Face::Sans, 10.5, 258, 158, 250, "3 и 2 — повторите уроки", Align::Centre);
    // The two buttons of the results, where the program takes their clicks (quiz/quiz_layout.h):
    // back to the lessons, and the review of the run.
    DrawTestButton(cr, 128, 167, 118, 25, "Esc", "Выход");
    DrawTestButton(cr, 254, 167, 138, 25, "F2", "— разбор теста");
}

void DrawAnswerButton(cairo_t* cr) {
    // Under the options, at the right: it answers with the option highlighted, as Enter does.
    DrawTestButton(cr, 0, 0, 140, 30, "Enter", "Ответить", kTestGrey);
}

void DrawPupilButton(cairo_t* cr) {
    // On the corner's plate of the pupil at the desk, whose colour shows round its corners: the
    // test's buttons' plate, its key cap and label smaller, for the plate's height.
    constexpr double w = 124, h = 20, kLabelSize = 9;
    FillRect(cr, 0, 0, w, h, Bytes(20, 28, 80));
    RoundedRectPath(cr, 0, 0, w, h, 5);
    SetColour(cr, Bytes(170, 210, 255));
    cairo_fill(cr);
    RoundedRectPath(cr, 1.2, 1.2, w - 2.4, h - 2.4, 4);
    FillVertical(cr, 1.2, h - 1.2, Bytes(50, 120, 240), Bytes(20, 66, 186));
    const double capH = h - 7, capLabel = capH * 0.55;
    const double capW = KeyCapWidth(cr, "F3", capLabel, capH * 1.3);
    DrawKeyCap(cr, 4, 3.5, capW, capH, "F3", capLabel);
    SetColour(cr, kWhite);
    DrawTextFit(cr, Face::SansBold, kLabelSize, 4 + capW + 5, h / 2 + kLabelSize * 0.36, w - 8 - capW - 5,
                "Сменить ученика");
}

void DrawResultsMedal(cairo_t* cr) {
    // Opaque, on the window's own gradient at these rows: the gradient runs down only, so the
    // medal's edges vanish into the window however much wider the window is drawn.
    cairo_translate(cr, -kMedalLeft, -kMedalTop);
    cairo_rectangle(cr, kMedalLeft, kMedalTop, 70, 110);
    FillVertical(cr, 5, 195, Bytes(26, 38, 120), Bytes(10, 14, 66));
    // The rosette: a medal on two ribbons, with a tick.
    SetColour(cr, Bytes(220, 60, 60));
    cairo_move_to(cr, 52, 118);
    cairo_line_to(cr, 40, 168);
    cairo_line_to(cr, 54, 160);
    cairo_line_to(cr, 62, 172);
    cairo_line_to(cr, 70, 122);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetColour(cr, Bytes(60, 120, 230));
    cairo_move_to(cr, 88, 118);
    cairo_line_to(cr, 100, 168);
    cairo_line_to(cr, 86, 160);
    cairo_line_to(cr, 78, 172);
    cairo_line_to(cr, 70, 122);
    cairo_close_path(cr);
    cairo_fill(cr);
    DrawEmblem(cr, 70, 100, 64);
}
