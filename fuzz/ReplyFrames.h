#pragma once
// The input of the replies target: a run of server frames, each
//
//   uint16 op, uint16 body length, body
//
// (little-endian), fed through the frame reassembly and the dispatch table
// to the client's reply readers. A record cut short ends the run.
//
// boundaryInputs() are seeds made from the dispatch table itself so that a
// new entry is covered the day it is added: per body shape one frame for
// every entry of the table (the disconnecting entries last, so that the
// others reach a live connection), in as many inputs of at most kMaxInput
// bytes as it takes ("long-text", "long-text-2", ...). The shapes: an
// empty body, a truncated one, fields of 2^31 - 1, of -2^31, counts of
// 0xFFFF and a long text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fuzz::replies {

// The run-time ops (send count, lock), set for the run: no fixed op has
// these values.
constexpr uint32_t kSendCountOp = 0x7A01, kPreventPlugOp = 0x7A02;

// The longest input scripts/fuzz gives the target (its -max_len): a longer
// seed would be cut there.
constexpr size_t kMaxInput = 65536;

struct Frame {
    uint16_t op = 0;
    std::vector<uint8_t> body;
};

// The frames of an input, up to the first record cut short.
std::vector<Frame> frames(const uint8_t* data, size_t size);
// One input of those frames.
std::vector<uint8_t> input(const std::vector<Frame>& frames);

// The frames as inputs of at most kMaxInput bytes each, in order, named
// `name`, then `name`-2, ... (a frame longer than an input is left out).
std::vector<std::pair<std::string, std::vector<uint8_t>>> inputs(const std::string& name,
                                                                 const std::vector<Frame>& frames);

// The seeds of the body shapes: a name ("empty", "int-max", ...) and its input.
std::vector<std::pair<std::string, std::vector<uint8_t>>> boundaryInputs();

}  // namespace fuzz::replies
