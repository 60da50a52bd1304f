/*
 * Reads the shared parts of the task packets into plain records and applies them to tasks in a
 * separate step. The readers follow the packet's field order and touch no task, so callers can
 * finish reading before they change the store. The effect player keeps track of its last clips in
 * one map, which the class reset empties.
 */
#include "GameMvc/Command/task/net/TaskEntries.h"

#include <map>
#include <string>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "rt/display/DisplayObject.h"
#include "view/newScene/EffectSprite.h"
#include "xmlUtils/TaskDataLoopXmlUtild.h"
#include "xmlUtils/TaskDataXmlUtild.h"

namespace {
// The last effect clip of each name.
std::map<std::string, std::weak_ptr<EffectSprite>, std::less<>> playing;
}  // namespace

GAME_CLASS_RESET(TaskEntries, Game) { playing.clear(); }

namespace TaskEntries {

std::vector<int32_t> readCounts(RecvPacket& packet) {
    // A count of zero gives an empty list, and applyCounts then leaves the targets as they were.
    const int32_t k = packet.readByte();
    std::vector<int32_t> counts;
    for (int32_t i = 0; i < k; ++i) counts.push_back(packet.readInt());
    return counts;
}

std::vector<Entry> readOffered(RecvPacket& packet) {
    std::vector<Entry> offered(size_t(readCount(packet)));
    for (auto& e : offered) {
        e.id = packet.readInt();
        e.extra = readExtra(packet);
    }
    return offered;
}

Extra readExtra(RecvPacket& packet) {
    Extra e;
    // The kind decides how much follows: 8 more bytes for kind 2, 20 for kind 3 and none for
    // another. Reading a different amount would misplace the entries after this one.
    e.kind = packet.readShort();
    if (e.kind == 2) {
        e.curLoop = packet.readShort();
        e.maxLoop = packet.readShort();
        e.loopRewardId = packet.readInt();
    } else if (e.kind == 3) {
        e.quality = packet.readInt();
        e.junpiao = packet.readInt();
        e.exploit = packet.readInt();
        e.exp = packet.readInt();
        e.dcGold = packet.readInt();
    }
    return e;
}

void applyCounts(TaskVO& task, const std::vector<int32_t>& counts) {
    // Counts pair with targets by position: with counts 3, 5 and 1 and two targets, the targets
    // get 3 and 5 and the 1 is dropped.
    for (size_t i = 0; i < counts.size() && i < task.targets.size(); ++i)
        if (task.targets[i]) task.targets[i]->count = counts[i];
}

void applyExtra(const TaskVOPtr& task, const Extra& extra, bool loop) {
    if (!task) return;
    if (extra.kind == 2 && loop) {
        task->curLoop = extra.curLoop;
        task->maxLoop = extra.maxLoop;
        TaskDataLoopXmlUtild::getLoopTaskAwardById(extra.loopRewardId, task);
    } else if (extra.kind == 3) {
        task->setQuality(extra.quality);
        task->rJunpiao = extra.junpiao;
        task->rExploit = extra.exploit;
        task->rExp = extra.exp;
        task->dcGold = extra.dcGold;
    }
}

TaskVOPtr findOrFile(TaskProxy& store, int32_t id, bool offered, bool* built) {
    if (built) *built = false;
    // A held task is returned as it is, whichever list it is in, so `offered` matters only for a
    // new one.
    if (auto task = store.getTaskById(id)) return task;
    auto task = TaskDataXmlUtild::getTaskById(id);
    if (!task) return nullptr;
    // Has to come before addTask, because the store picks the offered or accepted list by the
    // state the task has when filed.
    if (offered) task->state = TaskVO::TASK_CAN_ACCEPT;
    if (!store.addTask(task)) return nullptr;
    if (built) *built = true;
    return task;
}

void playEffect(const char* name) {
    auto layers = rt::find<MainMediator>();
    if (!layers) return;
    // One clip of a name at a time: while the last one plays (or waits for
    // its library) another is not started.
    auto& last = playing[name];
    if (auto shown = last.lock(); shown && !shown->disposed() && shown->parent()) return;
    auto effect = rt::make<EffectSprite>(name, 8, "run", 1, 2000);
    // The map holds the clip weakly and does not keep a finished one alive; an expired entry locks
    // to null and lets the next clip start.
    last = effect;
    effect->setPosition(double(GameConst::STAGE_WIDTH >> 1), 275);
    layers->addInterActive(effect);
}

int32_t readCount(RecvPacket& packet) {
    const int32_t n = packet.readShort();
    // Callers size a vector by this value, and a count of -1 cast to size_t would become a huge
    // size.
    return n < 0 ? 0 : n;
}

}  // namespace TaskEntries
