// The soak run's stream of events: seeded, so that a seed and a count replay a run exactly.
// Noise of every kind is mixed with the steps of "intents" (open a lesson and answer its
// exercises, turn a solid in the viewer, run a test to its results, leave through the menu),
// so that every screen is reached often and not only the intro hears the keys.
#pragma once

#include <cstdint>
#include <string>

#include "soak/soak_event.h"

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

enum class Intent : std::uint8_t { Wander, Exercise, Viewer, Test, Leave, Overlays, Browse };

struct Drive {
    explicit Drive(std::uint64_t seed) : random(seed) {}
    Random random;
    Intent intent = Intent::Wander;
    int budget = 0;           // intent steps left before another intent is chosen
    int section = 1;          // the lesson the intent is about
    int lessonIndex = 1;
    std::string typing;       // characters still to type into the answer field
    bool typingPlanned = false;
};

Event NextEvent(Drive& drive);

const char* IntentName(Intent intent);
