// Drawing helpers shared by every picture.
#include "canvas.h"

#include <algorithm>

// Sets colours and fonts, builds shapes and places text on a Cairo context for the pictures. The
// helpers work through the state of that context: a colour, gradient or font set by one stays in
// force for the next, so text is measured and drawn in the font chosen last. Shape and fill are
// separate steps, with RoundedRectPath leaving a path that a later fill consumes. DrawKeyCap puts
// all of these together.
void SetColour(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    SetColour(cr, colour);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is cut to half the shorter side, or opposite arcs would overlap: a 100 x 20 box
    // asked for 15 gets 10 and has semicircular ends.
    const double r = std::min({radius, w / 2, h / 2});
    constexpr double kQuarter = 1.5707963267948966;
    // Without a new sub-path Cairo would join the current point to the start of the first arc. The
    // arcs then run clockwise from the top right, and Cairo draws the straight sides between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kQuarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kQuarter);
    cairo_arc(cr, x + r, y + h - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    // The context holds its own reference, so the gradient remains its source after this; set a
    // colour before drawing anything else.
    cairo_pattern_destroy(gradient);
}

void SetFont(cairo_t* cr, Face face, double size) {
    struct FaceInfo {
        const char* family;
        cairo_font_weight_t weight;
    };
    FaceInfo info{"DejaVu Sans", CAIRO_FONT_WEIGHT_NORMAL};
    cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL;
    switch (face) {
    case Face::Sans: break;
    case Face::SansBold: info = {"DejaVu Sans", CAIRO_FONT_WEIGHT_BOLD}; break;
    case Face::Serif: info = {"DejaVu Serif", CAIRO_FONT_WEIGHT_NORMAL}; break;
    case Face::SerifBold: info = {"DejaVu Serif", CAIRO_FONT_WEIGHT_BOLD}; break;
    case Face::Book: info = {"Liberation Serif", CAIRO_FONT_WEIGHT_NORMAL}; break;
    case Face::Italic:
        info = {"Liberation Serif", CAIRO_FONT_WEIGHT_NORMAL};
        slant = CAIRO_FONT_SLANT_ITALIC;
        break;
    }
    cairo_select_font_face(cr, info.family, slant, info.weight);
    cairo_set_font_size(cr, size);
    // Unhinted outlines with grey antialiasing: the pictures are scaled by the program, so
    // hinting to the picture's pixel grid would buy nothing and would follow local settings.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const char* utf8) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8, &extents);
    // The advance, not the inked width, so spaces at the ends count too.
    return extents.x_advance;
}

void DrawText(cairo_t* cr, double x, double y, const char* utf8, Align align) {
    const double width = TextWidth(cr, utf8);
    if (align == Align::Centre) x -= width / 2;
    if (align == Align::Right) x -= width;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8);
    // Showing text leaves a current point at its end, which a following path could start from.
    cairo_new_path(cr);
}

double DrawTextFit(cairo_t* cr, Face face, double size, double x, double y, double maxWidth,
                   const char* utf8, Align align) {
    SetFont(cr, face, size);
    const double width = TextWidth(cr, utf8);
    if (width > maxWidth) {
        // With metrics hinting off the width grows in proportion to the size, so one step is
        // enough: size 20 and width 200 for a limit of 150 give size 15.
        size *= maxWidth / width;
        SetFont(cr, face, size);
    }
    DrawText(cr, x, y, utf8, align);
    return size;
}

double KeyCapWidth(cairo_t* cr, const char* label, double labelSize, double minWidth) {
    SetFont(cr, Face::SansBold, labelSize);
    // The margins are 0.55 of the label size on either side: at size 20 the label's width plus 22.
    return std::max(minWidth, TextWidth(cr, label) + labelSize * 1.1);
}

void DrawKeyCap(cairo_t* cr, double x, double y, double w, double h, const char* label,
                double labelSize, const KeyCapStyle& style) {
    const double radius = h * 0.22;
    const double lip = h * 0.12;
    RoundedRectPath(cr, x, y, w, h, radius);
    SetColour(cr, style.lip);
    cairo_fill(cr);
    // The face is inset and stops above the lip, leaving the darker shape visible below. For h =
    // 50 it runs from y + 1.5 to y + 44, with 6 units of lip under it.
    RoundedRectPath(cr, x + h * 0.04, y + h * 0.03, w - h * 0.08, h - lip - h * 0.03, radius * 0.9);
    FillVertical(cr, y, y + h - lip, style.top, style.bottom);
    SetFont(cr, Face::SansBold, labelSize);
    SetColour(cr, style.label);
    // DejaVu capitals stand 0.73 of the size high: centre them on the cap's face.
    const double baseline = y + (h - lip) / 2 + labelSize * 0.365;
    DrawText(cr, x + w / 2, baseline, label, Align::Centre);
}
