#pragma once

// Reads one figure of this process from /proc/self/status (Linux), such as
// "VmRSS:" (resident now) or "VmHWM:" (resident at its highest), in kB; -1
// where the system has no such file.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quorvane::bench {

inline long processStatusKb(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long value = -1;
    const std::size_t keyLen = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, keyLen) == 0) {
            value = std::strtol(line + keyLen, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

} // namespace quorvane::bench
