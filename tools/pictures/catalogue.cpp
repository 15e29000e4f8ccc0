// The picture catalogue. Sizes: about 3.2 pixels an overlay unit (twice what a 1024 x 768
// screen shows), less for the large uncompressed BMPs; widths are multiples of 4 so that RGB
// rows need no padding when uploaded. The menu panels and the intro picture are placed by the
// 3D view and sized from the overlay area they cover.
#include "catalogue.h"

#include <string>

#include "bmp_file.h"
#include "pictures.h"

namespace {

using enum PictureFormat;

// Binds a button number at compile time: the table's draw field is a plain function pointer taking
// only a cairo_t*, and each Button<n> is a separate function of that type which passes its n on to
// DrawViewerButton.
template <int index>
void Button(cairo_t* cr) {
    DrawViewerButton(cr, index);
}

}  // namespace

// Each row gives the file name, the size in pixels, the size in overlay units, the draw procedure,
// an optional finish step and the format. The row order is a contract: the contact sheets receive
// their surfaces as a parallel array, and Find there uses one index for both. kPictureCount must
// grow with the table, since a spare entry would be zero-filled and have a null draw pointer,
// while a row too many does not compile.
const std::array<PictureInfo, kPictureCount> kPictures{{
    {"tex01.bmp", 720, 144, 370, 74, DrawMenuPanelPolyhedra, nullptr, Bmp},
    {"tex02.bmp", 720, 144, 370, 74, DrawMenuPanelRevolution, nullptr, Bmp},
    {"tex03.bmp", 720, 144, 370, 74, DrawMenuPanelAbout, nullptr, Bmp},
    {"tex04.bmp", 720, 144, 370, 74, DrawMenuPanelExit, nullptr, Bmp},
    {"tex05.bmp", 720, 144, 370, 74, DrawMenuPanelFiller, nullptr, Bmp},
    {"tex_blend.bmp", 720, 144, 370, 74, DrawMenuHighlight, nullptr, Bmp},
    {"vlm.bmp", 448, 448, 178, 178, DrawIntroCard, CompensateIntroBlend, Bmp},
    {"help01.bmp", 608, 144, 190, 45, DrawHelpStrip1, nullptr, Bmp},
    {"help02.bmp", 608, 144, 190, 45, DrawHelpStrip2, nullptr, Bmp},
    {"help03.bmp", 608, 144, 190, 45, DrawHelpStrip3, nullptr, Bmp},
    {"help04.bmp", 608, 144, 190, 45, DrawHelpStrip4, nullptr, Bmp},
    {"gui01.bmp", 288, 80, 90, 25, DrawCornerMark, nullptr, Bmp},
    {"backline.bmp", 1280, 70, 640, 35, DrawViewerStrip, nullptr, Bmp},
    {"control01.bmp", 284, 86, 88, 27, Button<1>, nullptr, Bmp},
    {"control02.bmp", 284, 86, 88, 27, Button<2>, nullptr, Bmp},
    {"control03.bmp", 284, 86, 88, 27, Button<3>, nullptr, Bmp},
    {"control04.bmp", 284, 86, 88, 27, Button<4>, nullptr, Bmp},
    {"control05.bmp", 284, 86, 88, 27, Button<5>, nullptr, Bmp},
    {"control06.bmp", 284, 86, 88, 27, Button<6>, nullptr, Bmp},
    {"control07.bmp", 284, 86, 88, 27, Button<7>, nullptr, Bmp},
    {"control08.bmp", 284, 86, 88, 27, Button<8>, nullptr, Bmp},
    {"control09.bmp", 284, 86, 88, 27, Button<9>, nullptr, Bmp},
    {"control10.bmp", 284, 86, 88, 27, Button<10>, nullptr, Bmp},
    {"control11.bmp", 284, 86, 88, 27, Button<11>, nullptr, Bmp},
    {"control12.bmp", 284, 86, 88, 27, Button<12>, nullptr, Bmp},
    {"control13.bmp", 284, 86, 88, 27, Button<13>, nullptr, Bmp},
    {"control14.bmp", 284, 86, 88, 27, Button<14>, nullptr, Bmp},
    {"control15.bmp", 284, 86, 88, 27, Button<15>, nullptr, Bmp},
    {"control16.bmp", 284, 86, 88, 27, Button<16>, nullptr, Bmp},
    {"control17.bmp", 284, 86, 88, 27, DrawPlaneButtonOff, nullptr, Bmp},
    {"control18.bmp", 284, 86, 88, 27, DrawPlaneButtonOn, nullptr, Bmp},
    {"control19.bmp", 284, 86, 88, 27, DrawNetButtonOff, nullptr, Bmp},
    {"control20.bmp", 284, 86, 88, 27, DrawNetButtonOn, nullptr, Bmp},
    {"buttonNext.png", 160, 160, 50, 50, DrawPageKeyNext, nullptr, Png},
    {"buttonPREV.png", 160, 160, 50, 50, DrawPageKeyPrev, nullptr, Png},
    {"viewcube.png", 688, 160, 215, 50, DrawViewKeyCube, nullptr, Png},
    {"viewpyramide.png", 688, 160, 215, 50, DrawViewKeyPyramid, nullptr, Png},
    {"viewcylinder.png", 688, 160, 215, 50, DrawViewKeyCylinder, nullptr, Png},
    {"viewcone.png", 688, 160, 215, 50, DrawViewKeyCone, nullptr, Png},
    {"viewsphere.png", 688, 160, 215, 50, DrawViewKeySphere, nullptr, Png},
    {"viewregular.png", 688, 160, 215, 50, DrawViewKeyRegular, nullptr, Png},
    {"head01.png", 1408, 352, 440, 110, DrawHeadingPolyhedra, nullptr, Png},
    {"head02.png", 1408, 352, 440, 110, DrawHeadingRevolution, nullptr, Png},
    {"testQ.png", 576, 288, 180, 90, DrawTestKey, nullptr, Png},
    {"tavro.png", 1408, 352, 440, 110, DrawMakerMark, nullptr, Png},
    {"slogan.png", 576, 288, 180, 90, DrawSlogan, nullptr, Png},
    {"input.png", 1280, 160, 400, 50, DrawAnswerField, nullptr, Png},
    {"test_border.png", 2048, 256, 640, 80, DrawQuestionBorder, nullptr, Png},
    {"test_question.png", 2048, 96, 640, 30, DrawOptionBand, nullptr, Png},
    {"test_answer.png", 2048, 96, 640, 30, DrawChosenOptionBand, nullptr, Png},
    {"tavro_site.png", 408, 204, 128, 64, DrawTestTile, nullptr, Png},
    {"res_window.png", 1280, 640, 400, 200, DrawResultsWindow, nullptr, Png},
    {"res_medal.png", 224, 352, 70, 110, DrawResultsMedal, nullptr, Png},
    {"answer_button.png", 448, 96, 140, 30, DrawAnswerButton, nullptr, Png},
    {"help05.bmp", 608, 144, 190, 45, DrawHelpStrip5, nullptr, Bmp},
    {"pupil_button.png", 400, 64, 124, 20, DrawPupilButton, nullptr, Png},
    {"about.png", 1024, 1024, 480, 480, DrawAboutBox, nullptr, Png},
}};

