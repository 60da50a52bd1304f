/*
 * Reads the arena's replies into ChallengeProxy and keeps the arena board in step with it. The
 * init reply replaces the whole state, while the partial reply starts with a kind that selects
 * which fields follow and which section of the board is redrawn. Both set the board's dataUpdata
 * flag, so a board that is off the stage can catch up later. Packets are read in wire order into
 * local values first, and the shared state is changed afterwards.
 */
#include "GameMvc/Command/challenge/net/ArenaReplies.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/challenge/StreakAwardQuestMediator.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "VO/GeneralCore.h"
#include "VO/challenge/ChallengeInfoRead.h"
#include "rt/core/Trace.h"

namespace {

// int n, then n records; the ones past the limit are read and dropped.
template <class Reader>
auto readArenaList(RecvPacket& packet, Reader reader, const char* what) {
    // One limit from ChallengeProxy covers the reports, challengers, ladder entries and rewards
    // alike.
    return readList(packet, ListCount::Int, ChallengeProxy::listLimit, what, reader);
}

std::vector<RewardVo> readRewards(RecvPacket& packet) { return readArenaList(packet, RewardVo::readReward, "rewards"); }

// int n, n streak kings: the last one read is the king; none leaves no
// king and the win count of NO_KING_STREAK.
struct Kings {
    std::optional<ChallengeWinnerVo> king;
    // Stands for the case of no king, so an empty list also resets the count of an earlier king.
    int32_t count = ChallengeProxy::NO_KING_STREAK;
};
Kings readKings(RecvPacket& packet) {
    Kings kings;
    const int32_t n = packet.readInt();
    // No limit is needed here, since a new record overwrites the one before and nothing piles up.
    // Kings with 5, 8 and 12 wins leave the third one and a count of 12.
    for (int32_t i = 0; i < n; ++i) {
        kings.king = ChallengeInfoRead::readStreakWinner(packet);
        kings.count = kings.king->winCount;
    }
    return kings;
}

// King and win count are replaced together, so the count cannot belong to a former king.
void setKings(ArenaState& arena, Kings kings) {
    arena.streakWinner = std::move(kings.king);
    arena.streakCount = kings.count;
}

// Turns minutes into seconds, 5 into 300; the product is formed in 64 bits because signed overflow
// in 32 bits is undefined.
int32_t minutes(int32_t value) { return int32_t(int64_t(value) * 60); }

}  // namespace

void R_ArenaDataInitCmd::read(RecvPacket& packet) {
    // Taken once before the reads, as the base for turning the remaining seconds into a point in
    // time.
    const int64_t now = CoolDownState::nowSeconds();
    // Filled locally and moved into the proxy in one go, so no listener sees a half-read arena.
    ArenaState state;
    state.challengeGold = packet.readInt();
    state.clearTimeBasc = minutes(packet.readInt());
    state.clearCdGold = packet.readInt();
    state.highRank = packet.readInt();
    state.selfRank = packet.readInt();
    state.highStreak = packet.readInt();
    state.selfStreak = packet.readInt();
    state.challengeCount = packet.readInt();
    state.vipCount = packet.readInt();
    state.reports = readArenaList(packet, ChallengeInfoRead::readReportVo, "reports");
    // Kept as an end time rather than a duration: at clock 1000 with 300 seconds left it holds
    // 1300, and the time left can be worked out at any moment.
    state.rankAwardCd = int32_t(now + packet.readInt());
    state.rankAward = readRewards(packet);
    state.streakAwardState = packet.readInt();
    state.streakAward = readRewards(packet);
    state.nextStreakCount = packet.readInt();
    state.nextStreakAward = readRewards(packet);
    state.players = readArenaList(packet, ChallengeInfoRead::readPlayerVo, "challengers");
    state.ranks = readArenaList(packet, ChallengeInfoRead::readRankVo, "ladder entries");
    setKings(state, readKings(packet));
    state.koReward = readRewards(packet);

    auto proxy = rt::find<ChallengeProxy>();
    if (!proxy) return;
    // Must come before the event and the board refresh, which would otherwise work from the old
    // arena. The local state is moved from and not used again.
    proxy->setState(std::move(state));
    send(EventConst::ACTIVITY_COUNT_CHANGE);
    if (auto board = rt::find<ChallengeBoardMediator>()) {
        // Set whether or not the board shows; a board on the stage is also redrawn at once.
        board->dataUpdata = true;
        if (board->isStage()) board->updataDisplay();
    }
}

