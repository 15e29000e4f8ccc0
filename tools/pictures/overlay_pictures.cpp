// The help strips, the corner mark and the about box: the pictures drawn over every screen.
#include <algorithm>
#include <initializer_list>

#include "canvas.h"
#include "pictures.h"
#include "solids.h"

namespace {

// --- Help: four strips of 190 x 45 stacked in a white frame, two rows of keys a strip -----

constexpr double kStripW = 190, kStripH = 45;
constexpr double kRowH = kStripH / 2;
constexpr double kKeyH = 15;        // key caps of a row
constexpr double kKeyLabel = 8.4;   // their labels
constexpr double kHelpText = 9.6;   // what the key does: 15 px on a 1024 x 768 screen
constexpr double kTextX = 62;       // where the explanations start, aligned over all strips

// Strip `index` (0..3) paints its quarter of one gradient, so the stack reads as one card.
void DrawHelpBackground(cairo_t* cr, int index) {
    cairo_rectangle(cr, 0, 0, kStripW, kStripH);
    FillVertical(cr, -index * kStripH, (4 - index) * kStripH, Bytes(26, 40, 132),
                 Bytes(10, 16, 80));
    if (index < 3) FillRect(cr, 6, kStripH - 0.8, kStripW - 12, 0.8, Bytes(70, 95, 180));
}

// One row: key caps from x (6 unless given), then the explanation at kTextX (or textX).
void DrawHelpRow(cairo_t* cr, int row, std::initializer_list<const char*> keys, const char* text,
                 double x = 6, double textX = kTextX) {
    const double top = row * kRowH + (kRowH - kKeyH) / 2;
    for (const char* key : keys) {
        const double w = KeyCapWidth(cr, key, kKeyLabel, kKeyH);
        DrawKeyCap(cr, x, top, w, kKeyH, key, kKeyLabel);
        x += w + 2.5;
    }
    SetColour(cr, kWhite);
    SetFont(cr, Face::Sans, kHelpText);
    DrawText(cr, textX, row * kRowH + kRowH / 2 + 3.4, text);
}

}  // namespace

void DrawHelpStrip1(cairo_t* cr) {
    DrawHelpBackground(cr, 0);
    SetColour(cr, kGold);
    SetFont(cr, Face::SansBold, 12);
    DrawText(cr, 6, kRowH / 2 + 4.4, "Клавиши");
    // Small at the right: the mouse (a click on whatever is drawn as a button, the drag that
    // turns a solid) and the net, the cutting plane; its return to the centre and the choice of
    // a regular polyhedron beside "3D-модель".
    SetColour(cr, Bytes(170, 195, 255));
    DrawTextFit(cr, Face::Sans, 8.4, kStripW - 6, kRowH / 2 - 2, 110, "мышь — щелчок и вращение, N — развёртка",
                Align::Right);
    DrawTextFit(cr, Face::Sans, 8.4, kStripW - 6, kRowH / 2 + 8, 110, "PgUp PgDn, колесо — сечение",
                Align::Right);
    // F1 shows and hides the help, Escape hides it too; after an exercise is over, F2 shows its
    // worked solution.
    DrawHelpRow(cr, 1, {"F1", "Esc"}, "справка");
    DrawHelpRow(cr, 1, {"F2"}, "разбор", 114, 138);
}

void DrawHelpStrip2(cairo_t* cr) {
    DrawHelpBackground(cr, 1);
    DrawHelpRow(cr, 0, {"↑", "↓"}, "выбор в меню и списке");
    DrawHelpRow(cr, 1, {"←", "→"}, "листать урок, кнопки");
}

void DrawHelpStrip3(cairo_t* cr) {
    DrawHelpBackground(cr, 2);
    DrawHelpRow(cr, 0, {"Enter"}, "открыть, ответить");
    DrawHelpRow(cr, 1, {"Пробел"}, "3D-модель");
    SetColour(cr, Bytes(170, 195, 255));
    // The digits: a regular polyhedron in the viewer, an option in a test.
    DrawTextFit(cr, Face::Sans, 7.6, kStripW - 6, kRowH + kRowH / 2 - 2, 62, "1–5 — тело, вариант",
                Align::Right);
    DrawTextFit(cr, Face::Sans, 7.6, kStripW - 6, kRowH + kRowH / 2 + 7.5, 70, "Home — в центр",
                Align::Right);
}

void DrawHelpStrip4(cairo_t* cr) {
    DrawHelpBackground(cr, 3);
    DrawHelpRow(cr, 0, {"Esc"}, "назад; в меню — выход");
    // The section's test, and beside it full screen or a window.
    DrawHelpRow(cr, 1, {"Q"}, "тест");
    DrawHelpRow(cr, 1, {"Alt", "Enter"}, "окно", 94, 158);
}

void DrawHelpStrip5(cairo_t* cr) {
    // Under the four, with the journal on alone: the stack's last colour, and a rule above.
    FillRect(cr, 0, 0, kStripW, kStripH, Bytes(10, 16, 80));
    FillRect(cr, 6, 0, kStripW - 12, 0.8, Bytes(70, 95, 180));
    DrawHelpRow(cr, 0, {"F3"}, "сменить ученика");
    SetColour(cr, Bytes(170, 195, 255));
    DrawTextFit(cr, Face::Sans, 8.4, 6, kRowH + kRowH / 2 + 3, kStripW - 12,
                "в списке класса: первые буквы фамилии — поиск");
}

