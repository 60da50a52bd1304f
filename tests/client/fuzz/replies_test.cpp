// The seeds of the replies target, made from the dispatch table: each body
// shape holds one frame for every entry (the disconnecting ones last), the
// input format reads back what it wrote and stops at a record cut short,
// and the whole client takes every seed through the target's entry. The
// seeds of the scenarios fit the fuzzer's longest input. The client the
// target feeds enters the city the demo's way, and each one starts from
// the same state whatever the one before it was sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "FuzzTarget.h"
#include "GameLogic/GameConst/PacketTables.h"
#include "GameLogic/Network/PacketDispatch.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "ReplyBoards.h"
#include "ReplyClient.h"
#include "ReplyFrames.h"
#include "ScenarioFrames.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/mvc/Facade.h"

namespace {

using fuzz::replies::Frame;

// The expected ops are gathered in a multiset, so an op that stands in the table more than once
// must have as many frames in each shape's run.
TEST(RepliesTarget, EverySeedHoldsEveryDispatchEntryWithItsShape) {
    std::multiset<uint16_t> table;
    // An entry marked SendCount or PreventPlug is listed under the fuzz target's own op constant
    // and not under its e.value; the seeds have to carry the same constants for the sets to match.
    for (const auto& e : PacketConst::dispatchTable())
        table.insert(e.runtime == PacketRuntimeOp::SendCount     ? uint16_t(fuzz::replies::kSendCountOp)
                     : e.runtime == PacketRuntimeOp::PreventPlug ? uint16_t(fuzz::replies::kPreventPlugOp)
                                                                 : uint16_t(e.value));
    // The reserved ops must have no name in the op table. If one of them matched a named op, a
    // frame with that number could mean two different things.
    EXPECT_STREQ(PacketConst::opName(fuzz::replies::kSendCountOp), "?");
    EXPECT_STREQ(PacketConst::opName(fuzz::replies::kPreventPlugOp), "?");
    EXPECT_STREQ(PacketConst::opName(fuzz::replies::kOpenBoardOp), "?");
    // The first bytes of each shape's body and its length.
    const std::map<std::string, std::pair<std::vector<uint8_t>, size_t>> shapes = {
        {"empty", {{}, 0}},
        {"truncated", {{1, 1, 0}, 3}},
        {"int-max", {{0xFF, 0xFF, 0xFF, 0x7F}, 64}},
        {"int-min", {{0, 0, 0, 0x80}, 64}},
        {"count-ffff", {{0xFF, 0xFF, 0, 0}, 64}},
        {"long-text", {{0, 4, 'W', 'W'}, 2 + 1024 + 32}},
    };
    // A shape's frames in as many inputs as it takes: "long-text", "long-text-2", ...
    std::map<std::string, std::vector<Frame>> runs;
    std::map<std::string, int> parts;
    for (const auto& [name, input] : fuzz::replies::boundaryInputs()) {
        SCOPED_TRACE(name);
        EXPECT_LE(input.size(), fuzz::replies::kMaxInput) << "the fuzzer would cut it";
        // A full match is tried before the suffix is cut, because shape names hold dashes
        // themselves: "long-text" is found as it is, while "long-text-2" is not and loses what
        // follows its last dash, which gives "long-text" again.
        std::string shape = name;
        if (!shapes.contains(shape)) shape = name.substr(0, name.rfind('-'));
        ASSERT_TRUE(shapes.contains(shape));
        // The counter also fixes the order of the parts: the first one of a shape must have the
        // bare name, the next one "-2", and a gap or a swap fails the name check.
        const int part = ++parts[shape];
        EXPECT_EQ(name, part == 1 ? shape : shape + "-" + std::to_string(part));
        const auto frames = fuzz::replies::frames(input.data(), input.size());
        // Reading stops at a broken record without an error, so the frames alone would not show
        // stray bytes at the end. Writing them again and comparing the bytes does.
        EXPECT_EQ(fuzz::replies::input(frames), input) << "every frame of the seed reads back";
        // The parts are joined in the order they come, which makes frames.back() below the last
        // frame of the whole shape and not of one part.
        runs[shape].insert(runs[shape].end(), frames.begin(), frames.end());
    }
    EXPECT_EQ(runs.size(), shapes.size());
    EXPECT_GT(parts["long-text"], 1) << "a frame of every entry with a long text takes more than one input";
    for (const auto& [shape, frames] : runs) {
        SCOPED_TRACE(shape);
        std::multiset<uint16_t> ops;
        for (const Frame& f : frames) ops.insert(f.op);
        // Equal multisets mean that no entry is missing, none is extra and none is doubled, even
        // where the run was split over several inputs.
        EXPECT_EQ(ops, table);
        const auto& [head, length] = shapes.at(shape);
        for (const Frame& f : frames) {
            // The length has to be asserted before the head is compared, since the range below
            // would run past the end of a shorter body. For "long-text" the head 0, 4 is 0x0400 in
            // little-endian order, the 1024 that also stands in its length of 2 + 1024 + 32 =
            // 1058.
            ASSERT_EQ(f.body.size(), length);
            EXPECT_EQ(std::vector<uint8_t>(f.body.begin(), f.body.begin() + long(head.size())), head);
        }
        // Just the final frame of the run is looked up. The assertion on the pointer guards the
        // read of its action.
        const auto* last = PacketDispatch::find(frames.back().op);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->action, DispatchAction::Disconnect) << "the disconnecting entries come last";
    }
}