// The cases share one pattern: read the fields of the kind, mark the board, change the arena, then
// redraw the matching section if the board is on the stage. A new kind should keep that order,
// since the redraw follows the data.
void R_ArenaPartDataUpdataCmd::read(RecvPacket& packet) {
    const int64_t now = CoolDownState::nowSeconds();
    const int32_t kind = packet.readInt();
    auto proxy = rt::find<ChallengeProxy>();
    auto board = rt::find<ChallengeBoardMediator>();
    ArenaState scratch;
    // ChallengeProxy is itself an ArenaState, so the reference writes straight into the proxy when
    // there is one. Otherwise the changes go into scratch and vanish with it.
    ArenaState& arena = proxy ? *proxy : scratch;  // without the proxy the body is still read whole
    // Tolerates a missing board, so the cases can call it without a check of their own.
    const auto mark = [&] {
        if (board) board->dataUpdata = true;
    };
    const bool shown = board && board->isStage();
    switch (kind) {
    case RANKS: {
        auto ranks = readArenaList(packet, ChallengeInfoRead::readRankVo, "ladder entries");
        mark();
        arena.ranks = std::move(ranks);
        if (shown) board->updataRank();
        break;
    }
    case REPORTS: {
        auto reports = readArenaList(packet, ChallengeInfoRead::readReportVo, "reports");
        mark();
        arena.reports = std::move(reports);
        if (shown) board->updataReport();
        break;
    }
    case PLAYERS: {
        auto players = readArenaList(packet, ChallengeInfoRead::readPlayerVo, "challengers");
        mark();
        arena.players = std::move(players);
        if (shown) board->updataChallengeTarget();
        break;
    }
    case STREAK_WINNER: {
        Kings kings = readKings(packet);
        auto koReward = readRewards(packet);
        mark();
        setKings(arena, std::move(kings));
        // The reset comes before the new list is moved in, so that what remains afterwards is the
        // list just read. The rank and streak awards below keep the same order.
        arena.resetkoAward();
        arena.koReward = std::move(koReward);
        if (shown) board->updataStreakWinner();
        break;
    }
    case SELF_INFO: {
        // The six values have the same order as in the init reply, highRank through vipCount; the
        // indexes below depend on it.
        int32_t v[6];
        for (int32_t& value : v) value = packet.readInt();
        mark();
        arena.highRank = v[0];
        arena.selfRank = v[1];
        arena.highStreak = v[2];
        arena.selfStreak = v[3];
        arena.challengeCount = v[4];
        arena.vipCount = v[5];
        if (shown) {
            board->updataSelfInfo();
            board->updataChallengeCount();
        }
        break;
    }
    case RANK_AWARD: {
        auto rewards = readRewards(packet);
        mark();
        arena.resetRankAward();
        arena.rankAward = std::move(rewards);
        if (shown) board->updataRankRewardInfo();
        break;
    }
    // Like RANK_AWARD, but with a new countdown ahead of the list, so the cool-down display is
    // refreshed as well.
    case RANK_AWARD_CD: {
        const int32_t seconds = packet.readInt();
        auto rewards = readRewards(packet);
        mark();
        arena.rankAwardCd = int32_t(now + seconds);
        arena.resetRankAward();
        arena.rankAward = std::move(rewards);
        if (shown) {
            board->updataRankRewardCd();
            board->updataRankRewardInfo();
        }
        break;
    }
    case STREAK_AWARD: {
        // The count for the next streak lies between the two reward lists, so the three reads
        // cannot be regrouped.
        auto current = readRewards(packet);
        const int32_t next = packet.readInt();
        auto nextRewards = readRewards(packet);
        mark();
        arena.resetStreakAward();
        arena.streakAward = std::move(current);
        arena.nextStreakCount = next;
        arena.nextStreakAward = std::move(nextRewards);
        if (shown) board->updataStreakRewardInfo();
        // The quest window shows the streak awards too and is refreshed independently of the
        // board.
        if (auto quest = rt::find<StreakAwardQuestMediator>(); quest && quest->isStage()) quest->updataDisplay();
        break;
    }
    case STREAK_AWARD_STATE: {
        const int32_t state = packet.readInt();
        mark();
        arena.streakAwardState = state;
        if (shown) board->updataStreakRewardInfo();
        break;
    }
    case PATCH_PLAYERS: {
        // A braced list is evaluated from left to right, so records[0] is the first record on the
        // wire.
        const ChallengePlayerVo records[2] = {ChallengeInfoRead::readPlayerVo(packet),
                                              ChallengeInfoRead::readPlayerVo(packet)};
        for (const ChallengePlayerVo& record : records) {
            // Entries are matched by rank, not by player: the packet tells who now holds a place
            // in the list. A rank that is not listed is skipped and does not mark the board.
            auto entry = std::find_if(arena.players.begin(), arena.players.end(),
                                      [&](const ChallengePlayerVo& p) { return p.rank == record.rank; });
            if (entry == arena.players.end()) continue;
            // A different player at the rank, or none so far, takes over the whole player object.
            // For the same player only index2, lv and name are copied, and the other fields of the
            // held object stay.
            if (!entry->player || coreOf(*entry->player).id != coreOf(*record.player).id) {
                entry->player = record.player;
            } else {
                coreOf(*entry->player).index2 = coreOf(*record.player).index2;
                coreOf(*entry->player).lv = coreOf(*record.player).lv;
                coreOf(*entry->player).name = coreOf(*record.player).name;
            }
            mark();
        }
        // Checks the flag, not this packet's matches, so a mark left from earlier also leads to a
        // redraw.
        if (shown && board->dataUpdata) board->updataChallengeTarget();
        break;
    }
    case PRICES: {
        const int32_t price = packet.readInt();
        const int32_t step = minutes(packet.readInt());
        const int32_t gold = packet.readInt();
        const int32_t vip = packet.readInt();
        mark();
        arena.challengeGold = price;
        arena.clearTimeBasc = step;
        arena.clearCdGold = gold;
        arena.vipCount = vip;
        if (shown) board->updataChallengeCount();
        break;
    }
    // The body of an unknown kind is not read; the board is just marked to reload.
    default: mark(); break;
    }
}

// Both texts are read before the proxy is looked up, then moved in; no event is sent and no board
// is redrawn here.
void R_ArenaRewardRankDrawCmd::read(RecvPacket& packet) {
    std::string ko = packet.readUTF();
    std::string reward = packet.readUTF();
    auto proxy = rt::find<ChallengeProxy>();
    if (!proxy) return;
    proxy->rewardKoStr = std::move(ko);
    proxy->rewardStr = std::move(reward);
}

GAME_COMMAND(R_ArenaDataInitCmd)
GAME_COMMAND(R_ArenaPartDataUpdataCmd)
GAME_COMMAND(R_ArenaRewardRankDrawCmd)