void DrawCornerMark(cairo_t* cr) {
    // Added to the frame beneath: black leaves it as it is, so the mark is drawn in light
    // colours on black and stays faint enough not to compete with the screen.
    FillRect(cr, 0, 0, 90, 25, Bytes(0, 0, 0));
    const SolidStyle line{Bytes(120, 170, 190), 1.3, Bytes(0, 0, 0), 0, false};
    DrawSolid(cr, Solid::Cube, 11, 12.5, 15, line);
    SetColour(cr, Bytes(190, 200, 170));
    DrawTextFit(cr, Face::SansBold, 9, 22, 11, 66, "Vellomir");
    SetColour(cr, Bytes(140, 150, 110));
    DrawTextFit(cr, Face::Sans, 7.2, 22, 21, 66, "F1 — справка");
}

// --- About box: 480 x 480, opaque ----------------------------------------------------------

namespace {

void DrawAboutHeading(cairo_t* cr, double y, const char* text) {
    SetColour(cr, kGold);
    SetFont(cr, Face::SansBold, 14);
    DrawText(cr, 40, y, text);
    FillRect(cr, 40, y + 4, 400, 0.8, Bytes(90, 110, 200));
}

void DrawAboutLine(cairo_t* cr, double y, const char* text) {
    SetColour(cr, Bytes(130, 180, 255));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 46, y - 4, 2.2, 0, 6.283185307179586);
    cairo_fill(cr);
    SetColour(cr, kWhite);
    DrawTextFit(cr, Face::Sans, 12, 56, y, 388, text);
}

struct AboutKey {
    const char* keys[2];
    const char* text;
};

}  // namespace

void DrawAboutBox(cairo_t* cr) {
    FillRect(cr, 0, 0, 480, 480, Bytes(0, 0, 125));
    RoundedRectPath(cr, 10, 10, 460, 460, 18);
    FillVertical(cr, 10, 470, Bytes(24, 36, 150), Bytes(8, 12, 96));
    RoundedRectPath(cr, 10, 10, 460, 460, 18);
    SetColour(cr, Bytes(130, 180, 255));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    DrawEmblem(cr, 74, 68, 72);
    SetColour(cr, kWhite);
    SetFont(cr, Face::SerifBold, 40);
    DrawText(cr, 124, 70, "Vellomir");
    SetColour(cr, Bytes(190, 215, 255));
    DrawTextFit(cr, Face::Sans, 13.5, 126, 94, 320, "стереометрия для 10–11 классов");

    DrawAboutHeading(cr, 136, "Чему учит");
    DrawAboutLine(cr, 160, "многогранники: призма, параллелепипед, пирамида");
    DrawAboutLine(cr, 178, "тела вращения: цилиндр, конус, шар");
    DrawAboutLine(cr, 196, "уроки с формулами, рисунками и упражнениями");
    DrawAboutLine(cr, 214, "3D-модели фигур, которые можно вращать мышью");
    DrawAboutLine(cr, 232, "тест из десяти вопросов с оценкой от 2 до 5");

    DrawAboutHeading(cr, 266, "Для кого");
    DrawAboutLine(cr, 290, "для учеников старших классов и их учителей — на уроке и дома");

    DrawAboutHeading(cr, 316, "Клавиши");
    constexpr AboutKey kKeys[] = {
        {{"F1", nullptr}, "справка"},       {{"↑", "↓"}, "выбор"},
        {{"←", "→"}, "страницы"},           {{"Enter", nullptr}, "открыть, ответить"},
        {{"Пробел", nullptr}, "3D-модель"}, {{"Q", nullptr}, "тест"},
        {{"Esc", nullptr}, "назад, выход"}, {{"Backspace", nullptr}, "стереть букву"},
        {{"F2", nullptr}, "разбор"},        {{"Alt", "Enter"}, "окно"},
    };
    for (int i = 0; i < 10; ++i) {
        const double x = i % 2 == 0 ? 40 : 250;
        const double y = 326 + (i / 2) * 21;
        double keyX = x;
        for (const char* key : kKeys[i].keys) {
            if (!key) continue;
            const double w = KeyCapWidth(cr, key, 10, 20);
            DrawKeyCap(cr, keyX, y, w, 20, key, 10);
            keyX += w + 3;
        }
        SetColour(cr, kWhite);
        const double textX = std::max(x + 70, keyX + 4);
        DrawTextFit(cr, Face::Sans, 12, textX, y + 14, x + 205 - textX, kKeys[i].text);
    }

    SetColour(cr, Bytes(170, 190, 235));
    DrawTextFit(cr, Face::Sans, 10.5, 240, 448, 420,
                "Свободная программа: код — MIT, уроки и рисунки — CC BY-SA 4.0", Align::Centre);
    SetColour(cr, Bytes(255, 230, 150));
    DrawTextFit(cr, Face::Sans, 10.5, 240, 462, 420, "Любая клавиша — вернуться в меню",
                Align::Centre);
}
