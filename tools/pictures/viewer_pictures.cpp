// The 3D viewer's button strip, its sixteen option buttons, the cutting plane's two and the
// net's two.
//
// A button that is off is a dark slate with a hollow lamp and grey lettering; one that is on
// is green with a lit lamp, a tick and white lettering, so the two differ in colour, in
// brightness and in shape. The viewer brightens the chosen button itself (it adds 0.3 of the
// picture again), which keeps both states apart.
#include "canvas.h"
#include "pictures.h"
#include "viewer/viewer_buttons.h"

namespace {

constexpr double kStripW = 640, kStripH = 35;
constexpr double kStripTop = 445;  // overlay units: where the viewer draws the strip
constexpr double kButtonW = ViewerButtonRect(1).width, kButtonH = ViewerButtonRect(1).height;
constexpr double kButtonsLeft = ViewerButtonRect(1).left, kButtonsTop = ViewerButtonRect(1).top - kStripTop;
constexpr double kButtonsRight = ViewerButtonRect(kViewerButtons).left + ViewerButtonRect(kViewerButtons).width;
constexpr double kPlaneW = ViewerButtonRect(kPlaneButton).width;
constexpr double kNetW = ViewerButtonRect(kNetButton).width;

// Labels of options 1..4 for the polyhedra and for the solids of revolution.
constexpr const char* kLabels[2][4] = {
    {"Грани", "Каркас", "Рёбра", "Вершины"},
    {"Грани", "Каркас", "Ось", "Прозрачность"},
};

}  // namespace

void DrawViewerStrip(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kStripW, kStripH);
    FillVertical(cr, 0, kStripH, Bytes(30, 36, 96), Bytes(10, 10, 50));
    FillRect(cr, 0, 0, kStripW, 1.2, Bytes(110, 140, 230));
    // The tray the six buttons sit in, the cutting plane's and the net's last; the viewer's
    // keys are listed in the help.
    RoundedRectPath(cr, kButtonsLeft - 3, kButtonsTop - 2.5, kButtonsRight - kButtonsLeft + 6, kButtonH + 5, 6);
    SetColour(cr, Bytes(6, 6, 30));
    cairo_fill(cr);
}

namespace {

// One button of the given width: lamp at the left, label centred in the rest.
void DrawButton(cairo_t* cr, double width, bool on, const char* label) {
    FillRect(cr, 0, 0, width, kButtonH, Bytes(6, 6, 30));
    RoundedRectPath(cr, 1.5, 1.5, width - 3, kButtonH - 3, 5);
    SetColour(cr, on ? Bytes(190, 255, 210) : Bytes(85, 95, 135));
    cairo_fill(cr);
    RoundedRectPath(cr, 2.7, 2.7, width - 5.4, kButtonH - 5.4, 4);
    if (on) FillVertical(cr, 2.7, kButtonH - 2.7, Bytes(80, 205, 120), Bytes(20, 125, 62));
    else FillVertical(cr, 2.7, kButtonH - 2.7, Bytes(52, 58, 88), Bytes(30, 33, 56));

    // The lamp.
    constexpr double kLampX = 14, kLampY = kButtonH / 2, kLampR = 6.5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, kLampX, kLampY, kLampR, 0, 6.283185307179586);
    if (on) {
        SetColour(cr, kWhite);
        cairo_fill(cr);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, Bytes(20, 140, 60));
        cairo_move_to(cr, kLampX - 3.4, kLampY + 0.2);
        cairo_line_to(cr, kLampX - 0.9, kLampY + 2.8);
        cairo_line_to(cr, kLampX + 3.6, kLampY - 2.8);
        cairo_stroke(cr);
    } else {
        SetColour(cr, Bytes(20, 22, 40));
        cairo_fill_preserve(cr);
        SetColour(cr, Bytes(130, 140, 175));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }

    SetColour(cr, on ? kWhite : Bytes(175, 182, 210));
    DrawTextFit(cr, on ? Face::SansBold : Face::Sans, 11, (kLampX + kLampR + width) / 2 - 1,
                kButtonH / 2 + 4, width - kLampX - kLampR - 8, label, Align::Centre);
}

}  // namespace

void DrawViewerButton(cairo_t* cr, int index) {
    const int group = (index - 1) / 8;      // 0 polyhedra, 1 solids of revolution
    const bool on = (index - 1) % 8 >= 4;   // 5..8 and 13..16 show a switched-on option
    const int option = (index - 1) % 4;
    DrawButton(cr, kButtonW, on, kLabels[group][option]);
}

void DrawPlaneButtonOff(cairo_t* cr) { DrawButton(cr, kPlaneW, false, "Сечение"); }
void DrawPlaneButtonOn(cairo_t* cr) { DrawButton(cr, kPlaneW, true, "Сечение"); }
void DrawNetButtonOff(cairo_t* cr) { DrawButton(cr, kNetW, false, "Развёртка"); }
void DrawNetButtonOn(cairo_t* cr) { DrawButton(cr, kNetW, true, "Развёртка"); }
