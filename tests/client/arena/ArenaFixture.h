/*
 * Builds the byte bodies the arena tests feed to the client and prepares the client that receives
 * them. The record structs hold plain values with usable defaults, the free functions append them
 * to a Fields in wire order, and ArenaState puts them together into one full state. ArenaTest then
 * fetches the proxy, the board and the player's own record from a connected client. A test usually
 * changes a few fields of sampleState(), replies with its body() and looks at what the proxy or
 * board made of it.
 */
#pragma once
// The arena against a connected client: byte bodies of the arena records
// and of the full state, the proxy and the board as the registry made them,
// and the player's own record.
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst.h"
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "WireFixture.h"

namespace hud {

constexpr uint16_t ARENA_INIT = 434, ARENA_FIGHT = 435, ARENA_PART = 436, ARENA_STREAK_DRAW = 437, ARENA_TEXTS = 438,
                   ARENA_WATCH = 440, CD_CLEAR = 443, CD_UPDATE = 442, AWARD_DRAW = 462;
// General templates with portraits.
constexpr int32_t INFANTRY = 10101, INFANTRY_F = 10102, ARMOUR = 10201;

struct PlayerRec {
    std::string key;
    int32_t id = INFANTRY;
    int16_t level = 1;
    std::string name;
    int32_t rank = 0;
};
// sampleState() fills these records by position, so moving a member here silently changes the
// meaning of its lists.
struct ReportRec {
    int32_t reportId = 0;
    std::string key;
    int16_t type = 1, winType = 1;
    int32_t oldRank = 0, rank = 0;
    std::string name;
    int32_t id = INFANTRY;
};
struct RankRec {
    std::string key;
    int32_t createId = 0, id = INFANTRY;
    int16_t level = 1;
    std::string name;
    int32_t rank = 0, title = 0;
};
struct KingRec {
    int32_t id = INFANTRY;
    std::string name;
    int32_t wins = 0, rank = 0;
};
struct RewardRec {
    int32_t type = 3, id = 0, count = 0;
};

// Writes the fields one after the other without names, so order and width are all the reader has
// to go by: a swapped or widened field would shift everything behind it. Returning f lets calls be
// chained.
inline Fields& player(Fields& f, const PlayerRec& p) {
    return f.str(p.key).intv(p.id).shortv(p.level).str(p.name).intv(p.rank);
}
inline Fields& report(Fields& f, const ReportRec& r) {
    return f.intv(r.reportId)
        .str(r.key)
        .shortv(r.type)
        .shortv(r.winType)
        .intv(r.oldRank)
        .intv(r.rank)
        .str(r.name)
        .intv(r.id);
}
inline Fields& rank(Fields& f, const RankRec& r) {
    return f.str(r.key).intv(r.createId).intv(r.id).shortv(r.level).str(r.name).intv(r.rank).intv(r.title);
}
inline Fields& king(Fields& f, const KingRec& k) { return f.intv(k.id).str(k.name).intv(k.wins).intv(k.rank); }
// A 32-bit count, then three numbers for each reward: {{3, 0, 50}} is written as 1, 3, 0, 50. An
// empty list is just the count 0.
inline Fields& rewards(Fields& f, const std::vector<RewardRec>& list) {
    f.intv(int32_t(list.size()));
    for (const auto& r : list) f.intv(r.type).intv(r.id).intv(r.count);
    return f;
}
template <class Rec>
Fields& list(Fields& f, const std::vector<Rec>& records, Fields& (*write)(Fields&, const Rec&)) {
    // The same count-first layout for any record type. Rec is deduced from both the vector and the
    // writer, so a list paired with the wrong writer does not compile.
    f.intv(int32_t(records.size()));
    for (const auto& r : records) write(f, r);
    return f;
}

// The full state of op 434.
struct ArenaState {
    // The defaults already form a complete state, so a test sets only what it is about. Some tests
    // rely on them: the 5 seconds of rankAwardSeconds, the prices made from clearGold 2, and the
    // streaks 3 and 5.
    int32_t challengeGold = 10, stepMinutes = 10, clearGold = 2;
    int32_t highRank = 100, selfRank = 120, highStreak = 5, selfStreak = 3, challengeCount = 5, vipCount = 0;
    std::vector<ReportRec> reports;
    int32_t rankAwardSeconds = 5;
    std::vector<RewardRec> rankAward{{3, 0, 50}};
    int32_t streakState = 0;
    std::vector<RewardRec> streakAward{{3, 0, 20}};
    int32_t nextStreak = 5;
    std::vector<RewardRec> nextStreakAward{{3, 0, 40}};
    std::vector<PlayerRec> players;
    std::vector<RankRec> ranks;
    std::vector<KingRec> kings;
    std::vector<RewardRec> koReward{{3, 0, 30}};

    // The sequence below is the wire layout. A new field has to be added at the place where the
    // client reads it, not simply at the end. Each call builds a fresh body, so a state can be
    // changed and sent again.
    Fields body() const {
        Fields f;
        f.intv(challengeGold).intv(stepMinutes).intv(clearGold).intv(highRank).intv(selfRank).intv(highStreak);
        f.intv(selfStreak).intv(challengeCount).intv(vipCount);
        list(f, reports, report);
        f.intv(rankAwardSeconds);
        rewards(f, rankAward);
        f.intv(streakState);
        rewards(f, streakAward);
        f.intv(nextStreak);
        rewards(f, nextStreakAward);
        list(f, players, player);
        list(f, ranks, rank);
        list(f, kings, king);
        rewards(f, koReward);
        return f;
    }
};

// Five challengers ranked 115 to 119, two reports, a king.
inline ArenaState sampleState() {
    ArenaState s;
    // Cell i gets rank 115 + i and level 20 + i, and odd cells get the second portrait, so a
    // mixed-up cell shows in any of these values.
    for (int i = 0; i < 5; ++i)
        s.players.push_back({"k" + std::to_string(i), i % 2 ? INFANTRY_F : INFANTRY, int16_t(20 + i),
                             "Rival" + std::to_string(i), 115 + i});
    // Two reports with different ids, types and outcomes, so that the tests can tell which of them
    // a link belongs to.
    s.reports = {{9001, "r1", 1, 1, 130, 120, "Rival0", INFANTRY}, {9002, "r2", 2, 0, 118, 120, "Rival3", ARMOUR}};
    s.ranks = {{"t1", 501, INFANTRY, 60, "Top", 1, 3}, {"t2", 502, ARMOUR, 58, "Second", 2, 2}};
    s.kings = {{ARMOUR, "King", 9, 4}};
    return s;
}

class ArenaTest : public WireTest {
protected:
    // The base comes first because the lookups need the connected client. The player's name
    // differs from all names in the sample state, so the king is somebody else unless a test
    // renames the player.
    void SetUp() override {
        WireTest::SetUp();
        arena = rt::find<ChallengeProxy>();
        board = rt::find<ChallengeBoardMediator>();
        ASSERT_TRUE(arena && board);
        self = rt::find<GeneralInfosProxy>()->selfGeneral();
        ASSERT_TRUE(self);
        coreOf(*self).name = "Me";
        valuesOf(*self).gold = 100;
        // Reading the requests also empties the list, so this drops what was sent during the
        // connection and a test sees only its own.
        requests();
    }
    std::vector<std::string> messages() const { return screens->bodies(EventConst::SYSTEM_MESSAGE_ADD); }

    std::shared_ptr<ChallengeProxy> arena;
    std::shared_ptr<ChallengeBoardMediator> board;
    PlayerVOPtr self;
};

}  // namespace hud
