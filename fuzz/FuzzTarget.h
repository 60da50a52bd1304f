#pragma once
// A fuzz target is one entry function over arbitrary bytes for one parser of
// outside input. Each file fuzz/<name>_fuzz.cpp defines one with
//
//   FUZZ_TARGET(name) { ... use data and size ...; return 0; }
//
// and is built two ways: by scripts/fuzz with clang as a libFuzzer program
// of its own (GAME_FUZZ_MAIN makes the entry LLVMFuzzerTestOneInput), and
// into test_fuzz with the ordinary compiler, which replays every file of
// fuzz/corpus/<name>/ through the entry as a plain test. An entry must not
// crash, hang, leak or let an exception out, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rt/core/Trace.h"

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
    std::string name;
    Entry entry;
};

// The targets linked into this program, in name order.
const std::vector<Target>& targets();
bool registerTarget(const char* name, Entry entry);

// Diagnostics are the expected outcome of bad input: they are dropped while
// an entry runs.
class Quiet {
public:
    Quiet() { rt::setTraceSink(&drop); }
    ~Quiet() { rt::setTraceSink(nullptr); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    static void drop(const std::string&) {}
};

// A folder of the target's own under the system temp folder, made on first
// use and removed with what it holds when the program ends.
const std::string& scratchFolder(const char* tag);

// The input as text.
inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz

#ifdef GAME_FUZZ_MAIN
#define FUZZ_TARGET(name)                                                                                     \
    static int fuzzEntry(const uint8_t* data, size_t size);                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzzEntry(data, size); } \
    static int fuzzEntry(const uint8_t* data, size_t size)
#else
#define FUZZ_TARGET(name)                                                                        \
    static int fuzzEntry(const uint8_t* data, size_t size);                                      \
    [[maybe_unused]] static const bool fuzzRegistered = fuzz::registerTarget(#name, &fuzzEntry); \
    static int fuzzEntry(const uint8_t* data, size_t size)
#endif
