// Resident memory across many page turns and test runs of the in-process program.
#pragma once

#include "tools/bench/proc_status.h"

struct SoakMemory {
    MemoryUse before;          // every screen drawn already: the renderer's one-time costs paid
    MemoryUse afterFirstPass;  // every page of every lesson shown once, forwards and back
    MemoryUse afterPageTurns;
    MemoryUse afterTestRuns;
};

// Turns `pageTurns` pages through all eight lessons and then runs `testRuns` tests of ten
// questions, drawing a frame after every key as the main loop would.
SoakMemory SoakMemoryUse(int pageTurns, int testRuns);
