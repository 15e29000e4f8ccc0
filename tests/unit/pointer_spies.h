// The viewer without a display: the pointer operations replaced by a spy that records each
// call in order.
#pragma once

#include <ostream>
#include <vector>

struct PointerCall {
    enum Kind { Hide, Show, Move } kind;
    int x = 0, y = 0;  // Move only
    friend bool operator==(const PointerCall&, const PointerCall&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PointerCall& call) {
        const char* names[] = {"Hide", "Show", "Move"};
        out << names[call.kind];
        if (call.kind == Move) out << "(" << call.x << ", " << call.y << ")";
        return out;
    }
};

extern std::vector<PointerCall> pointerCalls;
