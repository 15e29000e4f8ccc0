// Proof sheets: the catalogue's pictures on mock-ups of the program's screens.
#include "contact_sheet.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "canvas.h"

// Maps the picture's own pixels to the sheet in three steps: picture pixels to overlay units, the
// move to (x, y), then units to sheet pixels by kUnit. A help strip of 608 pixels shown 190 units
// wide gets 190 / 608 x 1.6 = 0.5, so two picture pixels fall on one sheet pixel. The picture must
// be an image surface with a size above zero, because its width and height are divisors.
void PlaceOnScreen(cairo_t* cr, cairo_surface_t* picture, double x, double y, double w,
                   double h, cairo_operator_t op, double alpha) {
    // Transform, clip, source and operator all change below; the save and restore pair keeps them
    // from leaking into the next drawing, above all the clip, which could otherwise only shrink.
    cairo_save(cr);
    cairo_scale(cr, kUnit, kUnit);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / cairo_image_surface_get_width(picture),
                h / cairo_image_surface_get_height(picture));
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // With padding, samples at the border repeat the edge pixels; without it the bilinear filter
    // would mix in transparency from outside and soften the picture's edges.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, op);
    // A padded source has no end, so an unclipped paint would smear the edge pixels over the whole
    // sheet. The clip also confines the operator to the picture's rectangle.
    cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(picture),
                    cairo_image_surface_get_height(picture));
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Scales by kUnit for this one fill only, so callers pass overlay units while the context itself
// stays in sheet pixels.
void FillOnScreen(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    cairo_save(cr);
    cairo_scale(cr, kUnit, kUnit);
    FillRect(cr, x, y, w, h, colour);
    cairo_restore(cr);
}

// Only the position is converted from units to pixels; the font size stays 18 sheet pixels. Under
// cairo_scale the letters would grow to 18 x 1.6 = 28.8 pixels. y is the baseline, so (20, 50)
// starts the text at pixel (32, 80).
void TextOnScreen(cairo_t* cr, double x, double y, const char* utf8, Rgb colour, bool mono) {
    cairo_save(cr);
    cairo_select_font_face(cr, mono ? "Liberation Mono" : "Liberation Serif",
                           CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 18);
    SetColour(cr, colour);
    cairo_move_to(cr, x * kUnit, y * kUnit);
    cairo_show_text(cr, utf8);
    cairo_restore(cr);
}

