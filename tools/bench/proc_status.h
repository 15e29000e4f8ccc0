// The resident memory of this process as the kernel reports it in /proc/self/status.
#pragma once

#include <cstdio>
#include <cstring>

struct MemoryUse {
    long rssKib = 0;  // VmRSS: resident now
    long hwmKib = 0;  // VmHWM: the most that was ever resident
};

inline MemoryUse ReadMemoryUse() {
    MemoryUse use;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return use;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) std::sscanf(line + 6, "%ld", &use.rssKib);
        if (std::strncmp(line, "VmHWM:", 6) == 0) std::sscanf(line + 6, "%ld", &use.hwmKib);
    }
    std::fclose(status);
    return use;
}
