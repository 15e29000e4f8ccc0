// One event of a soak run: what the window system could deliver to the program's callbacks,
// or what its main loop does between them (idle call, timer, frame, a pass over X events).
#pragma once

#include <cstdint>
#include <string>

enum class EventKind : std::uint8_t {
    Character,  // keyboard callback, a = byte
    Special,    // special-key callback, a = the window system's number of the key
    Mouse,      // mouse callback, a = button, b = state, x, y
    Motion,     // motion callback, x, y (window pixels, also far outside)
    Idle,       // idle callback
    Timer,      // the oldest timer the program asked for fires
    Frame,      // display callback
    Pump,       // one pass of freeglut's event loop, without drawing
};

struct Event {
    EventKind kind = EventKind::Idle;
    int a = 0;
    int b = 0;
    int x = 0;
    int y = 0;
};

// The event as one line of a failure report, e.g. "char 13", "mouse 0 down (12, -400)".
std::string Describe(const Event& event);

// Delivers the event to the program the way freeglut's main loop would.
void Deliver(const Event& event);

// Timers the program has asked for and not yet received, in the order asked: the soak run
// fires them itself (Timer events), so that a run replays exactly whatever the clock does.
int PendingTimers();