namespace {

using Pictures = std::array<cairo_surface_t*, kPictureCount>;

// Looks the name up in the catalogue and returns the surface at the same index, which holds only
// while the surfaces are in catalogue order. The match is exact, case included (buttonPREV.png).
// An unknown name gives nullptr, which PlaceOnScreen cannot take, so a file renamed in the
// catalogue has to be renamed in the sheets too.
cairo_surface_t* Find(const Pictures& pictures, std::string_view name) {
    for (int i = 0; i < kPictureCount; ++i) {
        if (kPictures[i].fileName == name) return pictures[i];
    }
    return nullptr;
}

// The intro's blend, picture x fade + screen x picture, over the whole sheet.
void BlendIntro(cairo_surface_t* sheet, cairo_surface_t* picture, double x, double y, double w,
                double h, double fade) {
    // The layer has the sheet's full size, so one pair of pixel indexes addresses the same spot in
    // both, and the picture is already scaled when the blend reads it.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenW, kScreenH);
    cairo_t* cr = cairo_create(layer);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    PlaceOnScreen(cr, picture, x, y, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(layer);
    // Both surfaces are flushed before their bytes are touched, and the sheet is marked dirty
    // after the loop; Cairo requires this when pixels are changed behind its back.
    cairo_surface_flush(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    uint8_t* dst = cairo_image_surface_get_data(sheet);
    const uint8_t* src = cairo_image_surface_get_data(layer);
    // The bounds are cut down to whole pixels: for y = 150 and h = 178 the rows run from 240 up
    // to, not including, 524 (328 x 1.6 = 524.8), so the part-covered last row is left out.
    // Nothing clips the loop to the sheet, so the rectangle has to lie inside it.
    for (int py = static_cast<int>(y * kUnit); py < static_cast<int>((y + h) * kUnit); ++py) {
        auto* d = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(py) * stride);
        const auto* s = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(py) * stride);
        for (int px = static_cast<int>(x * kUnit); px < static_cast<int>((x + w) * kUnit); ++px) {
            uint32_t out = 0xFF000000u;
            // RGB24 packs blue, green and red at shifts 0, 8 and 16 of a native 32-bit word; the
            // top byte is unused and simply set to 0xFF.
            for (int shift = 0; shift <= 16; shift += 8) {
                const double p = ((s[px] >> shift) & 0xFF) / 255.0;
                const double b = ((d[px] >> shift) & 0xFF) / 255.0;
                // The sum can pass 1 and is capped before it becomes a byte, or it would spill
                // into the next channel. A white picture pixel over the screen's blue of 190 gives
                // 190 at fade 0 and the cap, 255, at fade 1; over the screen's green of 0 it gives
                // 128 at fade 0.5. A black picture pixel gives black at any fade.
                const double v = std::min(1.0, p * fade + b * p);
                out |= static_cast<uint32_t>(v * 255 + 0.5) << shift;
            }
            d[px] = out;
        }
    }
    cairo_surface_mark_dirty(sheet);
    cairo_surface_destroy(layer);
}

// Added to what is there, so black parts of the mark leave the screen unchanged. It has to come
// after the background it brightens.
void Corner(cairo_t* cr, const Pictures& p) {
    PlaceOnScreen(cr, Find(p, "gui01.bmp"), 5, 450, 90, 25, CAIRO_OPERATOR_ADD);
}

void DrawIntroSheet(cairo_t* cr, const Pictures& p) {
    FillOnScreen(cr, 0, 0, 640, 480, kScreenBlue);
    // Placed on whole pixels: the blend is computed per pixel, and a part-covered edge pixel
    // would show as a seam that the program's unsmoothed quad does not have.
    cairo_surface_t* sheet = cairo_get_target(cr);
    // Three stages of the fade side by side. The left edges 20, 230 and 440 become pixels 32, 368
    // and 704, and the top 150 becomes 240, all whole numbers.
    BlendIntro(sheet, Find(p, "vlm.bmp"), 20, 150, 178, 178, 0.0);
    BlendIntro(sheet, Find(p, "vlm.bmp"), 230, 150, 178, 178, 0.5);
    BlendIntro(sheet, Find(p, "vlm.bmp"), 440, 150, 178, 178, 1.0);
}

void DrawMenuSheet(cairo_t* cr, const Pictures& p) {
    FillOnScreen(cr, 0, 0, 640, 480, kScreenBlue);
    // The ring flattened: the neighbours foreshortened above and below the front panel.
    PlaceOnScreen(cr, Find(p, "tex05.bmp"), 146, 80, 348, 40);
    PlaceOnScreen(cr, Find(p, "tex04.bmp"), 140, 135, 360, 55);
    PlaceOnScreen(cr, Find(p, "tex01.bmp"), 136, 203, 368, 74);
    // Multiplied over the same rectangle as the front panel just drawn: white in the highlight
    // leaves the panel as it is, and darker values tint it. It must follow tex01.bmp.
    PlaceOnScreen(cr, Find(p, "tex_blend.bmp"), 136, 203, 368, 74, CAIRO_OPERATOR_MULTIPLY);
    PlaceOnScreen(cr, Find(p, "tex02.bmp"), 140, 290, 360, 55);
    PlaceOnScreen(cr, Find(p, "tex03.bmp"), 146, 360, 348, 40);
    Corner(cr, p);
}

void DrawHelpSheet(cairo_t* cr, const Pictures& p) {
    DrawMenuSheet(cr, p);
    // The white plate reaches 3 units past the four strips on every side: they cover 225..415 by
    // 150..330, the plate 222..418 by 147..333.
    FillOnScreen(cr, 222, 147, 196, 186, kWhite);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "help0" + std::to_string(i + 1) + ".bmp";
        PlaceOnScreen(cr, Find(p, name), 225, 150 + i * 45, 190, 45);
    }
    Corner(cr, p);
}

