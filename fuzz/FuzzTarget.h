// A fuzz target is one function that takes bytes: it hands them to a reader of the game
// and must return normally whatever they are. A crash, a sanitizer report, an uncaught
// exception or a broken promise checked with FUZZ_CHECK is a fault to mend.
//
// Each target is its own program, built with our mutation driver (FuzzMain.cpp); the
// entry points carry libFuzzer's names so the same target also builds with clang's
// -fsanitize=fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional: called once before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace velmora::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace velmora::fuzz

// A promise the reader makes about what it returns; breaking it is a finding.
#define FUZZ_CHECK(cond)                                                                  \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "fuzz: check failed at %s:%d: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)