TEST(RepliesTarget, ALongRunOfFramesSplitsIntoWholeInputs) {
    // 4 + 32764 bytes a frame: two fill an input exactly.
    const Frame half{0x0102, std::vector<uint8_t>(fuzz::replies::kMaxInput / 2 - 4, 7)};
    // With its 4 header bytes this record is kMaxInput + 1 bytes long, one more than an input can
    // hold.
    const Frame tooLong{0x0103, std::vector<uint8_t>(fuzz::replies::kMaxInput - 3, 8)};
    const Frame small{0x0104, {1}};
    // The first two frames fill an input to the last byte, so the third is met when a new one is
    // due. It is dropped without leaving an empty input behind, and the rest shares the second:
    // 32768 + 5 + 5 bytes.
    const auto seeds = fuzz::replies::inputs("run", {half, half, tooLong, half, small, small});
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0].first, "run");
    EXPECT_EQ(seeds[1].first, "run-2");
    EXPECT_EQ(seeds[0].second.size(), fuzz::replies::kMaxInput);
    EXPECT_EQ(seeds[0].second, fuzz::replies::input({half, half}));
    EXPECT_EQ(seeds[1].second, fuzz::replies::input({half, small, small}))
        << "a frame longer than an input is left out";
    // No frames give no input at all, not one input of zero bytes.
    EXPECT_TRUE(fuzz::replies::inputs("none", {}).empty());
}

TEST(RepliesTarget, TheInputReadsBackAndStopsAtARecordCutShort) {
    // The three frames cover a short body, an empty one and the highest 16-bit op with a body
    // whose length needs both length bytes.
    const std::vector<Frame> frames = {{0x0102, {1, 2, 3}}, {0x7A01, {}}, {0xFFFF, std::vector<uint8_t>(300, 9)}};
    auto input = fuzz::replies::input(frames);
    EXPECT_EQ(input.size(), 4u * 3 + 3 + 300);
    // A record is the op, the body length and the body, both numbers as two bytes with the low one
    // first: 0x0102 becomes 2, 1 and the length 3 becomes 3, 0.
    EXPECT_EQ(std::vector<uint8_t>(input.begin(), input.begin() + 7), (std::vector<uint8_t>{2, 1, 3, 0, 1, 2, 3}));
    auto back = fuzz::replies::frames(input.data(), input.size());
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].op, frames[i].op);
        EXPECT_EQ(back[i].body, frames[i].body);
    }
    // The last record still announces 300 bytes but 299 are left, so it is dropped as a whole and
    // the two before it stay.
    input.pop_back();
    EXPECT_EQ(fuzz::replies::frames(input.data(), input.size()).size(), 2u);
    // Three bytes are less than the 4-byte header, so not even an op is read.
    EXPECT_TRUE(fuzz::replies::frames(input.data(), 3).empty());
}

TEST(RepliesTarget, TheWholeClientTakesEverySeed) {
    const fuzz::Target* target = nullptr;
    for (const auto& t : fuzz::targets())
        if (t.name == "replies") target = &t;
    // The pointer stays null when no target has this name; the assertion ends the test before the
    // loop would call through it.
    ASSERT_TRUE(target);
    for (const auto& [name, input] : fuzz::replies::boundaryInputs()) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(target->entry(input.data(), input.size()));
    }
}

TEST(RepliesTarget, TheWholeClientTakesEveryScenarioSeed) {
    const fuzz::Target* target = nullptr;
    for (const auto& t : fuzz::targets())
        if (t.name == "replies") target = &t;
    ASSERT_TRUE(target);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> seeds;
    std::string error;
    // The function reports a failure by its return value and puts the reason in error, which is
    // printed here. The seeds are not looked at in that case.
    ASSERT_TRUE(fuzz::replies::scenarioInputs(seeds, error)) << error;
    std::set<std::string> names;
    for (const auto& [name, input] : seeds) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "named twice";
        EXPECT_LE(input.size(), fuzz::replies::kMaxInput);
        const auto frames = fuzz::replies::frames(input.data(), input.size());
        // An empty seed would pass the round trip below, so it is ruled out on its own.
        EXPECT_FALSE(frames.empty());
        EXPECT_EQ(fuzz::replies::input(frames), input) << "every frame of the seed reads back";
        EXPECT_NO_THROW(target->entry(input.data(), input.size()));
    }
    EXPECT_TRUE(names.contains("scenario-demo"));
    EXPECT_TRUE(names.contains("scenario-workshop_pages"));
}

