#pragma once

// Every developer tool and benchmark answers --help (or -h) with its usage on
// standard output and exit status 0, before it does anything else.

#include <cstdio>
#include <cstring>

namespace quorvane::tools {

// Prints `usage` and returns true when the command line asks for help.
inline bool printUsageIfAsked(int argc, char** argv, const char* usage) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return true;
        }
    return false;
}

} // namespace quorvane::tools
