// What must hold after every event, whatever the pupil did: the state of every screen within
// its ranges, the texts within their capacities, and the pointer shown unless a drag holds it.
#pragma once

#include <string>

// The first broken rule, described; empty when all hold.
std::string BrokenInvariant();
