// Delivering soak events to the program's callbacks. The timers the program sets are held
// here instead of in freeglut (the link wraps glutTimerFunc), and freeglut's own event pass
// runs with a display callback that draws nothing, so that only Frame events draw: a run is
// the same sequence of calls every time it is replayed.
#include "soak/soak_event.h"

#include <GL/freeglut.h>

#include <deque>

#include "app/dispatch.h"
#include "app/frame_loop.h"
#include "platform/keys.h"
#include "viewer/drag.h"

namespace {

struct PendingTimer {
    void (*callback)(int);
    int value;
};

std::deque<PendingTimer> pendingTimers;

void DrawNothing() {}

void PassOverWindowEvents() {
    glutDisplayFunc(DrawNothing);
    glutMainLoopEvent();
    glutDisplayFunc(OnDisplay);
}

}  // namespace

extern "C" void __wrap_glutTimerFunc(unsigned int, void (*callback)(int), int value) {
    pendingTimers.push_back({callback, value});
}

std::string Describe(const Event& event) {
    const std::string at = " (" + std::to_string(event.x) + ", " + std::to_string(event.y) + ")";
    switch (event.kind) {
    case EventKind::Character: return "char " + std::to_string(event.a);
    case EventKind::Special: return "special " + std::to_string(event.a);
    case EventKind::Mouse:
        return "mouse " + std::to_string(event.a) + (event.b == kButtonDown ? " down" : " up") + at;
    case EventKind::Motion: return "motion" + at;
    case EventKind::Idle: return "idle";
    case EventKind::Timer: return "timer";
    case EventKind::Frame: return "frame";
    case EventKind::Pump: return "pump";
    }
    return "?";
}

void Deliver(const Event& event) {
    switch (event.kind) {
    case EventKind::Character: DispatchKeyboard(static_cast<unsigned char>(event.a), 0); break;
    case EventKind::Special: OnSpecialKey(event.a, event.x, event.y); break;
    case EventKind::Mouse: OnMouse(event.a, event.b, event.x, event.y); break;
    case EventKind::Motion: OnMotion(event.x, event.y); break;
    case EventKind::Idle: OnIdle(); break;
    case EventKind::Timer:
        if (!pendingTimers.empty()) {
            const PendingTimer timer = pendingTimers.front();
            pendingTimers.pop_front();
            timer.callback(timer.value);
        }
        break;
    case EventKind::Frame: OnDisplay(); break;
    case EventKind::Pump: PassOverWindowEvents(); break;
    }
}

int PendingTimers() {
    return static_cast<int>(pendingTimers.size());
}
