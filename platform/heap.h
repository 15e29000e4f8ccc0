// How the C library's heap serves the program's large buffers.
#pragma once

// Large buffers (decoded pictures, texture storage) are mapped on their own and given back
// to the system when freed, so that page after page of pictures does not grow the heap.
void KeepLargeBuffersOffTheHeap();
