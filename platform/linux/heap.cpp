// glibc raises its mapping threshold each time a mapped block is freed, up to 32 MiB: after
// the first page picture is replaced, every later picture and its texture storage come from
// the heap, whose free space fragments as pictures of different sizes come and go, and the
// resident memory creeps up page turn after page turn. A fixed threshold keeps them mapped.
#include "platform/heap.h"

#include <malloc.h>

namespace {
constexpr int kMapThresholdBytes = 128 * 1024;  // glibc's own starting value
}

void KeepLargeBuffersOffTheHeap() {
    mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes);
}
