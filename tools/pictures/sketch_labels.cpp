// Labels of the line drawings: names with lowered indices, set where no line or other label
// is, and short captions.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "sketch.h"

namespace {

constexpr double kNameSize = 11.5;      // overlay units: capitals of point names
constexpr double kIndexShare = 0.64;    // the lowered index, of the name's size
constexpr double kIndexDrop = 0.30;     // of the name's size below the baseline
constexpr double kPadding = 1.8;        // between a label's letters and a line's middle
constexpr double kLabelGap = 2.6;       // between two labels, so that they read apart
constexpr double kEdgeMargin = 3.5;     // from the card's edge

struct Parts {
    std::string main, index;
};

// "A1" is A with a lowered 1, "O1" likewise; "2πR" has no index (its digit leads).
Parts Split(const char* name) {
    const std::string text = name;
    for (size_t i = 1; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        const bool afterLetter = std::isalpha(static_cast<unsigned char>(text[i - 1])) != 0;
        if (digit && afterLetter) return {text.substr(0, i), text.substr(i)};
    }
    return {text, ""};
}

// The ink box of a label set with its baseline origin at (0, 0).
Box Measure(cairo_t* cr, const Parts& parts) {
    SetFont(cr, Face::Italic, kNameSize);
    cairo_text_extents_t main;
    cairo_text_extents(cr, parts.main.c_str(), &main);
    Box box{main.x_bearing, main.y_bearing, main.x_bearing + main.width,
            main.y_bearing + main.height};
    if (!parts.index.empty()) {
        SetFont(cr, Face::Italic, kNameSize * kIndexShare);
        cairo_text_extents_t index;
        cairo_text_extents(cr, parts.index.c_str(), &index);
        const double x = main.x_advance, y = kNameSize * kIndexDrop;
        box.x1 = std::max(box.x1, x + index.x_bearing + index.width);
        box.y1 = std::max(box.y1, y + index.y_bearing + index.height);
    }
    return box;
}

void Show(cairo_t* cr, const Parts& parts, double x, double y, Rgb colour) {
    SetColour(cr, colour);
    SetFont(cr, Face::Italic, kNameSize);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, parts.main.c_str());
    if (!parts.index.empty()) {
        double ax, ay;
        cairo_get_current_point(cr, &ax, &ay);
        SetFont(cr, Face::Italic, kNameSize * kIndexShare);
        cairo_move_to(cr, ax, y + kNameSize * kIndexDrop);
        cairo_show_text(cr, parts.index.c_str());
    }
    cairo_new_path(cr);
}

bool Overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// A dot's box about the labelled point: the label of that point may come as close as it likes.
bool OwnDot(const Box& b, P2 p) {
    constexpr double kDotBox = 4;
    return b.x1 - b.x0 < kDotBox && p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1;
}

// Liang-Barsky: does the segment pass through the box?
bool Crosses(const Box& box, P2 a, P2 b) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool Free(const Sketch& sketch, const Box& box, P2 anchor) {
    const Box padded{box.x0 - kPadding, box.y0 - kPadding, box.x1 + kPadding, box.y1 + kPadding};
    if (padded.x0 < kEdgeMargin || padded.y0 < kEdgeMargin || padded.x1 > kCardW - kEdgeMargin ||
        padded.y1 > kCardH - kEdgeMargin) {
        return false;
    }
    for (const auto& piece : sketch.ink) {
        if (Crosses(padded, piece[0], piece[1])) return false;
    }
    const Box apart{box.x0 - kLabelGap, box.y0 - kLabelGap, box.x1 + kLabelGap,
                    box.y1 + kLabelGap};
    for (const Box& other : sketch.taken) {
        if (!OwnDot(other, anchor) && Overlap(apart, other)) return false;
    }
    return true;
}

