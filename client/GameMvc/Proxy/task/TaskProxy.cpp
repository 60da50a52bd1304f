/*
 * Files each task in the list of all tasks and in one type list, and picks from these for the
 * tracker and the NPCs. Filing and removal choose between the offered and the accepted list by the
 * task's state at that moment. After acceptOffered has moved a task, its state must therefore
 * leave TASK_CAN_ACCEPT before removeTask can find it in the accepted list.
 */
#include "GameMvc/Proxy/task/TaskProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralCore.h"

namespace {

// Matches by pointer, not by id; a task that is not in the list changes nothing.
void erase(std::vector<TaskVOPtr>& list, const TaskVOPtr& task) {
    if (auto it = std::find(list.begin(), list.end(), task); it != list.end()) list.erase(it);
}

}  // namespace

const std::vector<TaskVOPtr>* TaskProxy::typeList(const TypeLists& map, int32_t type) {
    // The range is tested before the cast, as type 0 would turn -1 into a huge index; type 7 gives
    // 6, the last list.
    if (type < FIRST_TYPE || type > LAST_TYPE) return nullptr;
    return &map[size_t(type - FIRST_TYPE)];
}

std::vector<TaskVOPtr>* TaskProxy::listFor(const TaskVO& task, bool offered) {
    if (task.type < FIRST_TYPE || task.type > LAST_TYPE) return nullptr;
    return &(offered ? offered_ : accepted_)[size_t(task.type - FIRST_TYPE)];
}

bool TaskProxy::addTask(const TaskVOPtr& task) {
    if (!task) return false;
    if (int64_t(tasks_.size()) >= maxTasks.value()) {
        full_.passed(maxTasks, "TaskProxy: the task store is full; task " + std::to_string(task->id) + " is dropped");
        return false;
    }
    full_.reset();
    tasks_.insert(tasks_.begin(), task);
    if (auto* list = listFor(*task, task->state == TaskVO::TASK_CAN_ACCEPT)) {
        list->insert(list->begin(), task);
        // The sort is stable, so the insertion at the front decides ties: a new task of order 5
        // filed before held ones of 5 and 3 ends as new 5, old 5, 3.
        std::stable_sort(list->begin(), list->end(),
                         [](const TaskVOPtr& a, const TaskVOPtr& b) { return a->order > b->order; });
    }
    return true;
}

void TaskProxy::eraseFromTypeList(const TaskVOPtr& task) {
    if (auto* list = listFor(*task, task->state == TaskVO::TASK_CAN_ACCEPT)) erase(*list, task);
}

void TaskProxy::removeTask(const TaskVOPtr& task) {
    if (!task) return;
    erase(tasks_, task);
    eraseFromTypeList(task);
}

void TaskProxy::removeTaskById(int32_t id) {
    // The local copy keeps the task alive and the argument steady while removeTask erases it from
    // the list it was found in.
    if (auto task = getTaskById(id)) removeTask(task);
}

void TaskProxy::removeTaskByState(int32_t state) {
    // Copies are collected first, because removeTask erases from tasks_ and would invalidate a
    // loop running over it.
    std::vector<TaskVOPtr> gone;
    for (const auto& t : tasks_)
        if (t->state == state) gone.push_back(t);
    for (const auto& t : gone) removeTask(t);
}

void TaskProxy::deleteArmyTask() {
    std::erase_if(tasks_, [](const TaskVOPtr& t) { return t->type == 5; });
    // Index 5 - 1 = 4 is the accepted list of type 5.
    accepted_[5 - FIRST_TYPE].clear();
}

bool TaskProxy::isOffered(const TaskVOPtr& task) const {
    const auto* list = task ? typeList(offered_, task->type) : nullptr;
    return list && std::find(list->begin(), list->end(), task) != list->end();
}

bool TaskProxy::acceptOffered(const TaskVOPtr& task) {
    if (!isOffered(task)) return false;
    // isOffered has ruled out null and a type outside the range, so the result of listFor can be
    // dereferenced here.
    erase(*listFor(*task, true), task);
    listFor(*task, false)->push_back(task);
    return true;
}

TaskVOPtr TaskProxy::getTaskById(int32_t id) const {
    for (const auto& t : tasks_)
        if (t->id == id) return t;
    return nullptr;
}

std::vector<TaskVOPtr> TaskProxy::getTasksByDictionary(const TypeLists& map) {
    std::vector<TaskVOPtr> all;
    // The lists are joined from type 1 upwards, so among equal sortNum values the lower type comes
    // first.
    for (const auto& list : map) all.insert(all.end(), list.begin(), list.end());
    return sortTask(std::move(all));
}

std::vector<TaskVOPtr> TaskProxy::sortTask(std::vector<TaskVOPtr> tasks) {
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const TaskVOPtr& a, const TaskVOPtr& b) { return a->sortNum() < b->sortNum(); });
    return tasks;
}

TaskVOPtr TaskProxy::getRightTopGetGuideTaskVo() const {
    // The steps stand in order of precedence and the first hit ends the search. tasks_ is newest
    // first, so this step finds the newest complete task.
    for (const auto& t : tasks_)
        if (t->mState() == TaskVO::TASK_COMPLETE && (t->type == 1 || t->type == 2)) return t;
    const auto& acceptedMain = accepted_[0];
    if (std::any_of(acceptedMain.begin(), acceptedMain.end(), [](const TaskVOPtr& t) { return isLevel(*t); }))
        return acceptedMain.front();
    for (const auto& t : accepted_[1])
        if (t->id != MEET_MORVANE_TASK_ID) return t;
    const auto& offeredMain = offered_[0];
    for (const auto& t : offeredMain)
        if (isLevel(*t) && isGate(*t)) return t;
    if (!offered_[1].empty() && !tasks_.empty()) return tasks_.front();
    if (!offeredMain.empty()) return offeredMain.front();
    return nullptr;
}

bool TaskProxy::isLevel(const TaskVO& task) {
    auto generals = rt::find<GeneralInfosProxy>();
    // Without an own general the level counts as 0.
    return task.islevel(generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).lv : 0);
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
        // One test covers both roles, so a task that starts and ends at this NPC is listed once.
        if (accept || handIn) here.push_back(t);
    }
    return sortTask(std::move(here));
}

GAME_PROXY(TaskProxy)
