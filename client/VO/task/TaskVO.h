#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"
#include "VO/task/TaskTargetVO.h"

// One task. The task catalogues fill the table fields; the task packets set
// state, the loop counters and the target counts.
class TaskVO {
public:
    static constexpr int32_t TASK_CAN_ACCEPT = 0;
    static constexpr int32_t TASK_NEW = 1;
    static constexpr int32_t TASK_COMPLETE = 2;
    static constexpr int32_t TASK_FAILD = 3;
    static constexpr int32_t TASK_PROGRESS = 4;

    int32_t id = 0;
    std::string name;
    std::string desc;     // converted
    std::string desc1;    // converted: the NPC task dialog's text
    int32_t type = 0;     // 5 a corps task, 7 an assassination task
    int32_t type2 = 0;    // sub-order within a type
    std::string typeStr;  // the tag shown in brackets before the name
    int32_t curLoop = 0;
    int32_t maxLoop = 0;  // above 0: a loop task
    int32_t lastTask = 0;
    int32_t nGate = 0;   // the gate to pass before the task can be taken
    int32_t nLevel = 0;  // the level needed
    int32_t nVocation = 0;
    int32_t state = -1;          // server state; -1 until received
    bool newUpdataMark = false;  // set when the server accepts or updates the task
    bool boardState = false;     // the task board's selection mark of its cell
    int32_t startNpc = 0;
    int32_t endNpc = 0;
    int32_t rExp = 0;
    int32_t rJunpiao = 0;
    int32_t rLiquan = 0;
    int32_t rJintiao = 0;
    int32_t rJuntuanMoney = 0;
    int32_t rPersonalFortune = 0;
    int32_t rCapacity = 0;
    int32_t rExploit = 0;
    int32_t rGift = 0;
    int32_t bossHeadID = 0;
    int32_t rHonor = 0;
    int32_t dcGold = 0;        // gold price of finishing the task at once; 0 or less: not offered
    int32_t shell = 0;         // grenade shells (corps tasks)
    std::string subColorName;  // corps tasks with names over 7 characters
    int32_t order = 0;         // weight inside a type list, larger first
    std::vector<ItemVoPtr> awards;
    std::vector<TaskTargetVOPtr> targets;

    int32_t quality() const { return quality_; }
    // Sets the quality and rebuilds colorName from the current name: the
    // name in a font tag of its quality colour for qualities 1 to 6, the
    // plain name for any other.
    void setQuality(int32_t quality);
    // The name in a font tag of the quality colour, as the last setQuality left it.
    const std::string& colorName() const { return colorName_; }

    // The display state: 0 can be accepted, 2 complete, 4 under way (the
    // server's states 1, 3 and 4); any other state as it is.
    int32_t mState() const { return getMState(state); }
    static int32_t getMState(int32_t state);
    // The order of task lists, lowest first: the state's rank (complete,
    // offered, new, under way, failed; 99 for any other) x 128 + type x 32
    // + type2, the terms added (a type of 4 or more reaches the next rank).
    int32_t sortNum() const;
    // "(curLoop/maxLoop)" in #00dde5 for a loop task, else empty.
    std::string loopStr() const;
    // The player's level reaches the task's; the furthest gate lies beyond
    // the task's gate.
    bool islevel(uint32_t playerLevel) const { return int64_t(playerLevel) >= nLevel; }
    bool isGate(int32_t maxNote) const { return maxNote > nGate; }

    // The NPC names of the NPC table; "" for an id of 0 or less or one the
    // table lacks.
    std::string startNpcName() const;
    std::string endNpcName() const;
    // The heading of the NPC task dialog: "[typeStr]" in #e77f0e, then the
    // coloured name (corps and assassination tasks) or the name and loopStr,
    // then "(" client text 457 ")" in #2fba18 while complete.
    std::string title() const;

private:
    int32_t quality_ = 0;
    std::string colorName_;
};

using TaskVOPtr = std::shared_ptr<TaskVO>;
