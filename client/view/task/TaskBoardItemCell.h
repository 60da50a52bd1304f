#pragma once
// One row of the task board's list: the class "TaskNameItemSkin" of
// "taskBoardSwf" (a two-frame clip, frame 2 the highlighted look) whose
// "label" shows the task's name, in its quality colour for corps (5) and
// assassination (7) tasks.
//
// The highlight lives on the task record (`TaskVO::boardState`), so that a
// rebuilt row keeps it; `currentCell` is the highlighted row of the board.
// A row without its skin shows nothing and goes on.
#include <any>
#include <memory>

#include "VO/task/TaskVO.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class TaskBoardItemCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "taskBoardSwf";
    static constexpr const char* SKIN_CLASS = "TaskNameItemSkin";
    static constexpr double WIDTH = 190, HEIGHT = 30;

    TaskBoardItemCell();
    ~TaskBoardItemCell() override;

    // The list's cell operations: the value is a TaskVOPtr; the selected
    // look is the highlight.
    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool selected) override;
    bool selected() const override { return task_ && task_->boardState; }
    void recycle() override;

    const TaskVOPtr& task() const { return task_; }
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    // The label's text as shown.
    std::string labelText() const;

    // The highlighted row, or null.
    static TaskBoardItemCell* currentCell();
    static void setCurrentCell(TaskBoardItemCell* cell);

private:
    void showFrame(bool highlighted);

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::DisplayObject> label_;
    std::any row_;
    TaskVOPtr task_;
};
