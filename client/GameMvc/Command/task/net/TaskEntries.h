#pragma once
// The parts the task packets share: the target counts (byte k, then k
// ints, the i-th the progress of the task's i-th target) and the extra
// block (short kind; kind 2, a loop task: short current pass, short passes,
// int loop reward id; kind 3, a quality task: int quality, army votes,
// exploit, experience and finish-now gold; any other kind: nothing), read
// into records first and applied once a whole body has been read, and the
// filing of a task the store does not hold yet.
#include <cstdint>
#include <vector>

#include "GameLogic/Network/RecvPacket.h"
#include "VO/task/TaskVO.h"

class TaskProxy;

namespace TaskEntries {

struct Extra {
    int16_t kind = 0;
    int16_t curLoop = 0, maxLoop = 0;
    int32_t loopRewardId = 0;
    int32_t quality = 0, junpiao = 0, exploit = 0, exp = 0, dcGold = 0;
};

// One task entry of a packet: its id, the state byte when the entry has one,
// the counts and the extra block as read.
struct Entry {
    int32_t id = 0;
    int32_t state = 0;
    std::vector<int32_t> counts;
    Extra extra;
};

std::vector<int32_t> readCounts(RecvPacket& packet);
// A short count, then that many offered entries (int id, extra block).
std::vector<Entry> readOffered(RecvPacket& packet);
Extra readExtra(RecvPacket& packet);

// Counts beyond the task's targets are dropped; a target without a count
// keeps its own.
void applyCounts(TaskVO& task, const std::vector<int32_t>& counts);
// Kind 2 sets the passes and the loop reward row's amounts (only when
// `loop` is true); kind 3 the quality values; any other kind nothing.
void applyExtra(const TaskVOPtr& task, const Extra& extra, bool loop = true);

// The task of that id in the store, or a new one from the task table filed
// with `addTask` (state 0 first when `offered`, else still -1); null when
// the table lacks the id or the store is full.
TaskVOPtr findOrFile(TaskProxy& store, int32_t id, bool offered, bool* built = nullptr);

// The accept or hand-in effect: the clip `name` of the effect pool at 8
// frames a second, "run" once, waiting up to 2000 ms for its library, at
// (stage width / 2, 275) on the interActive layer; nothing while the last
// clip of that name still plays or waits.
void playEffect(const char* name);
inline constexpr const char* ACCEPT_EFFECT = "accepttask";
inline constexpr const char* COMPLETE_EFFECT = "completetask";

// The reply's short count of entries; a negative count reads as none.
int32_t readCount(RecvPacket& packet);

}  // namespace TaskEntries
