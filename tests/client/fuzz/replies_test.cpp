// The seeds of the replies target, made from the dispatch table: each body
// shape holds one frame for every entry (the disconnecting ones last), the
// input format reads back what it wrote and stops at a record cut short,
// and the whole client takes every seed through the target's entry.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "FuzzTarget.h"
#include "GameLogic/GameConst/PacketTables.h"
#include "GameLogic/Network/PacketDispatch.h"
#include "ReplyFrames.h"

namespace {

using fuzz::replies::Frame;

TEST(RepliesTarget, EverySeedHoldsEveryDispatchEntryWithItsShape) {
    std::multiset<uint16_t> table;
    for (const auto& e : PacketConst::dispatchTable())
        table.insert(e.runtime == PacketRuntimeOp::SendCount     ? uint16_t(fuzz::replies::kSendCountOp)
                     : e.runtime == PacketRuntimeOp::PreventPlug ? uint16_t(fuzz::replies::kPreventPlugOp)
                                                                 : uint16_t(e.value));
    EXPECT_STREQ(PacketConst::opName(fuzz::replies::kSendCountOp), "?");
    EXPECT_STREQ(PacketConst::opName(fuzz::replies::kPreventPlugOp), "?");
    // The first bytes of each shape's body and its length.
    const std::map<std::string, std::pair<std::vector<uint8_t>, size_t>> shapes = {
        {"empty", {{}, 0}},
        {"truncated", {{1, 1, 0}, 3}},
        {"int-max", {{0xFF, 0xFF, 0xFF, 0x7F}, 64}},
        {"int-min", {{0, 0, 0, 0x80}, 64}},
        {"count-ffff", {{0xFF, 0xFF, 0, 0}, 64}},
        {"long-text", {{0, 4, 'W', 'W'}, 2 + 1024 + 32}},
    };
    std::set<std::string> names;
    for (const auto& [name, input] : fuzz::replies::boundaryInputs()) {
        SCOPED_TRACE(name);
        names.insert(name);
        const auto frames = fuzz::replies::frames(input.data(), input.size());
        std::multiset<uint16_t> ops;
        for (const Frame& f : frames) ops.insert(f.op);
        EXPECT_EQ(ops, table);
        ASSERT_TRUE(shapes.contains(name));
        const auto& [head, length] = shapes.at(name);
        for (const Frame& f : frames) {
            ASSERT_EQ(f.body.size(), length);
            EXPECT_EQ(std::vector<uint8_t>(f.body.begin(), f.body.begin() + long(head.size())), head);
        }
        const auto* last = PacketDispatch::find(frames.back().op);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->action, DispatchAction::Disconnect) << "the disconnecting entries come last";
    }
    EXPECT_EQ(names.size(), shapes.size());
}

TEST(RepliesTarget, TheInputReadsBackAndStopsAtARecordCutShort) {
    const std::vector<Frame> frames = {{0x0102, {1, 2, 3}}, {0x7A01, {}}, {0xFFFF, std::vector<uint8_t>(300, 9)}};
    auto input = fuzz::replies::input(frames);
    EXPECT_EQ(input.size(), 4u * 3 + 3 + 300);
    EXPECT_EQ(std::vector<uint8_t>(input.begin(), input.begin() + 7), (std::vector<uint8_t>{2, 1, 3, 0, 1, 2, 3}));
    auto back = fuzz::replies::frames(input.data(), input.size());
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].op, frames[i].op);
        EXPECT_EQ(back[i].body, frames[i].body);
    }
    input.pop_back();
    EXPECT_EQ(fuzz::replies::frames(input.data(), input.size()).size(), 2u);
    EXPECT_TRUE(fuzz::replies::frames(input.data(), 3).empty());
}

TEST(RepliesTarget, TheWholeClientTakesEverySeed) {
    const fuzz::Target* target = nullptr;
    for (const auto& t : fuzz::targets())
        if (t.name == "replies") target = &t;
    ASSERT_TRUE(target);
    for (const auto& [name, input] : fuzz::replies::boundaryInputs()) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(target->entry(input.data(), input.size()));
    }
}

}  // namespace
