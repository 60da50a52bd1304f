#pragma once

#include <cstdint>
#include <memory>
#include <string>

// An activity-degree task of the activity center ("config/activetaskcfg.txt");
// the activity packets add the counts and the state.
class ActiveTaskVo {
public:
    static constexpr int32_t IN_PROGRESS = 0;
    static constexpr int32_t NOT_STARTED = 1;
    static constexpr int32_t DONE = 2;

    int32_t id = 0;
    int32_t type = 0;         // jump target of the task's button
    int32_t bType = 0;        // group of the activity-degree list
    int32_t awardActive = 0;  // activity degree per completion
    int32_t openIndex = 0;
    std::string name;
    std::string tip;

    int32_t maxCount = 0;
    bool isOpen = false;  // once open it stays open

    int32_t curCount() const { return curCount_; }
    // Sets the count and recomputes the state with the max count of now;
    // a later change of the max count alone keeps the state. The max count
    // decides first: a task with nothing to do (max 0) is done.
    void setCurCount(int32_t count) {
        curCount_ = count;
        if (count >= maxCount) state_ = DONE;
        else if (count <= 0) state_ = NOT_STARTED;
        else state_ = IN_PROGRESS;
    }
    int32_t state() const { return state_; }
    // In progress first, then not started, then done; open before not
    // open; fewer completions left first.
    int64_t sortIndex() const {
        return int64_t(state_) * 10000 + (isOpen ? 0 : 1000) + (int64_t(maxCount) - curCount_);
    }

private:
    int32_t curCount_ = 0;
    int32_t state_ = NOT_STARTED;
};

using ActiveTaskVoPtr = std::shared_ptr<ActiveTaskVo>;
