// One frame of every screen against the floor's clear and swap in the same window.
#pragma once

#include <string>

// Prints a table row for each screen: the medians of `pairs` frames of the screen and of the
// floor, taken in turn, and their ratio. A non-empty `only` keeps the screens whose name
// contains it, for a profiler.
// print false: the frames drawn, nothing printed (every screen drawn before a memory soak).
void BenchScreens(int pairs, const std::string& only, bool print = true);

// Prints the CPU share of the program idle on the intro and on a lesson page, through the main
// loop's own passes for `seconds` each, against its target, and the wall time of a menu roll.
void BenchPacing(double seconds);