// Each board's seed opens its board as the player does and the board takes
// its feature's frames; the seeds fit the fuzzer's longest input.
TEST(RepliesTarget, EveryBoardSeedOpensItsBoard) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> seeds;
    std::string error;
    ASSERT_TRUE(fuzz::replies::boardInputs(seeds, error)) << error;
    std::set<std::string> features;
    for (const auto& board : fuzz::replies::boards()) {
        SCOPED_TRACE(board.feature);
        EXPECT_TRUE(features.insert(board.feature).second) << "named twice";
        const std::string name = std::string("board-") + board.feature;
        auto seed = std::find_if(seeds.begin(), seeds.end(), [&](const auto& s) { return s.first == name; });
        ASSERT_NE(seed, seeds.end());
        const auto& input = seed->second;
        EXPECT_LE(input.size(), fuzz::replies::kMaxInput);
        const auto frames = fuzz::replies::frames(input.data(), input.size());
        EXPECT_EQ(fuzz::replies::input(frames), input) << "every frame of the seed reads back";
        fuzz::Quiet quiet;
        fuzz::replies::Client client;
        client.enter();
        // This check gives the later ones their meaning: a board that stood right after entering
        // would pass them without its opening frame doing anything.
        EXPECT_FALSE(board.standing()) << "the city alone does not open it";
        size_t opened = 0;
        bool answered = false;  // stood at a frame after the opening one
        for (const Frame& f : frames) {
            client.feed(f);
            // This runs before opened is raised, so the opening frame itself does not count as an
            // answer. A later frame must find the board still standing, or make it stand.
            if (opened > 0) answered = answered || board.standing();
            if (f.op != fuzz::replies::kOpenBoardOp) continue;
            ++opened;
            // A board marked byReply may open with a later frame, so it is not required to stand
            // yet; for it the check on answered after the loop has to do.
            if (!board.byReply) {
                EXPECT_TRUE(board.standing()) << "open once the frame is taken";
            }
        }
        EXPECT_EQ(opened, 1u);
        EXPECT_TRUE(answered) << "open while its frames come";
    }
}

TEST(RepliesTarget, TheOpeningFrameTakesAnyRow) {
    const size_t rows = fuzz::replies::boards().size();
    // The cases use rows 0 and 1, and both are indexed below, so there must be at least two
    // boards.
    ASSERT_GT(rows, 1u);
    ASSERT_LT(rows, 256u);
    // The first byte picks the row, modulo their number; an empty body the first.
    const std::vector<std::pair<std::vector<uint8_t>, size_t>> cases = {
        {{}, 0}, {{0}, 0}, {{1}, 1}, {{uint8_t(rows)}, 0}, {{uint8_t(rows + 1), 0}, 1}, {{1, 9, 9}, 1}};
    fuzz::Quiet quiet;
    for (const auto& [body, row] : cases) {
        SCOPED_TRACE(row);
        fuzz::replies::Client client;
        client.enter();
        client.feed({fuzz::replies::kOpenBoardOp, body});
        EXPECT_TRUE(fuzz::replies::boards()[row].standing());
        // The row is 0 or 1 in these cases, so 1 - row is the other of the two. A case with a
        // higher row would wrap around, as size_t has no negative values.
        EXPECT_FALSE(fuzz::replies::boards()[1 - row].standing());
    }
}