void DrawAboutSheet(cairo_t* cr, const Pictures& p) {
    FillOnScreen(cr, 0, 0, 640, 480, Bytes(0, 0, 125));
    // A square of the full screen height, centred by (640 - 480) / 2 = 80; the fill shows only at
    // its left and right.
    PlaceOnScreen(cr, Find(p, "about.png"), 80, 0, 480, 480);
    Corner(cr, p);
}

// section is an index into titles and must be 0 or 1; it also picks the heading picture.
void DrawListSheet(cairo_t* cr, const Pictures& p, int section) {
    FillOnScreen(cr, 0, 0, 640, 480, kScreenBlue);
    FillOnScreen(cr, 0, 135, 640, 190, kPanelBlue);
    const char* titles[2][6] = {
        {"Многогранники", "1. Тело и его поверхность", "2. Многогранные углы, многогранники",
         "3. Призма. Параллелепипед. Куб", "4. Пирамида", "5. Правильный многогранник"},
        {"Тела вращения", "1. Цилиндр", "2. Конус", "3. Шар", nullptr, nullptr}};
    TextOnScreen(cr, 280, 150, titles[section][0], Bytes(174, 255, 174));
    // Entry 0 is the section's title, so lesson i is entry i + 1. The limit of 5 keeps that index
    // inside the row and the null entry ends a shorter list: section 1 stops at i = 3.
    for (int i = 0; i < 5 && titles[section][i + 1]; ++i) {
        TextOnScreen(cr, 245, 170 + 20 * i, titles[section][i + 1], i == 2 ? Bytes(157, 197, 65) : kWhite);
    }
    FillOnScreen(cr, 0, 10, 640, 120, kBandBlue);
    PlaceOnScreen(cr, Find(p, section == 0 ? "head01.png" : "head02.png"), 0, 15, 440, 110);
    PlaceOnScreen(cr, Find(p, "testQ.png"), 450, 25, 180, 90);
    FillOnScreen(cr, 0, 330, 640, 120, kBandBlue);
    PlaceOnScreen(cr, Find(p, "tavro.png"), 200, 335, 440, 110);
    PlaceOnScreen(cr, Find(p, "slogan.png"), 10, 345, 180, 90);
    Corner(cr, p);
}

void DrawPageSheet(cairo_t* cr, const Pictures& p) {
    // The frame repaints the whole screen, so it has to come before everything else on the page.
    DrawPageFrame(cr, p);
    TextOnScreen(cr, 20, 50, "Призмой называется многогранник, две грани которого —", kWhite, true);
    TextOnScreen(cr, 20, 69, "равные многоугольники в параллельных плоскостях.", kWhite, true);
    TextOnScreen(cr, 20, 221, "Упражнение. Сколько рёбер у треугольной призмы?", kWhite, true);
    PlaceOnScreen(cr, Find(p, "input.png"), 230, 230, 400, 50);
    // With the field placed at (230, 230), these baselines at (245, 250) and (245, 270) are its
    // inner points (15, 20) and (15, 40), for which DrawAnswerField is laid out.
    TextOnScreen(cr, 245, 250, "Ответ: 9", kWhite, true);
    FillOnScreen(cr, 294 + 7, 242, 7, 9, kWhite);
    TextOnScreen(cr, 245, 270, "Попытка 1 из 3", Bytes(255, 0, 0), true);
    FillOnScreen(cr, 230, 290, 400, 150, Bytes(200, 200, 200));
    PlaceOnScreen(cr, Find(p, "viewpyramide.png"), 10, 90, 215, 50);
    PlaceOnScreen(cr, Find(p, "viewcylinder.png"), 10, 150, 215, 50);
    PlaceOnScreen(cr, Find(p, "viewcone.png"), 240, 90, 215, 50);
    PlaceOnScreen(cr, Find(p, "viewsphere.png"), 240, 150, 215, 50);
}

