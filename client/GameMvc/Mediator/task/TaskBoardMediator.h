#pragma once
// The task board ("TaskBoardMediator", GameConst::TASK_BOARD_CONST). This
// part holds the board's selection, which the task replies clear, and the
// handling of its links (TaskBoardLinks); the board's screen is not built
// yet, so it is not registered and "INIT_TASK_BOARD" / "OPEN_TASK_BOARD_TAB"
// find no board.
#include <memory>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/task/TaskVO.h"

class TaskBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "TaskBoardMediator";

    explicit TaskBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(name, std::move(view)) {}

    // The task whose details show, or none.
    const TaskVOPtr& selected() const { return selected_; }
    void setSelected(TaskVOPtr task) { selected_ = std::move(task); }
    // Replaces the selection without redrawing.
    void selected1(TaskVOPtr task) { selected_ = std::move(task); }
    // A tap on a link of the NPC line or the target text.
    void linkHandler(const std::string& link);

private:
    TaskVOPtr selected_;
};
