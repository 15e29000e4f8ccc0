// The Windows heap gives each large block (past half a megabyte) its own mapping and returns
// it to the system when freed: nothing to arrange.
#include "platform/heap.h"

void KeepLargeBuffersOffTheHeap() {}