// Draws in overlay units on a surface measured in pixels, then lets the picture's finish step work
// on the raw result. RGB24 keeps no alpha, so what a draw procedure leaves uncovered comes out
// black and not transparent.
cairo_surface_t* RenderPicture(const PictureInfo& picture) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.widthPx, picture.heightPx);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The scale comes from the two sizes in the table, so a draw procedure covers 0..widthUnits by
    // 0..heightUnits whatever the pixel size: input.png has 1280 / 400 = 160 / 50 = 3.2. The axes
    // are scaled apart and may differ a little; the control buttons get 284 / 88 = 3.227 across
    // and 86 / 27 = 3.185 down. Changing a pixel size needs no change in the drawing, as long as
    // the proportions stay close.
    cairo_scale(cr, picture.widthPx / picture.widthUnits, picture.heightPx / picture.heightUnits);
    picture.draw(cr);
    // The surface outlives its context, which holds only a reference to it. The flush completes
    // pending drawing, so that finish may read and change the pixels directly.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // Null for every row but vlm.bmp, whose pixels CompensateIntroBlend processes after the
    // drawing.
    if (picture.finish) picture.finish(surface);
    return surface;
}

// The row's format field picks the writer, not the extension in the file name, so the two have to
// agree in the table. The folder must exist already, as neither the path building here nor Cairo
// creates it. The surface stays the caller's.
bool WritePicture(const PictureInfo& picture, cairo_surface_t* surface, const char* folder) {
    const std::string path = std::string(folder) + "/" + std::string(picture.fileName);
    if (picture.format == PictureFormat::Bmp) return WriteBmp24(surface, path.c_str());
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}
