#pragma once
// The boards the replies target opens before it feeds a feature's frames,
// so that a reply reaches the screen it fills and not only the proxy behind
// it: the chat board for chat lines, the welfare window for its activity
// list, the world boss room's HUD for the boss's life, and so on.
//
// An input opens one with a frame of op kOpenBoardOp whose body's first
// byte picks the row of boards() (modulo their number; an empty body picks
// the first); the client opens it the way the player's tap does, with the
// notification or request the HUD's button sends, or, for a room, with the
// steps of the room entry reply. The frame goes to no reader. A row keeps
// its place (the reproducers in fuzz/corpus/replies/ name rows by their
// index): a new board is added at the end.
//
// boardInputs() are the seeds of the mode: per row, the frames of its
// scenario (the bodies the test server sends for the feature), the board
// opened half way, so that the board meets the replies both while it is
// being built and once it stands, within kMaxInput bytes
// ("board-<feature>", then "board-<feature>-2", ...).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ReplyFrames.h"

namespace fuzz::replies {

// The op of the frame that opens a board: no fixed op has this value.
constexpr uint16_t kOpenBoardOp = 0x7A03;

struct Board {
    const char* feature;   // the seed's name: "board-<feature>"
    const char* scenario;  // tools/testserver/scenarios/<scenario>.json
    std::function<void()> open;
    // Whether the board stands: its view on the stage (for the tests).
    std::function<bool()> standing;
    // The board opens at the server's answer to the request open() sends.
    bool byReply = false;
};

const std::vector<Board>& boards();

// The frame that opens the row of that index.
Frame openBoardFrame(size_t index);

// The seeds of every row, appended to `out`; false with the reason when a
// scenario cannot be read.
bool boardInputs(std::vector<std::pair<std::string, std::vector<uint8_t>>>& out, std::string& error);

}  // namespace fuzz::replies
