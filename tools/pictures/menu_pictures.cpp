// The main menu's panels, the highlight of the selected one, and the intro picture.
//
// A panel is a pale plate with dark lettering: the highlight multiplies it (it can only
// darken or tint), and a warm multiplier turns a pale plate golden while dark lettering stays
// dark, so the selected panel reads at a glance.
#include <algorithm>
#include <cstdint>

#include "canvas.h"
#include "pictures.h"
#include "solids.h"

namespace {

constexpr double kPanelW = 370, kPanelH = 74;  // overlay units of the front panel
constexpr double kBorder = 4;                  // dark frame of the plate
constexpr Rgb kSlabBlue = Bytes(26, 26, 178);  // the lit slab the panel lies on
constexpr Rgb kPlateTop = Bytes(248, 250, 255), kPlateBottom = Bytes(206, 220, 250);
constexpr Rgb kFrame = Bytes(24, 54, 170);
constexpr SolidStyle kPanelIcon{Bytes(24, 54, 170), 2.6, Bytes(90, 140, 235), 0.30, true};

void DrawPlate(cairo_t* cr) {
    FillRect(cr, 0, 0, kPanelW, kPanelH, kSlabBlue);
    RoundedRectPath(cr, 1.5, 1.5, kPanelW - 3, kPanelH - 3, 12);
    SetColour(cr, kFrame);
    cairo_fill(cr);
    RoundedRectPath(cr, 1.5 + kBorder, 1.5 + kBorder, kPanelW - 3 - 2 * kBorder,
                    kPanelH - 3 - 2 * kBorder, 9);
    FillVertical(cr, 5, kPanelH - 5, kPlateTop, kPlateBottom);
}

// The icon's round badge at the left end of the plate.
constexpr double kBadgeX = 44, kBadgeY = kPanelH / 2, kBadgeR = 25;

void DrawBadge(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kBadgeX, kBadgeY, kBadgeR, 0, 6.283185307179586);
    SetColour(cr, Bytes(255, 255, 255));
    cairo_fill_preserve(cr);
    SetColour(cr, Bytes(120, 150, 225));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// All four titles at the size that fits the longest, so the ring reads as one set.
void DrawPanelTitle(cairo_t* cr, const char* title) {
    constexpr double kRoom = kPanelW - kBadgeX - kBadgeR - 24;
    SetFont(cr, Face::SansBold, 30);
    // One size for both sections' titles: the one that fits the wider of them.
    const double widest = std::max(TextWidth(cr, "Многогранники"), TextWidth(cr, "Тела вращения"));
    const double size = std::min(30.0, 30 * kRoom / widest);
    SetFont(cr, Face::SansBold, size);
    SetColour(cr, kInk);
    DrawText(cr, (kBadgeX + kBadgeR + kPanelW) / 2, kPanelH / 2 + size * 0.36, title,
             Align::Centre);
}

}  // namespace

void DrawMenuPanelPolyhedra(cairo_t* cr) {
    DrawPlate(cr);
    DrawBadge(cr);
    DrawSolid(cr, Solid::Cube, kBadgeX, kBadgeY, 30, kPanelIcon);
    DrawPanelTitle(cr, "Многогранники");
}

void DrawMenuPanelRevolution(cairo_t* cr) {
    DrawPlate(cr);
    DrawBadge(cr);
    DrawSolid(cr, Solid::Cylinder, kBadgeX, kBadgeY, 32, kPanelIcon);
    DrawPanelTitle(cr, "Тела вращения");
}

void DrawMenuPanelAbout(cairo_t* cr) {
    DrawPlate(cr);
    DrawBadge(cr);
    SetColour(cr, kFrame);
    cairo_new_sub_path(cr);
    cairo_arc(cr, kBadgeX, kBadgeY - 10, 3.4, 0, 6.283185307179586);
    cairo_fill(cr);
    RoundedRectPath(cr, kBadgeX - 3, kBadgeY - 3, 6, 18, 2.5);
    cairo_fill(cr);
    DrawPanelTitle(cr, "О программе");
}

void DrawMenuPanelExit(cairo_t* cr) {
    DrawPlate(cr);
    DrawBadge(cr);
    // A door ajar with an arrow leaving through it.
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kFrame);
    cairo_move_to(cr, kBadgeX + 2, kBadgeY - 8);
    cairo_line_to(cr, kBadgeX + 2, kBadgeY - 14);
    cairo_line_to(cr, kBadgeX - 12, kBadgeY - 14);
    cairo_line_to(cr, kBadgeX - 12, kBadgeY + 14);
    cairo_line_to(cr, kBadgeX + 2, kBadgeY + 14);
    cairo_line_to(cr, kBadgeX + 2, kBadgeY + 8);
    cairo_stroke(cr);
    cairo_move_to(cr, kBadgeX - 5, kBadgeY);
    cairo_line_to(cr, kBadgeX + 15, kBadgeY);
    cairo_move_to(cr, kBadgeX + 9, kBadgeY - 6);
    cairo_line_to(cr, kBadgeX + 15, kBadgeY);
    cairo_line_to(cr, kBadgeX + 9, kBadgeY + 6);
    cairo_stroke(cr);
    DrawPanelTitle(cr, "Выход");
}

