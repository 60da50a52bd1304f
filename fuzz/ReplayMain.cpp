// fuzz_replay TARGET PATH...: runs the entry of one fuzz target once over
// each file given and each file of each folder given, in name order, as the
// libFuzzer program would replay them, without libFuzzer: the program of a
// build that measures what a corpus reaches with clang's source-based
// coverage (fuzz/reply-reach). A finding ends it as it would end a test.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET PATH...\n", argv[0]);
        return 2;
    }
    const fuzz::Target* target = nullptr;
    for (const auto& t : fuzz::targets())
        if (t.name == argv[1]) target = &t;
    if (!target) {
        std::fprintf(stderr, "%s: no target %s\n", argv[0], argv[1]);
        return 2;
    }
    std::vector<fs::path> files;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            std::vector<fs::path> folder;
            for (const auto& e : fs::directory_iterator(argv[i], ec))
                if (e.is_regular_file()) folder.push_back(e.path());
            std::sort(folder.begin(), folder.end());
            files.insert(files.end(), folder.begin(), folder.end());
        } else {
            files.emplace_back(argv[i]);
        }
    }
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], file.c_str());
            return 1;
        }
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        target->entry(bytes.data(), bytes.size());
    }
    std::printf("%s: %zu inputs replayed\n", argv[1], files.size());
    return 0;
}
