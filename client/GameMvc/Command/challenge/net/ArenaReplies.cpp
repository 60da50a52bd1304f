#include "GameMvc/Command/challenge/net/ArenaReplies.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "GameLogic/GameConst/EventConst/Unhandled.h"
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
auto readList(RecvPacket& packet, Reader reader, const char* what) {
    using Record = decltype(reader(packet));
    const auto limit = size_t(ChallengeProxy::listLimit.unsignedValue());
    const int32_t n = packet.readInt();
    std::vector<Record> out;
    bool dropped = false;
    for (int32_t i = 0; i < n; ++i) {
        Record record = reader(packet);
        if (out.size() < limit) out.push_back(std::move(record));
        else dropped = true;
    }
    if (dropped)
        rt::trace("arena: a list of", what, "holds more than", limit,
                  "entries (arena.maxListEntries); the rest are dropped");
    return out;
}

std::vector<RewardVo> readRewards(RecvPacket& packet) { return readList(packet, RewardVo::readReward, "rewards"); }

// int n, n streak kings: the last one read is the king; none leaves no
// king and the win count of NO_KING_STREAK.
struct Kings {
    std::optional<ChallengeWinnerVo> king;
    int32_t count = ChallengeProxy::NO_KING_STREAK;
};
Kings readKings(RecvPacket& packet) {
    Kings kings;
    const int32_t n = packet.readInt();
    for (int32_t i = 0; i < n; ++i) {
        kings.king = ChallengeInfoRead::readStreakWinner(packet);
        kings.count = kings.king->winCount;
    }
    return kings;
}

void setKings(ChallengeProxy& proxy, Kings kings) {
    proxy.streakWinner = std::move(kings.king);
    proxy.streakCount = kings.count;
}

int32_t minutes(int32_t value) { return int32_t(int64_t(value) * 60); }

}  // namespace

void R_ArenaDataInitCmd::read(RecvPacket& packet) {
    const int64_t now = CoolDownState::nowSeconds();
    const int32_t challengeGold = packet.readInt();
    const int32_t clearTimeBasc = minutes(packet.readInt());
    const int32_t clearCdGold = packet.readInt();
    const int32_t highRank = packet.readInt();
    const int32_t selfRank = packet.readInt();
    const int32_t highStreak = packet.readInt();
    const int32_t selfStreak = packet.readInt();
    const int32_t challengeCount = packet.readInt();
    const int32_t vipCount = packet.readInt();
    auto reports = readList(packet, ChallengeInfoRead::readReportVo, "reports");
    const int32_t rankAwardCd = int32_t(now + packet.readInt());
    auto rankAward = readRewards(packet);
    const int32_t streakAwardState = packet.readInt();
    auto streakAward = readRewards(packet);
    const int32_t nextStreakCount = packet.readInt();
    auto nextStreakAward = readRewards(packet);
    auto players = readList(packet, ChallengeInfoRead::readPlayerVo, "challengers");
    auto ranks = readList(packet, ChallengeInfoRead::readRankVo, "ladder entries");
    Kings kings = readKings(packet);
    auto koReward = readRewards(packet);

    auto proxy = rt::find<ChallengeProxy>();
    if (!proxy) return;
    proxy->challengeGold = challengeGold;
    proxy->clearTimeBasc = clearTimeBasc;
    proxy->clearCdGold = clearCdGold;
    proxy->highRank = highRank;
    proxy->selfRank = selfRank;
    proxy->highStreak = highStreak;
    proxy->selfStreak = selfStreak;
    proxy->challengeCount = challengeCount;
    proxy->vipCount = vipCount;
    proxy->reports = std::move(reports);
    proxy->rankAwardCd = rankAwardCd;
    proxy->resetRankAward();
    proxy->rankAward = std::move(rankAward);
    proxy->streakAwardState = streakAwardState;
    proxy->resetStreakAward();
    proxy->streakAward = std::move(streakAward);
    proxy->nextStreakCount = nextStreakCount;
    proxy->nextStreakAward = std::move(nextStreakAward);
    proxy->players = std::move(players);
    proxy->ranks = std::move(ranks);
    setKings(*proxy, std::move(kings));
    proxy->resetkoAward();
    proxy->koReward = std::move(koReward);
    send(EventConst::ACTIVITY_COUNT_CHANGE);
    if (auto board = rt::find<ChallengeBoardMediator>()) {
        board->dataUpdata = true;
        if (board->isStage()) board->updataDisplay();
    }
}

void R_ArenaPartDataUpdataCmd::read(RecvPacket& packet) {
    const int64_t now = CoolDownState::nowSeconds();
    const int32_t kind = packet.readInt();
    auto proxy = rt::find<ChallengeProxy>();
    auto board = rt::find<ChallengeBoardMediator>();
    ChallengeProxy scratch;
    ChallengeProxy& arena = proxy ? *proxy : scratch;  // without the proxy the body is still read whole
    const auto mark = [&] {
        if (board) board->dataUpdata = true;
    };
    const bool shown = board && board->isStage();
    switch (kind) {
    case RANKS: {
        auto ranks = readList(packet, ChallengeInfoRead::readRankVo, "ladder entries");
        mark();
        arena.ranks = std::move(ranks);
        if (shown) board->updataRank();
        break;
    }
    case REPORTS: {
        auto reports = readList(packet, ChallengeInfoRead::readReportVo, "reports");
        mark();
        arena.reports = std::move(reports);
        if (shown) board->updataReport();
        break;
    }
    case PLAYERS: {
        auto players = readList(packet, ChallengeInfoRead::readPlayerVo, "challengers");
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
        arena.resetkoAward();
        arena.koReward = std::move(koReward);
        if (shown) board->updataStreakWinner();
        break;
    }
    case SELF_INFO: {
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
        auto current = readRewards(packet);
        const int32_t next = packet.readInt();
        auto nextRewards = readRewards(packet);
        mark();
        arena.resetStreakAward();
        arena.streakAward = std::move(current);
        arena.nextStreakCount = next;
        arena.nextStreakAward = std::move(nextRewards);
        if (shown) board->updataStreakRewardInfo();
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
        const ChallengePlayerVo records[2] = {ChallengeInfoRead::readPlayerVo(packet),
                                              ChallengeInfoRead::readPlayerVo(packet)};
        for (const ChallengePlayerVo& record : records) {
            auto entry = std::find_if(arena.players.begin(), arena.players.end(),
                                      [&](const ChallengePlayerVo& p) { return p.rank == record.rank; });
            if (entry == arena.players.end()) continue;
            if (!entry->player || coreOf(*entry->player).id != coreOf(*record.player).id) {
                entry->player = record.player;
            } else {
                coreOf(*entry->player).index2 = coreOf(*record.player).index2;
                coreOf(*entry->player).lv = coreOf(*record.player).lv;
                coreOf(*entry->player).name = coreOf(*record.player).name;
            }
            mark();
        }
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
    default: mark(); break;
    }
}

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
