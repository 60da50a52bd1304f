#pragma once
// The player's tasks, registered as "TheTaskTargetProxy": every task the
// client knows (newest first) and, for each type 1 to 7, the accepted and
// the offered list. A task stands in the list of all tasks and in one type
// list, chosen by its state when it is filed (0: offered, any other:
// accepted); the lists share the task objects, and a later change of state
// moves nothing by itself (the acceptance reply moves a task explicitly,
// acceptOffered). A task of a type outside 1 to 7 is kept in the list of
// all tasks only. The task packets fill the store (GameMvc/Command/task/net);
// the NPCs, the NPC boards, the marks and the tracker read it.
//
// The store holds at most `maxTasks` tasks ("task.maxTasks"): a task filed
// beyond it is dropped with one diagnostic line.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/task/TaskVO.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"
#include "view/newScene/NpcLinks.h"

class TaskProxy : public rt::Proxy, public NpcTaskSource {
public:
    static constexpr const char* NAME = "TheTaskTargetProxy";
    // The bookmark task: no dialog or board offers to give it up.
    static constexpr int32_t COLLECT_GAME_TASK_ID = 160100000;
    // The task of the scientist dialogue event.
    static constexpr int32_t MEET_MORVANE_TASK_ID = 160101000;
    static constexpr int32_t FIRST_TYPE = 1, LAST_TYPE = 7;
    static inline rt::Limit maxTasks{"task.maxTasks", 512};

    // One list per type 1 to 7 (index type - 1).
    using TypeLists = std::array<std::vector<TaskVOPtr>, LAST_TYPE>;

    explicit TaskProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // Every task of the player, newest first.
    const std::vector<TaskVOPtr>& tasks() const { return tasks_; }
    // The accepted and the offered lists by type.
    const TypeLists& y_taskTypes() const { return accepted_; }
    const TypeLists& m_taskTypes() const { return offered_; }
    // The list of that type in the map; null for a type outside 1 to 7.
    static const std::vector<TaskVOPtr>* typeList(const TypeLists& map, int32_t type);

    // Files a task first in the list of all tasks and first in the offered
    // (state 0) or accepted list of its type, which is then ordered by
    // `order`, largest first (equals keep their order, so newer first).
    // False when the store is full (the task is not filed).
    bool addTask(const TaskVOPtr& task);
    // Takes that task out of the list of all tasks and out of the list its
    // state now names (offered for 0, else accepted), where it stands.
    void removeTask(const TaskVOPtr& task);
    // The first task with that id, as removeTask; nothing when none has it.
    void removeTaskById(int32_t id);
    // Every task in that state, as removeTask.
    void removeTaskByState(int32_t state);
    // Every corps task (type 5) out of the list of all tasks; the accepted
    // corps list emptied (the offered one is left as it is).
    void deleteArmyTask();
    // Moves an offered task to the end of the accepted list of its type;
    // false when it does not stand in the offered list.
    bool acceptOffered(const TaskVOPtr& task);
    bool isOffered(const TaskVOPtr& task) const;

    // The first task with that id, or null.
    TaskVOPtr getTaskById(int32_t id) const;
    // The accepted assassination tasks (type 7).
    const std::vector<TaskVOPtr>& getAcceptTaskInAss() const { return accepted_[LAST_TYPE - 1]; }
    // Every task of every list of the map, ordered by sortNum.
    static std::vector<TaskVOPtr> getTasksByDictionary(const TypeLists& map);
    // The same tasks ordered by sortNum, lowest first (equals keep their order).
    static std::vector<TaskVOPtr> sortTask(std::vector<TaskVOPtr> tasks);
    // The task the main-screen tracker shows, or null: a complete main or
    // type-2 task; the first accepted main task when one meets its level;
    // the first accepted type-2 task but the scientist's; the first offered
    // main task whose level and gate are met; the newest task when a type-2
    // task is offered; the first offered main task.
    TaskVOPtr getRightTopGetGuideTaskVo() const;

    // A hand-in has been confirmed and the next offered list has not come.
    bool justCompleteTask = false;

    // The task's level and gate needs, against the player's level and the
    // furthest gate of the world map (1 without the world map).
    static bool isLevel(const TaskVO& task);
    static bool isGate(const TaskVO& task);

    // NpcTaskSource: acceptable here (start NPC, state 0, level and gate
    // reached) or to hand in here (end NPC, complete), in task order.
    std::vector<std::shared_ptr<TaskVO>> tasksAtNpc(int32_t npcId) const override;

private:
    std::vector<TaskVOPtr>* listFor(const TaskVO& task, bool offered);
    void eraseFromTypeList(const TaskVOPtr& task);

    std::vector<TaskVOPtr> tasks_;
    TypeLists accepted_;
    TypeLists offered_;
    rt::LimitNotice full_;
};
