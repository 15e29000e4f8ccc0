// The pupil's screen as data: its rows, its lines of text, its keys and its clicks; no GL here,
// the drawing is pupil_screen.cpp's.
#pragma once

#include <string>
#include <vector>

#include "platform/keys.h"
#include "state/app_state.h"
#include "state/hit_area.h"

// The intro left (a key, a click): with the journal on the pupil's screen, else the menu.
void LeaveIntro();

// Opens the pupil's screen: the class lists read again, the first step the class (or, with one
// list, its names; without lists, the name field); goes to returnTo once a pupil is named.
// mayCancel: Escape at the first step goes back there with the pupil as before.
void OpenPupilScreen(Screen returnTo, bool mayCancel);

// «Сменить ученика» (its key, F3, or its button in the corner): where another pupil may sit
// down, the exercise page's visit ends under the pupil before, and the pupil's screen opens.
// True when it took the key.
bool ChangePupilKey(Key key);
// Whether «Сменить ученика» is offered on the screen as it stands: with the journal on, on the
// menu and the lesson screen (not in a test, whose record is the pupil's who began it, nor in
// the viewer, whose bottom the buttons fill).
bool PupilChangeOffered();

// One row of a list, in the order shown: the classes or the names the letters typed match,
// then the row for whoever the lists do not hold.
struct PupilRow {
    enum Kind : std::uint8_t { Class, Pupil, NotListed };
    Kind kind = Class;
    int index = 0;     // Class: of the rosters' classes; Pupil: of the class's pupils
    std::string text;  // Windows-1251, as shown
};
std::vector<PupilRow> PupilRows();

// The screen's lines, as the state stands (Windows-1251): the title, the search, the keys, and
// in red what the pupil has to do or why the lists are not offered; empty where none is shown.
struct PupilLines {
    std::string title;
    std::string search;     // «Поиск: ив»; empty when nothing is typed
    std::string hint;
    std::string warning;    // red: what the last key could not do
    std::string note;       // why no class list is offered
    std::string moreAbove;  // «выше ещё 3»
    std::string moreBelow;  // «ниже ещё 12»
};
PupilLines DecidePupilLines();

// One key (platform/keys.h).
void PupilKey(Key key);

// The screen's clicks: a row is chosen by the walk its arrows make to it and Enter; «выше ещё»
// and «ниже ещё» turn the list a page (Page Up, Page Down). The name field takes no click.
HitTable PupilHitAreas();
