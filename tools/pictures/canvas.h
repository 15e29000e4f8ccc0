// Drawing helpers shared by every picture: colours, fonts, text placement, panels, key caps.
// All coordinates are overlay units of the place where the program shows the picture; the
// catalogue scales the Cairo context from those units to the picture's pixels.
#pragma once

#include <cairo.h>

struct Rgb {
    double r, g, b;  // 0..1
};

// A colour from its 0..255 bytes, as the program's own colour tables write them.
constexpr Rgb Bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// The colours the program draws around the pictures, so that a picture's edge meets them.
inline constexpr Rgb kScreenBlue = Bytes(10, 0, 190);  // clear colour of every screen
inline constexpr Rgb kBandBlue = Bytes(10, 0, 120);    // top and bottom bands of the lesson list
inline constexpr Rgb kPanelBlue = Bytes(5, 0, 100);    // lower panel of a lesson page
inline constexpr Rgb kTextPanel = Bytes(0, 50, 110);   // text panel of a lesson page
inline constexpr Rgb kWhite = Bytes(255, 255, 255);
inline constexpr Rgb kGold = Bytes(255, 204, 64);
inline constexpr Rgb kSky = Bytes(120, 200, 255);
inline constexpr Rgb kInk = Bytes(16, 32, 120);  // dark text on light plates

// Book and Italic: the Times-metric serif of the page pictures' labels and captions.
enum class Face { Sans, SansBold, Serif, SerifBold, Book, Italic };
enum class Align { Left, Centre, Right };

void SetColour(cairo_t* cr, Rgb colour, double alpha = 1.0);
void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb colour);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path with a top-to-bottom gradient between y0 and y1 and clears the path.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);

// Selects a face by family name (fontconfig) with fixed rendering options, so that the same
// machine always makes the same pixels whatever the user's fontconfig settings say.
void SetFont(cairo_t* cr, Face face, double size);
double TextWidth(cairo_t* cr, const char* utf8);
// Draws UTF-8 text with its baseline at y; x is the left end, centre or right end.
void DrawText(cairo_t* cr, double x, double y, const char* utf8, Align align = Align::Left);
// Like DrawText, but shrinks the size until the text fits maxWidth; returns the size used.
double DrawTextFit(cairo_t* cr, Face face, double size, double x, double y, double maxWidth,
                   const char* utf8, Align align = Align::Left);

// A keyboard key: a rounded light cap with a darker lower lip and its label centred.
struct KeyCapStyle {
    Rgb top, bottom, lip, label;
    double labelSize;
};
inline constexpr KeyCapStyle kLightKey{Bytes(250, 250, 255), Bytes(205, 215, 240),
                                       Bytes(110, 125, 175), Bytes(20, 30, 90), 0};
void DrawKeyCap(cairo_t* cr, double x, double y, double w, double h, const char* label,
                double labelSize, const KeyCapStyle& style = kLightKey);
// Width a key cap needs for its label at a size, with its side margins.
double KeyCapWidth(cairo_t* cr, const char* label, double labelSize, double minWidth);