// base is the number before the group's first button: 0 for control01 to control08, 8 for
// control09 to control16. In each group the first four files are the off states and the next four
// the on states in the same order.
void DrawViewerSheet(cairo_t* cr, const Pictures& p, int base) {
    FillOnScreen(cr, 0, 0, 640, 445, Bytes(0, 0, 50));
    FillOnScreen(cr, 10, 10, 620, 425, Bytes(80, 80, 80));
    PlaceOnScreen(cr, Find(p, "backline.bmp"), 0, 445, 640, 35);
    const bool toggles[4] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        // A button that is on takes the file four places further: base 8, i = 2 and on give 8 + 2
        // + 1 + 4 = 15, control15.bmp. Numbers below 10 need the leading zero to match the
        // catalogue.
        const int index = base + i + 1 + (toggles[i] ? 4 : 0);
        const std::string name = std::string("control") + (index < 10 ? "0" : "") +
                                 std::to_string(index) + ".bmp";
        PlaceOnScreen(cr, Find(p, name), 100 + i * 110, 449, 110, 27);
        // The second button is added to itself at 0.3, which raises its channels to about 1.3
        // times their value, up to full.
        if (i == 1) PlaceOnScreen(cr, Find(p, name), 100 + i * 110, 449, 110, 27, CAIRO_OPERATOR_ADD, 0.3);
    }
    // Every button of the group, off above on, to compare the states.
    for (int k = 0; k < 8; ++k) {
        // Four columns 120 units apart in two rows 40 apart: k = 6 lands in column 2 of the lower
        // row, at (320, 190).
        const int index = base + k + 1;
        const std::string name = std::string("control") + (index < 10 ? "0" : "") +
                                 std::to_string(index) + ".bmp";
        PlaceOnScreen(cr, Find(p, name), 80 + (k % 4) * 120, 150 + (k / 4) * 40, 110, 27);
    }
    Corner(cr, p);
}

// These wrappers fix the section or base, because the sheet table takes functions of two
// parameters only.
void DrawList1Sheet(cairo_t* cr, const Pictures& p) { DrawListSheet(cr, p, 0); }
void DrawList2Sheet(cairo_t* cr, const Pictures& p) { DrawListSheet(cr, p, 1); }
void DrawViewer1Sheet(cairo_t* cr, const Pictures& p) { DrawViewerSheet(cr, p, 0); }
void DrawViewer2Sheet(cairo_t* cr, const Pictures& p) { DrawViewerSheet(cr, p, 8); }

