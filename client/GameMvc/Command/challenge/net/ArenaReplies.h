#pragma once
// The arena's replies (bodies little-endian, text = uint16 byte count and
// UTF-8; the records as ChallengeInfoRead reads them). Each reads its whole
// body before anything changes, so a short body changes nothing. Every
// list is replaced whole, and at most ChallengeProxy::listLimit entries of
// one list are kept (the rest are read and dropped, with one line).
//   "ARENA_DATA_INIT_R" (op 434, the full state): int challenge price, int
//     clearing step in minutes, int gold a step, int best rank, int rank,
//     int best streak, int streak, int challenges left, int VIP challenges
//     left; int n, n reports; int seconds until the rank reward; int n, n
//     rewards (rank reward); int streak reward state; int n, n rewards
//     (streak reward); int next tier's streak; int n, n rewards (next
//     tier); int n, n challengeable players; int n, n ladder entries; int
//     n, n streak kings (the last one is the king; none: win count 6); int
//     n, n rewards (knock-out reward). Then "ACTIVITY_COUNT_CHANGE", and the
//     board redraws whole (at once on the stage, else at its next showing).
//   "ARENA_PART_DATA_UPDATE_R" (op 436): int kind, then
//      1 ladder, 2 reports, 3 challengers (int n, n records each);
//      4 int n, n streak kings, int m, m rewards (knock-out reward);
//      5 six ints: best rank, rank, best streak, streak, challenges left,
//        VIP challenges left;
//      6 int n, n rewards (rank reward);
//      7 int seconds until the rank reward, int n, n rewards;
//      8 int n, n rewards, int next tier's streak, int m, m rewards;
//      9 nothing; 10 int streak reward state;
//     11 two challengeable-player records, each patched into the first
//        challenger of its rank (none: ignored; another template rebuilds
//        the player);
//     12 int challenge price, int clearing step in minutes, int gold a step,
//        int VIP challenges left.
//     Every kind but 11 marks the board for a whole redraw; kind 11 marks it
//     only when it patched. On the stage the board redraws the parts of the
//     kind (kind 8 also the streak reward confirmation); another kind reads
//     nothing more.
//   "ARENA_REWARD_RANK_DRAW_R" (op 438): text knock-out reward text, text
//     reward text, kept until an arena fight ends on the board.
#include "GameMvc/Command/ReplyCommand.h"

class R_ArenaDataInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ArenaPartDataUpdataCmd : public ReplyCommand {
public:
    enum Kind : int32_t {
        RANKS = 1,
        REPORTS,
        PLAYERS,
        STREAK_WINNER,
        SELF_INFO,
        RANK_AWARD,
        RANK_AWARD_CD,
        STREAK_AWARD,
        MARK,
        STREAK_AWARD_STATE,
        PATCH_PLAYERS,
        PRICES
    };

protected:
    void read(RecvPacket& packet) override;
};

class R_ArenaRewardRankDrawCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
