// Writes the seeds of the replies target into the folder given: one file
// per body shape (ReplyFrames.h), so that every entry of the dispatch table
// is fuzzed the day it is added, and the frames of every test server
// scenario (ScenarioFrames.h), the bodies the server really sends, so that
// the readers start from whole, valid records, and those of each feature
// with its board opened (ReplyBoards.h), so that they reach the board.
// scripts/fuzz makes them before it runs or replays that target, so they
// follow the tables and the scenarios of the build.
//
//   fuzz_replies_corpus FOLDER
//   fuzz_replies_corpus --readers   the reply readers, one a line:
//       op (hex), notification, command class (fuzz/reply-reach reads it)
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "GameLogic/GameConst/PacketTables.h"
#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/RegistryManifest.h"
#include "ReplyBoards.h"
#include "ReplyFrames.h"
#include "ScenarioFrames.h"

namespace {

int printReaders() {
    for (const auto& e : PacketConst::dispatchTable()) {
        if (e.action != DispatchAction::Reply && e.action != DispatchAction::Chat) continue;
        const RegistryRow* row = RegistryManifest::find(RegistryKind::Command, e.notification);
        if (!row || !ClassFactories::get().findCommand(row->className)) continue;
        const uint32_t op = e.runtime == PacketRuntimeOp::SendCount     ? fuzz::replies::kSendCountOp
                            : e.runtime == PacketRuntimeOp::PreventPlug ? fuzz::replies::kPreventPlugOp
                                                                        : e.value;
        std::printf("0x%04x\t%s\t%s\n", unsigned(op), e.notification, row->className);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--readers") == 0) return printReaders();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER | --readers\n", argv[0]);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    auto seeds = fuzz::replies::boundaryInputs();
    std::string error;
    if (!fuzz::replies::scenarioInputs(seeds, error) || !fuzz::replies::boardInputs(seeds, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    for (const auto& [name, bytes] : seeds) {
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