// The reproducers of faults that lived inside boards open their board
// (by its row, which must not move) before the frames that hit the fault.
TEST(RepliesTarget, EachBoardReproducerOpensItsBoardFirst) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"repro-worldboss-life-ends", "worldboss"},
        {"repro-corps-statue-count-ends", "corpsbase"},
        {"repro-corps-statue-slot-ends", "corpsbase"},
        {"repro-fortress-progress-max", "fortress"},
        {"repro-chat-nested-tags", "chat"},
        {"repro-welfare-thousands-of-tiers", "welfare"},
        {"repro-arena-long-name", "arena"},
    };
    fuzz::Quiet quiet;
    for (const auto& [file, feature] : cases) {
        SCOPED_TRACE(file);
        std::ifstream in(std::string(GAME_FUZZ_CORPUS) + "/replies/" + file + ".bin", std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration. A file that cannot be opened gives an empty vector, which the next
        // assertion catches.
        const std::vector<uint8_t> input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(input.empty());
        EXPECT_LE(input.size(), fuzz::replies::kMaxInput);
        const auto frames = fuzz::replies::frames(input.data(), input.size());
        auto opening = std::find_if(frames.begin(), frames.end(),
                                    [](const Frame& f) { return f.op == fuzz::replies::kOpenBoardOp; });
        ASSERT_NE(opening, frames.end());
        ASSERT_FALSE(opening->body.empty());
        // The row is worked out as the opening frame does it, first byte modulo the number of
        // boards. A board added at the end leaves the rows of bytes below the old number as they
        // were; one put in between shifts those after it.
        const auto& board = fuzz::replies::boards()[opening->body[0] % fuzz::replies::boards().size()];
        EXPECT_EQ(board.feature, feature);
        fuzz::replies::Client client;
        client.enter();
        bool stood = false;
        for (auto f = frames.begin(); f != frames.end(); ++f) {
            client.feed(*f);
            // The opening frame counts here too, and standing once is enough: a later frame of the
            // reproducer may close the board again.
            if (f >= opening) stood = stood || board.standing();
        }
        EXPECT_TRUE(stood) << "the board stood while the frames came";
    }
}

// What the readers find after the entry.
struct Entered {
    std::string index, name;
    uint32_t lv = 0;
    int32_t gold = 0;
    size_t generals = 0;
    int32_t bagSize = 0;
    size_t bagItems = 0;
    // The comparison takes in each field, so a field added here and filled in entered() is covered
    // by the same-state test without further changes.
    bool operator==(const Entered&) const = default;
};

// Reads the state from the proxies that are registered now, so it describes the client that is
// alive at the call. If either proxy is missing, the result keeps its defaults.
Entered entered() {
    Entered e;
    auto generals = rt::find<GeneralInfosProxy>();
    auto bag = rt::find<BackpackProxy>();
    if (!generals || !bag) return e;
    const PlayerVO& self = *generals->selfGeneral();
    e.index = coreOf(self).index;
    e.name = coreOf(self).name;
    e.lv = coreOf(self).lv;
    e.gold = valuesOf(self).gold;
    e.generals = generals->teamGeneralArr() ? generals->teamGeneralArr()->size() : 0;
    e.bagSize = bag->bagSize();
    // A grid of the bag may hold a null item; those are skipped, so bagItems is the number of
    // filled grids while bagSize is read separately.
    for (const auto& item : bag->items()) e.bagItems += item ? 1 : 0;
    return e;
}

TEST(RepliesTarget, TheClientEntersTheCityAsTheDemoDoes) {
    ASSERT_FALSE(fuzz::replies::loginFrames().empty()) << "the demo answers the login";
    ASSERT_FALSE(fuzz::replies::enterFrames().empty()) << "the demo answers the enter request";
    EXPECT_EQ(fuzz::replies::loginFrames().front().op, 1);
    EXPECT_EQ(fuzz::replies::enterFrames().front().op, 2) << "the player snapshot first";
    fuzz::Quiet quiet;
    fuzz::replies::Client client;
    // Making a client is not enough to be in the city; enter() has to be called, as the other
    // tests here do before they feed frames.
    EXPECT_FALSE(client.inCity());
    client.enter();
    EXPECT_TRUE(client.inCity());
    const Entered e = entered();
    // These are the values of the demo's own player, so a change to the demo's data has to be
    // followed here.
    EXPECT_EQ(e.index, "1001");
    EXPECT_EQ(e.name, "铁壁指挥官");
    EXPECT_EQ(e.lv, 12u);
    EXPECT_EQ(e.generals, 4u);
    EXPECT_GT(e.bagItems, 0u);
}

TEST(RepliesTarget, EveryClientStartsFromTheSameState) {
    fuzz::Quiet quiet;
    Entered first;
    {
        // The inner block ends this client before the next one is made, so the two never live at
        // the same time.
        fuzz::replies::Client client;
        client.enter();
        first = entered();
        // UPDATE_SELE (op 272): gold (type 11) of 123456.
        client.feed({272, {0, 11, 0x40, 0xE2, 0x01, 0x00}});
        // Shows that the frame did change the state; without it the final comparison could pass
        // because nothing had happened. The bytes 0x40, 0xE2, 0x01 add up to 64 + 57856 + 65536 =
        // 123456.
        EXPECT_EQ(entered().gold, 123456);
        client.feed({307, {0, 0, 0, 0, 0, 0}});  // BAG_INIT: an empty bag of no grids
    }
    fuzz::replies::Client client;
    client.enter();
    // Gold and bag must both be back at what the first client had on entering; anything that
    // outlived it would show as a difference.
    EXPECT_EQ(entered(), first);
    EXPECT_TRUE(client.inCity());
}

}  // namespace
