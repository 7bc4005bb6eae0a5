#pragma once
// A property a fuzz target checks: on failure, one line on stderr and an abort, so that
// libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(cond, what)                                                                               \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "fuzz property failed: %s: %s\n", #cond, std::string(what).c_str());        \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)
