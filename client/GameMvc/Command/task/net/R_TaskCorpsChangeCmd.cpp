/*
 * Applies one corps task change whose meaning depends on a leading kind. The fields of that kind
 * are read first, the store is changed in a second step, and the closing event is sent whatever
 * the kind was. The count and board steps are shared through CorpsTasks.
 */
#include "GameMvc/Command/task/net/R_TaskCorpsChangeCmd.h"

#include <utility>
#include <vector>

#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/task/net/CorpsTasks.h"
#include "GameMvc/Command/task/net/TaskEntries.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"

namespace {

// n pairs of an int and a value `second` reads.
template <class Second>
std::vector<std::pair<int32_t, int32_t>> readPairs(RecvPacket& packet, Second second) {
    // A zero or negative count gives an empty list, since the loop does not run.
    const int32_t n = packet.readShort();
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (int32_t i = 0; i < n; ++i) {
        // Read in its own statement because C++ leaves the evaluation order of function arguments
        // open, and the id comes first in the packet.
        const int32_t id = packet.readInt();
        pairs.emplace_back(id, second(packet));
    }
    return pairs;
}

}  // namespace

void R_TaskCorpsChangeCmd::read(RecvPacket& packet) {
    const int32_t kind = packet.readShort();
    std::vector<std::pair<int32_t, int32_t>> pairs;
    int32_t id = 0;
    // Kinds 1 and 3 both carry pairs but differ in the width of the second value, a short here and
    // an int there; the wrong width would shift the fields that follow.
    if (kind == 1) pairs = readPairs(packet, [](RecvPacket& p) { return int32_t(p.readShort()); });
    if (kind == 3) pairs = readPairs(packet, [](RecvPacket& p) { return p.readInt(); });
    if (kind == 2 || kind == 4) id = packet.readInt();

    auto store = rt::find<TaskProxy>();
    if (!store) return;
    switch (kind) {
    case 1:
        for (const auto& [taskId, quality] : pairs) {
            auto task = TaskAramGroupDataXmlUtild::getTaskByIdAndQ(taskId, quality);
            if (!task) continue;
            task->state = 1;
            store->removeTaskById(taskId);  // one record per task: a held one is replaced
            store->addTask(task);
        }
        break;
    case 2:
        if (store->getTaskById(id)) store->removeTaskById(id);
        // False drops the selection whatever the selected task's type; kind 5 passes true and so
        // spares a task of another type.
        CorpsTasks::forgetBoardSelection(false);
        TaskEntries::playEffect(TaskEntries::COMPLETE_EFFECT);
        break;
    case 3:
        for (const auto& [taskId, count] : pairs)
            if (auto task = store->getTaskById(taskId)) CorpsTasks::setCount(*task, count);
        break;
    case 4:
        if (auto task = store->getTaskById(id)) {
            // The packet carries no quality, so the new one is derived from the stored one: a task
            // at 2 becomes 3, and the table's row for 3 then supplies the rest.
            task->setQuality(task->quality() + 1);
            TaskAramGroupDataXmlUtild::replaceTaskVoInfo(*task, id, task->quality());
        }
        break;
    case 5:
        store->deleteArmyTask();
        CorpsTasks::forgetBoardSelection(true);
        break;
    default: break;
    }
    send(EventConst::UPDATA_NPC_TASK_STATE);
}

GAME_COMMAND(R_TaskCorpsChangeCmd)