void DrawTestSheet(cairo_t* cr, const Pictures& p) {
    FillOnScreen(cr, 0, 0, 640, 480, Bytes(50, 50, 50));
    // Five tiles of 128 units fill the 640 of a row, and the row at 416 ends exactly at 480.
    for (double y : {0.0, 416.0, 195.0}) {
        for (int i = 0; i < 5; ++i) PlaceOnScreen(cr, Find(p, "tavro_site.png"), i * 128, y, 128, 64);
    }
    PlaceOnScreen(cr, Find(p, "test_border.png"), 0, 90, 640, 80);
    TextOnScreen(cr, 15, 85, "Вопрос:", kWhite);
    TextOnScreen(cr, 70, 85, "3", Bytes(200, 0, 10));
    TextOnScreen(cr, 87, 85, "из", Bytes(255, 255, 200));
    TextOnScreen(cr, 110, 85, "10", Bytes(5, 255, 20));
    TextOnScreen(cr, 20, 115, "Сколько граней у четырёхугольной пирамиды, считая основание?",
         Bytes(5, 2, 255));
    TextOnScreen(cr, 20, 135, "Выберите один ответ из пяти.", Bytes(5, 2, 255));
    TextOnScreen(cr, 15, 280, "Варианты ответов:", kWhite);
    const char* options[] = {"4", "5", "6", "8", "9"};
    for (int k = 0; k < 5; ++k) {
        // The second option is shown as the chosen one. Bands follow each other without a gap, 30
        // units apart, and each label's baseline lies 18 below its band's top (287 and 305).
        PlaceOnScreen(cr, Find(p, k == 1 ? "test_answer.png" : "test_question.png"), 0, 287 + k * 30,
              640, 30);
        TextOnScreen(cr, 25, 305 + k * 30, options[k], kWhite);
    }
    // Painted after the question and the options, so the results window covers part of both, and
    // its medal and text go on top of it.
    PlaceOnScreen(cr, Find(p, "res_window.png"), 120, 140, 400, 200);
    PlaceOnScreen(cr, Find(p, "res_medal.png"), 155, 204, 70, 110);
    TextOnScreen(cr, 260, 210, "Правильных: 7", Bytes(0, 255, 0));
    TextOnScreen(cr, 260, 225, "Неправильных: 3", Bytes(255, 0, 0));
    TextOnScreen(cr, 260, 240, "Процент: 70%", Bytes(255, 235, 0));
    TextOnScreen(cr, 260, 255, "Ваша оценка: 3 (удовлетворительно)", Bytes(255, 235, 0));
    Corner(cr, p);
}

}  // namespace

// Covers the whole screen, so call it before drawing anything on the page. The text panel ends at
// 286 and the lower one starts at 285, so no screen blue shows between them. The keys are painted
// on kPanelBlue and therefore have to stand on the lower panel.
void DrawPageFrame(cairo_t* cr, const Pictures& p) {
    FillOnScreen(cr, 0, 0, 640, 480, kScreenBlue);
    FillOnScreen(cr, 5, 38, 630, 248, kTextPanel);
    FillOnScreen(cr, 5, 285, 630, 160, kPanelBlue);
    PlaceOnScreen(cr, Find(p, "buttonPREV.png"), 10, 290, 50, 50);
    PlaceOnScreen(cr, Find(p, "buttonNext.png"), 175, 290, 50, 50);
    TextOnScreen(cr, 90, 325, "3 / 7", Bytes(255, 255, 0));
    PlaceOnScreen(cr, Find(p, "viewcube.png"), 10, 390, 215, 50);
    Corner(cr, p);
}

// Each sheet gets its own surface, created, drawn, written and destroyed in one pass of the loop.
// The pictures are only read and remain the caller's; they must all be present, since the sheets
// do not check what Find returns.
bool WriteContactSheets(const Pictures& pictures, const char* folder) {
    struct Sheet {
        const char* name;
        void (*draw)(cairo_t* cr, const Pictures& pictures);
    };
    constexpr Sheet kSheets[] = {
        {"intro", DrawIntroSheet},     {"menu", DrawMenuSheet},       {"help", DrawHelpSheet},
        {"about", DrawAboutSheet},     {"list1", DrawList1Sheet},     {"list2", DrawList2Sheet},
        {"page", DrawPageSheet},       {"viewer1", DrawViewer1Sheet}, {"viewer2", DrawViewer2Sheet},
        {"test", DrawTestSheet},
    };
    bool ok = true;
    for (const Sheet& sheet : kSheets) {
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenW, kScreenH);
        cairo_t* cr = cairo_create(surface);
        sheet.draw(cr, pictures);
        cairo_destroy(cr);
        const std::string path = std::string(folder) + "/" + sheet.name + ".png";
        // The write stands before ok in the condition, so a failed sheet does not keep the later
        // ones from being written, yet the result stays false.
        ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS && ok;
        cairo_surface_destroy(surface);
    }
    return ok;
}
