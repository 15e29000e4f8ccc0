// The corner's plate of the pupil at the desk, placed by the screen shown.
#include "pupil/pupil_badge.h"

#include "journal/journal.h"
#include "platform/keys.h"
#include "platform/cp1251.h"
#include "pupil/pupil_keys.h"
#include "state/app_state.h"

namespace {

constexpr auto kBetween = Cp1251(" · ");
constexpr auto kCut = Cp1251("…");
constexpr int kPlateHeight = 24;
constexpr int kPadding = 6;         // from the plate's edge to the text, and between text and button
constexpr int kBottomPlate = 98;    // x: right of the corner picture (5 + 90 wide)
constexpr int kBottomTop = 451;     // beside the corner picture, 5 above the bottom edge
constexpr int kViewerPlate = 14;    // the viewer's: inside its frame, at the top left
constexpr int kViewerTop = 14;
constexpr int kBaselineBelowTop = 16;
constexpr int kRightEdge = 636;     // the plate ends short of the screen's edge

}  // namespace

PupilBadge DecidePupilBadge() {
    PupilBadge badge;
    if (!JournalOn() || !PupilNamed() || app.screen == ScreenIntro || app.screen == ScreenPupil) return badge;
    badge.shown = true;
    const std::string className = ShownCp1251(RecordClass());
    badge.text = className.empty() ? std::string(journal.name.View()) : className + std::string(kBetween.View()) +
                                                                             std::string(journal.name.View());
    badge.buttonShown = PupilChangeOffered();
    const bool viewer = app.screen == ScreenViewer;
    const int left = viewer ? kViewerPlate : kBottomPlate;
    const int top = viewer ? kViewerTop : kBottomTop;
    const int buttonRoom = badge.buttonShown ? kPadding + kBadgeButtonWidth : 0;
    const auto most = static_cast<std::size_t>((kRightEdge - left - 2 * kPadding - buttonRoom) / kBadgeCharWidth);
    if (badge.text.size() > most) badge.text = badge.text.substr(0, most - kCut.length) + std::string(kCut.View());
    const int textWidth = kBadgeCharWidth * static_cast<int>(badge.text.size());
    badge.plate = {left, top, 2 * kPadding + textWidth + buttonRoom, kPlateHeight};
    badge.textX = left + kPadding;
    badge.textY = top + kBaselineBelowTop;
    if (badge.buttonShown)
        badge.button = {left + kPadding + textWidth + kPadding, top + (kPlateHeight - kBadgeButtonHeight) / 2,
                        kBadgeButtonWidth, kBadgeButtonHeight};
    return badge;
}

HitTable PupilChangeHitAreas() {
    const PupilBadge badge = DecidePupilBadge();
    if (!badge.buttonShown) return {};
    return {HitArea(badge.button, {kKeyF3})};
}
