// One frame of every screen against the floor's clear and swap in the same window.
#pragma once

// Prints a table row for each screen: the medians of `pairs` frames of the screen and of the
// floor, taken in turn, and their ratio.
void BenchScreens(int pairs);
