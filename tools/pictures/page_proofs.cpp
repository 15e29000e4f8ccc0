// Proofs of the page pictures: a contact sheet and mock lesson pages.
#include "page_proofs.h"

#include <string>

#include "canvas.h"
#include "contact_sheet.h"

namespace {

// Writes PNG proofs from page pictures that are already rendered. WritePageProofs lays them all
// out on one sheet, then sets each on its own mock page, taking the name from the catalogue entry
// at the same index. The surfaces passed in stay the caller's; the sheet and the screens are
// created, saved and destroyed here.
constexpr int kColumns = 3;
constexpr int kCellW = 400, kCellH = 150, kMargin = 12, kNameLine = 20;  // sheet pixels

// "pages/telo_points.png" -> "telo_points"
std::string BaseName(const PictureInfo& picture) {
    std::string name(picture.fileName);
    // Without a slash find gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    name = name.substr(name.find('/') + 1);
    return name.substr(0, name.rfind('.'));
}

bool Save(cairo_surface_t* surface, const std::string& path) {
    // When cairo cannot create a surface it returns one in an error state, not null, so that
    // failure also comes out here as false.
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Every page picture at one pixel an overlay unit, its name beneath.
bool WriteSheet(const std::array<cairo_surface_t*, kPagePictureCount>& pages,
                const std::string& path) {
    // Rounds up, so that a last row that is not full still gets its height: (33 + 2) / 3 = 11
    // rows, and 34 pictures would take 12.
    const int rows = (kPagePictureCount + kColumns - 1) / kColumns;
    const int width = kColumns * (kCellW + kMargin) + kMargin;
    const int height = rows * (kCellH + kNameLine + kMargin) + kMargin;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    FillRect(cr, 0, 0, width, height, kPanelBlue);
    for (int i = 0; i < kPagePictureCount; ++i) {
        const double x = kMargin + (i % kColumns) * (kCellW + kMargin);
        // Picture 4 falls in column 1 of row 1: x = 12 + 412 = 424, y = 12 + 182 = 194.
        const double y = kMargin + (i / kColumns) * (kCellH + kNameLine + kMargin);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, double(kCellW) / cairo_image_surface_get_width(pages[i]),
                    double(kCellH) / cairo_image_surface_get_height(pages[i]));
        // The source is fixed to the coordinates in force at this call, so the move and the scale
        // must come first.
        cairo_set_source_surface(cr, pages[i], 0, 0);
        // The filter belongs to the current source pattern; set before the source, it would be
        // lost with the old one.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        // Drops the cell's move and scale, since the name below is placed in whole-sheet pixels.
        cairo_restore(cr);
        SetFont(cr, Face::Sans, 13);
        SetColour(cr, kWhite);
        DrawText(cr, x, y + kCellH + 15, BaseName(kPagePictures[i]).c_str());
    }
    cairo_destroy(cr);
    const bool ok = Save(sheet, path);
    cairo_surface_destroy(sheet);
    return ok;
}

// The picture where a lesson page shows it: 400 x 150 units at (230, 290).
bool WriteMockPage(cairo_surface_t* picture, const std::string& name,
                   const std::array<cairo_surface_t*, kPictureCount>& catalogue,
                   const std::string& path) {
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenW, kScreenH);
    cairo_t* cr = cairo_create(screen);
    DrawPageFrame(cr, catalogue);
    TextOnScreen(cr, 20, 50, "Рисунок страницы урока:", kWhite, true);
    TextOnScreen(cr, 20, 69, ("images\\pages\\" + name + ".png").c_str(), Bytes(255, 255, 0), true);
    PlaceOnScreen(cr, picture, 230, 290, 400, 150);
    cairo_destroy(cr);
    const bool ok = Save(screen, path);
    cairo_surface_destroy(screen);
    return ok;
}

}  // namespace

bool WritePageProofs(const std::array<cairo_surface_t*, kPagePictureCount>& pages,
                     const std::array<cairo_surface_t*, kPictureCount>& catalogue,
                     const char* folder) {
    bool ok = WriteSheet(pages, std::string(folder) + "/pages_sheet.png");
    for (int i = 0; i < kPagePictureCount; ++i) {
        const std::string name = BaseName(kPagePictures[i]);
        // The call stands before ok, so that one failed file does not stop the remaining pages
        // from being written.
        ok = WriteMockPage(pages[i], name, catalogue,
                           std::string(folder) + "/page_" + name + ".png") && ok;
    }
    return ok;
}
