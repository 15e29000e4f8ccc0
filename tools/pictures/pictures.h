// The drawing procedures of the catalogue's pictures. Each draws in the overlay units of the
// rectangle where the program shows its picture (the menu panels and the intro picture in
// units of the overlay area they cover on screen).
#pragma once

#include <cairo.h>

// Main menu and intro.
void DrawMenuPanelPolyhedra(cairo_t* cr);
void DrawMenuPanelRevolution(cairo_t* cr);
void DrawMenuPanelAbout(cairo_t* cr);
void DrawMenuPanelExit(cairo_t* cr);
void DrawMenuPanelFiller(cairo_t* cr);
void DrawMenuHighlight(cairo_t* cr);
void DrawIntroCard(cairo_t* cr);
// The intro is blended as picture x fade + screen x picture: turns the drawn colours into the
// stored ones that come out as drawn at full fade over the screen's blue.
void CompensateIntroBlend(cairo_surface_t* surface);

// Help, corner mark and about box.
void DrawHelpStrip1(cairo_t* cr);
void DrawHelpStrip2(cairo_t* cr);
void DrawHelpStrip3(cairo_t* cr);
void DrawHelpStrip4(cairo_t* cr);
void DrawHelpStrip5(cairo_t* cr);  // with the journal on
void DrawCornerMark(cairo_t* cr);
void DrawAboutBox(cairo_t* cr);

// The 3D viewer's strip and its option buttons (index 1..16 as the viewer numbers them).
void DrawViewerStrip(cairo_t* cr);
void DrawViewerButton(cairo_t* cr, int index);
void DrawPlaneButtonOff(cairo_t* cr);
void DrawPlaneButtonOn(cairo_t* cr);
void DrawNetButtonOff(cairo_t* cr);
void DrawNetButtonOn(cairo_t* cr);

// Lesson list and lesson page.
void DrawPageKeyPrev(cairo_t* cr);
void DrawPageKeyNext(cairo_t* cr);
void DrawViewKeyCube(cairo_t* cr);
void DrawViewKeyPyramid(cairo_t* cr);
void DrawViewKeyCylinder(cairo_t* cr);
void DrawViewKeyCone(cairo_t* cr);
void DrawViewKeySphere(cairo_t* cr);
void DrawViewKeyRegular(cairo_t* cr);
void DrawHeadingPolyhedra(cairo_t* cr);
void DrawHeadingRevolution(cairo_t* cr);
void DrawTestKey(cairo_t* cr);
void DrawMakerMark(cairo_t* cr);
void DrawSlogan(cairo_t* cr);
void DrawAnswerField(cairo_t* cr);

// Test screen.
void DrawQuestionBorder(cairo_t* cr);
void DrawOptionBand(cairo_t* cr);
void DrawChosenOptionBand(cairo_t* cr);
void DrawTestTile(cairo_t* cr);
void DrawResultsWindow(cairo_t* cr);
void DrawResultsMedal(cairo_t* cr);
void DrawAnswerButton(cairo_t* cr);

// The corner's plate of the pupil at the desk, with the journal on.
void DrawPupilButton(cairo_t* cr);
