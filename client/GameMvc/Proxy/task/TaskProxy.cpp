#include "GameMvc/Proxy/task/TaskProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

void TaskProxy::addTask(const TaskVOPtr& task) {
    if (task) tasks_.insert(tasks_.begin(), task);
}

TaskVOPtr TaskProxy::getTaskById(int32_t id) const {
    for (const auto& t : tasks_)
        if (t->id == id) return t;
    return nullptr;
}

std::vector<TaskVOPtr> TaskProxy::sortTask(std::vector<TaskVOPtr> tasks) {
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const TaskVOPtr& a, const TaskVOPtr& b) { return a->sortNum() < b->sortNum(); });
    return tasks;
}

bool TaskProxy::isLevel(const TaskVO& task) {
    auto generals = rt::find<GeneralInfosProxy>();
    return task.islevel(generals && generals->selfGeneral() ? generals->selfGeneral()->lv : 0);
}

bool TaskProxy::isGate(const TaskVO& task) {
    auto gates = rt::find<MapGateProxy>();
    return task.isGate(gates ? gates->maxNote : 1);
}

std::vector<std::shared_ptr<TaskVO>> TaskProxy::tasksAtNpc(int32_t npcId) const {
    std::vector<TaskVOPtr> here;
    for (const auto& t : tasks_) {
        const bool accept = t->startNpc == npcId && t->mState() == TaskVO::TASK_CAN_ACCEPT && isLevel(*t) && isGate(*t);
        const bool handIn = t->endNpc == npcId && t->mState() == TaskVO::TASK_COMPLETE;
        if (accept || handIn) here.push_back(t);
    }
    return sortTask(std::move(here));
}

GAME_PROXY(TaskProxy)
