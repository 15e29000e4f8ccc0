// Preloaded into a program under measurement: the first glutSwapBuffers is let through, the
// frame finished with glFinish, and then the moment and the process's memory are written to
// the descriptor named by VELLOMIR_BENCH_FD and the process ends at once. The program itself
// is the unchanged binary; only its first swap is watched.
#include <GL/gl.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "tools/bench/proc_status.h"

extern "C" void glutSwapBuffers() {
    using Swap = void (*)();
    static const Swap realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glutSwapBuffers"));
    realSwap();
    glFinish();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const MemoryUse memory = ReadMemoryUse();
    if (const char* fd = std::getenv("VELLOMIR_BENCH_FD")) {
        char line[128];
        const int n = std::snprintf(line, sizeof line, "%lld %ld %ld\n",
                                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                                    memory.rssKib, memory.hwmKib);
        if (write(std::atoi(fd), line, static_cast<std::size_t>(n)) != n) _exit(3);
    }
    _exit(0);
}
