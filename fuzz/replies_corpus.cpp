// Writes the seeds of the replies target (ReplyFrames.h) into the folder
// given, one file per body shape: scripts/fuzz makes them before it runs or
// replays that target, so they follow the dispatch table of the build.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ReplyFrames.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    for (const auto& [name, bytes] : fuzz::replies::boundaryInputs()) {
        const auto path = std::filesystem::path(argv[1]) / ("seed-" + name + ".bin");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
