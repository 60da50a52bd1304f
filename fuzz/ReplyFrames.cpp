/*
 * Turns bytes into frames and back, and builds seeds from the dispatch table. frames() reads the
 * record format that input() writes, and inputs() packs a list of frames into as many inputs as
 * the size limit demands. boundaryInputs() gives every table entry the same body, one shape at a
 * time, and sends each such run through inputs(). The code keeps no state between calls.
 */
#include "ReplyFrames.h"

#include <algorithm>

#include "GameLogic/GameConst/PacketTables.h"

namespace fuzz::replies {

namespace {

// Writes the low byte first and drops everything above 16 bits, which put32 relies on: 0x1234
// becomes 34 12.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v);
    put16(out, v >> 16);
}

// Sixteen fields of four bytes: enough for the fixed head of every reply.
std::vector<uint8_t> repeated(uint32_t word) {
    std::vector<uint8_t> body;
    for (int i = 0; i < 16; ++i) put32(body, word);
    return body;
}

// A text of 1024 letters without a break, then fields of 1.
std::vector<uint8_t> longText() {
    std::vector<uint8_t> body;
    put16(body, 1024);
    body.insert(body.end(), 1024, uint8_t('W'));
    for (int i = 0; i < 8; ++i) put32(body, 1);
    return body;
}

// The run-time entries are recognised by their kind, not by their value, and get the op that the
// client sets for the run. The other entries use the value in the table.
uint16_t opOf(const PacketDispatchEntry& e) {
    switch (e.runtime) {
    case PacketRuntimeOp::SendCount: return uint16_t(kSendCountOp);
    case PacketRuntimeOp::PreventPlug: return uint16_t(kPreventPlugOp);
    case PacketRuntimeOp::None: break;
    }
    return uint16_t(e.value);
}

}  // namespace

std::vector<Frame> frames(const uint8_t* data, size_t size) {
    std::vector<Frame> out;
    size_t at = 0;
    while (at + 4 <= size) {
        const uint16_t op = uint16_t(data[at] | data[at + 1] << 8);
        const size_t length = size_t(data[at + 2] | data[at + 3] << 8);
        at += 4;
        // Comparing with the bytes left, rather than adding to the position, cannot overflow. For
        // 01 00 03 00 AA BB the record claims 3 bytes with 2 left, so the run ends without it. A
        // length of 0 is valid and gives an empty body.
        if (length > size - at) break;
        out.push_back({op, std::vector<uint8_t>(data + at, data + at + length)});
        at += length;
    }
    return out;
}

std::vector<uint8_t> input(const std::vector<Frame>& frames) {
    std::vector<uint8_t> out;
    for (const Frame& f : frames) {
        // The length field has 16 bits, so a longer body is clipped to match it: of 70000 bytes,
        // 65535 are written, and the next record still starts where frames() looks for it.
        const size_t length = std::min<size_t>(f.body.size(), 0xFFFF);
        put16(out, f.op);
        put16(out, uint32_t(length));
        out.insert(out.end(), f.body.begin(), f.body.begin() + long(length));
    }
    return out;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> inputs(const std::string& name,
                                                                 const std::vector<Frame>& frames) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    std::vector<Frame> run;
    size_t bytes = 0;
    // Closes the current run as one input. The number comes from the inputs already made, so the
    // second gets "-2"; an empty run makes no input.
    auto flush = [&] {
        if (run.empty()) return;
        out.emplace_back(out.empty() ? name : name + "-" + std::to_string(out.size() + 1), input(run));
        run.clear();
        bytes = 0;
    };
    for (const Frame& frame : frames) {
        const size_t size = 4 + frame.body.size();
        if (size > kMaxInput) continue;
        // Sizes include the 4-byte record head. Bodies of 40000 and 30000 bytes make 40004 + 30004
        // = 70008, over 65536, so the second starts a new input. Order is kept, and a frame is
        // never split.
        if (bytes + size > kMaxInput) flush();
        bytes += size;
        run.push_back(frame);
    }
    flush();
    return out;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> boundaryInputs() {
    const std::pair<const char*, std::vector<uint8_t>> shapes[] = {
        {"empty", {}},
        {"truncated", {1, 1, 0}},  // a flag, then half a short
        {"int-max", repeated(0x7FFFFFFFu)},
        {"int-min", repeated(0x80000000u)},
        {"count-ffff", repeated(0x0000FFFFu)},  // 0xFFFF as a short, an int or a count
        {"long-text", longText()},
    };
    std::vector<const PacketDispatchEntry*> entries;
    for (const auto& e : PacketConst::dispatchTable()) entries.push_back(&e);
    // The stable form keeps the table's order within both groups, so the seeds change only when
    // the table does. Pointers are moved, not the entries.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const PacketDispatchEntry* e) { return e->action != DispatchAction::Disconnect; });
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    for (const auto& [name, body] : shapes) {
        std::vector<Frame> run;
        for (const PacketDispatchEntry* e : entries) run.push_back({opOf(*e), body});
        // A long-text frame takes 4 + 2 + 1024 + 32 = 1062 bytes, so 61 of them fit in one input
        // and a bigger table spills into "long-text-2".
        for (auto& seed : inputs(name, run)) out.push_back(std::move(seed));
    }
    return out;
}

}  // namespace fuzz::replies