void DrawMenuPanelFiller(cairo_t* cr) {
    DrawPlate(cr);
    // A quiet row of the solids the program teaches, so the back of the ring is not blank.
    constexpr SolidStyle kQuiet{Bytes(150, 175, 230), 2.0, Bytes(150, 175, 230), 0.18, true};
    constexpr Solid kRow[] = {Solid::Cube, Solid::Pyramid, Solid::Prism, Solid::Cylinder,
                              Solid::Cone, Solid::Sphere};
    for (int i = 0; i < 6; ++i) {
        DrawSolid(cr, kRow[i], 48 + i * 55, kPanelH / 2, 38, kQuiet);
    }
}

void DrawMenuHighlight(cairo_t* cr) {
    // White where the slab's edge shows, a warm gold over the plate and an orange frame:
    // multiplied with a panel this gilds the plate and darkens its frame.
    FillRect(cr, 0, 0, kPanelW, kPanelH, Bytes(255, 190, 110));
    RoundedRectPath(cr, 1.5 + kBorder, 1.5 + kBorder, kPanelW - 3 - 2 * kBorder,
                    kPanelH - 3 - 2 * kBorder, 9);
    FillVertical(cr, 5, kPanelH - 5, Bytes(255, 236, 150), Bytes(255, 196, 84));
    cairo_set_line_width(cr, 3);
    RoundedRectPath(cr, 8, 8, kPanelW - 16, kPanelH - 16, 7);
    SetColour(cr, Bytes(255, 170, 60));
    cairo_stroke(cr);
}

// --- The intro picture -----------------------------------------------------------------

namespace {

constexpr double kCard = 178;  // overlay units of the centred square

}  // namespace

void DrawIntroCard(cairo_t* cr) {
    // Colours here are the ones the pupil sees at full fade; CompensateIntroBlend turns them
    // into what the file stores.
    FillRect(cr, 0, 0, kCard, kCard, kScreenBlue);
    RoundedRectPath(cr, 4, 4, kCard - 8, kCard - 8, 14);
    FillVertical(cr, 4, kCard - 4, Bytes(30, 40, 150), Bytes(8, 6, 110));
    RoundedRectPath(cr, 4, 4, kCard - 8, kCard - 8, 14);
    SetColour(cr, Bytes(140, 190, 255));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);

    SetColour(cr, kWhite);
    DrawTextFit(cr, Face::SerifBold, 30, kCard / 2, 42, kCard - 24, "Vellomir", Align::Centre);
    SetColour(cr, kGold);
    DrawTextFit(cr, Face::SansBold, 15, kCard / 2, 62, kCard - 30, "Стереометрия", Align::Centre);

    const SolidStyle line{kWhite, 1.7, Bytes(120, 190, 255), 0.25, true};
    DrawSolid(cr, Solid::Cube, 44, 96, 38, line);
    DrawSolid(cr, Solid::Pyramid, 89, 96, 38, line);
    DrawSolid(cr, Solid::Prism, 134, 96, 36, line);
    const SolidStyle round{Bytes(255, 226, 120), 1.7, Bytes(255, 210, 90), 0.22, true};
    DrawSolid(cr, Solid::Cylinder, 44, 138, 34, round);
    DrawSolid(cr, Solid::Cone, 89, 138, 34, round);
    DrawSolid(cr, Solid::Sphere, 134, 138, 32, round);

    SetColour(cr, Bytes(170, 200, 255));
    DrawTextFit(cr, Face::Sans, 8.5, kCard / 2, 168, kCard - 30, "нажмите любую клавишу",
                Align::Centre);
}

void CompensateIntroBlend(cairo_surface_t* surface) {
    // On screen a pixel becomes picture x fade + screen x picture; at full fade that is
    // picture x (1 + screen). Dividing by (1 + screen) makes the card appear as drawn, and
    // the card's own screen-blue margin melt into the screen.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    uint8_t* pixels = cairo_image_surface_get_data(surface);
    const double gain[3] = {1 + kScreenBlue.b, 1 + kScreenBlue.g, 1 + kScreenBlue.r};  // B, G, R
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t out = 0xFF000000u;
            for (int channel = 0; channel < 3; ++channel) {
                const int shift = channel * 8;
                const double value = ((row[x] >> shift) & 0xFF) / gain[channel];
                out |= static_cast<uint32_t>(std::clamp(value + 0.5, 0.0, 255.0)) << shift;
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(surface);
}
