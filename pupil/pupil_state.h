// The pupil's screen: who sits at the desk, asked once a run right after the intro when the
// journal is on, and again whenever «Сменить ученика» is asked for. With class lists in the
// journal folder the pupil chooses the class and then the name from lists (the arrows, Enter,
// a click, or the first letters typed); without them, or for a pupil the lists do not hold, the
// name is typed as the test's field always took it.
#pragma once

#include <cstdint>

#include "base/fixed_text.h"
#include "journal/journal.h"
#include "journal/roster.h"
#include "state/app_state.h"

enum PupilStep : std::uint8_t {
    PupilChoosingClass,  // the list of classes
    PupilChoosingName,   // the list of the class chosen
    PupilTypingName,     // the name field
};

inline constexpr std::size_t kPupilFilterLimit = kPupilNameLimit;  // letters typed to narrow a list
using PupilFilter = FixedText<kPupilFilterLimit>;

// Lives for the whole run; made anew each time the screen opens (OpenPupilScreen), when the
// class lists are read again, so that a list the teacher has just saved is offered at once.
struct PupilScreenState {
    Rosters rosters;            // the class lists as the screen opened
    PupilStep step = PupilTypingName;
    int classIndex = -1;        // the class chosen, of rosters.classes; -1: none
    PupilFilter filter;         // Windows-1251: the first letters typed, narrowing the list
    int selected = -1;          // the row selected, of PupilRows(); -1: none yet, so that no
                                // Enter pressed blindly names anybody
    int firstShown = 0;         // the first row shown; the list scrolls with the selection
    bool nothingChosen = false; // Enter with no row selected: the screen says how to choose
    Screen returnTo = ScreenMenu;  // where the screen goes once a pupil is named
    bool mayCancel = false;     // another pupil asked for: Escape at the first step keeps the one before
    // The name field: the name typed (Windows-1251). The name offered again stands selected,
    // with «Enter — это вы?», and the first character typed replaces it.
    PupilName typed;
    bool typedSelected = false;
    bool typedRefused = false;  // Enter on a name NameAccepted refuses
};
extern PupilScreenState pupilScreen;
