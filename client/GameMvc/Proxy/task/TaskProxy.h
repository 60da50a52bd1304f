#pragma once
// The player's tasks, registered as "TheTaskTargetProxy". Only the store
// that the NPCs and the NPC function board read is here: the tasks, a
// lookup by id, the task order, and what an NPC offers (NpcTaskSource). The
// task feature fills it from its packets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/task/TaskVO.h"
#include "rt/mvc/Facade.h"
#include "view/newScene/NpcLinks.h"

class TaskProxy : public rt::Proxy, public NpcTaskSource {
public:
    static constexpr const char* NAME = "TheTaskTargetProxy";

    explicit TaskProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // Every task of the player, newest first.
    const std::vector<TaskVOPtr>& tasks() const { return tasks_; }
    // Files a task first in the list.
    void addTask(const TaskVOPtr& task);
    // The first task with that id, or null.
    TaskVOPtr getTaskById(int32_t id) const;
    // The same tasks ordered by sortNum, lowest first (equals keep their order).
    static std::vector<TaskVOPtr> sortTask(std::vector<TaskVOPtr> tasks);

    // The task's level and gate needs, against the player's level and the
    // furthest gate of the world map (1 without the world map).
    static bool isLevel(const TaskVO& task);
    static bool isGate(const TaskVO& task);

    // NpcTaskSource: acceptable here (start NPC, state 0, level and gate
    // reached) or to hand in here (end NPC, complete), in task order.
    std::vector<std::shared_ptr<TaskVO>> tasksAtNpc(int32_t npcId) const override;

private:
    std::vector<TaskVOPtr> tasks_;
};