// Sets the label beside anchor toward dirDeg, or at the nearest free direction and distance.
void Place(Sketch& sketch, P2 anchor, const char* name, double dirDeg, Rgb colour,
           double extraGap = 0) {
    const Parts parts = Split(name);
    const Box ink = Measure(sketch.cr, parts);
    const double halfW = (ink.x1 - ink.x0) / 2, halfH = (ink.y1 - ink.y0) / 2;
    constexpr double kGaps[] = {2.0, 4.0, 7.0, 11.0, 16.0, 22.0};
    constexpr int kGapCount = 6;
    constexpr double kTurnDeg = 15;
    Box chosen{};
    bool found = false;
    // Cost: a turn of 15 degrees weighs as much as half a step to the next distance.
    for (int cost = 0; cost < 40 && !found; ++cost) {
        for (int gap = 0; gap < kGapCount && !found; ++gap) {
            const int turn = cost - gap * 2;
            if (turn < 0 || turn > 12) continue;
            for (int sign : {1, -1}) {
                if (turn == 0 && sign < 0) continue;
                const double a = Radians(dirDeg + sign * turn * kTurnDeg);
                const double dx = std::cos(a), dy = -std::sin(a);
                const double reach =
                    kGaps[gap] + extraGap + halfW * std::fabs(dx) + halfH * std::fabs(dy);
                const P2 centre{anchor.x + dx * reach, anchor.y + dy * reach};
                const Box box{centre.x - halfW, centre.y - halfH, centre.x + halfW,
                              centre.y + halfH};
                if (Free(sketch, box, anchor)) {
                    chosen = box;
                    found = true;
                    break;
                }
            }
        }
    }
    if (!found) {
        // Drawn anyway, where asked, and said so: someone has to move a line or the label.
        std::fprintf(stderr, "vellomir-pictures: no clear place for the label %s\n", name);
        const double a = Radians(dirDeg);
        const double reach = kGaps[0] + std::max(halfW, halfH);
        const P2 centre{anchor.x + std::cos(a) * reach, anchor.y - std::sin(a) * reach};
        chosen = {centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
    }
    Show(sketch.cr, parts, chosen.x0 - ink.x0, chosen.y0 - ink.y0, colour);
    sketch.taken.push_back(chosen);
}

double ScreenAngleDeg(P2 from, P2 to) {
    return std::atan2(-(to.y - from.y), to.x - from.x) * 180 / kPi;
}

}  // namespace

void LabelPoint(Sketch& sketch, Vec3 p, const char* name, double dirDeg) {
    Place(sketch, Project(sketch.view, p), name, dirDeg, kSketchInk);
}

void LabelAway(Sketch& sketch, Vec3 p, const char* name, Vec3 from) {
    const P2 at = Project(sketch.view, p);
    Place(sketch, at, name, ScreenAngleDeg(Project(sketch.view, from), at), kSketchInk);
}

void LabelLength(Sketch& sketch, Vec3 a, Vec3 b, const char* name, double dirDeg, Rgb colour,
                 double along) {
    // A little further off than a point's name: a length names the whole segment.
    constexpr double kLengthGap = 1.5;
    Place(sketch, Project(sketch.view, Lerp(a, b, along)), name, dirDeg, colour, kLengthGap);
}

void LabelAt(Sketch& sketch, P2 centre, const char* name, Rgb colour) {
    const Parts parts = Split(name);
    const Box ink = Measure(sketch.cr, parts);
    const double halfW = (ink.x1 - ink.x0) / 2, halfH = (ink.y1 - ink.y0) / 2;
    Show(sketch.cr, parts, centre.x - halfW - ink.x0, centre.y - halfH - ink.y0, colour);
    sketch.taken.push_back(
        {centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH});
}

void Caption(Sketch& sketch, double x, double y, const char* utf8, Align align, double size) {
    cairo_t* cr = sketch.cr;
    SetFont(cr, Face::Book, size);
    SetColour(cr, kSketchInk);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8, &extents);
    double left = x;
    if (align == Align::Centre) left -= extents.x_advance / 2;
    if (align == Align::Right) left -= extents.x_advance;
    DrawText(cr, x, y, utf8, align);
    sketch.taken.push_back({left + extents.x_bearing, y + extents.y_bearing,
                            left + extents.x_bearing + extents.width,
                            y + extents.y_bearing + extents.height});
}
