/*
 * Shows one task row and keeps its highlight in step in three places: the clip's frame, the task
 * record's flag and a shared pointer to the highlighted row. Filling a row reads the flag,
 * selecting it writes the flag, and both then update the pointer. The pointer does not own the
 * cell, so recycling and destruction clear it when it names this row.
 */
#include "view/task/TaskBoardItemCell.h"

#include "GameLogic/ClassReset.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

namespace {

TaskBoardItemCell*& current() {
    static TaskBoardItemCell* cell = nullptr;
    return cell;
}

}  // namespace

GAME_CLASS_RESET(TaskBoardItemCellCurrent, Game) { current() = nullptr; }

TaskBoardItemCell::TaskBoardItemCell() {
    skin_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (skin_) {
        skin_->gotoAndStop(1);
        addChild(skin_);
        label_ = rt::skinPart(skin_.get(), "label", "TaskBoardItemCell");
        if (auto* touch = dynamic_cast<rt::InteractiveObject*>(label_.get())) touch->setMouseEnabled(false);
    }
    // The row takes taps over its whole height, skin or not.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
}

TaskBoardItemCell::~TaskBoardItemCell() {
    if (current() == this) current() = nullptr;
}

TaskBoardItemCell* TaskBoardItemCell::currentCell() { return current(); }
void TaskBoardItemCell::setCurrentCell(TaskBoardItemCell* cell) { current() = cell; }

void TaskBoardItemCell::showFrame(bool highlighted) {
    if (skin_) skin_->gotoAndStop(highlighted ? 2 : 1);
}

void TaskBoardItemCell::setData(const std::any& row) {
    row_ = row;
    const TaskVOPtr* t = std::any_cast<TaskVOPtr>(&row_);
    task_ = t ? *t : nullptr;
    if (auto* field = dynamic_cast<rt::TextField*>(label_.get())) {
        // Types 5 and 7 go through the HTML setter; other names are set as plain text.
        if (!task_) field->setText("");
        else if (task_->type == 5 || task_->type == 7) field->setHtmlText(task_->colorName());
        else field->setText(task_->name);
    }
    const bool highlighted = task_ && task_->boardState;
    showFrame(highlighted);
    if (highlighted) current() = this;
    else if (current() == this) current() = nullptr;
}

void TaskBoardItemCell::setSelected(bool selected) {
    showFrame(selected);
    if (task_) task_->boardState = selected;
    // Selecting row B and then deselecting row A leaves B current, as A clears the pointer only
    // while it still names A.
    if (selected) current() = this;
    else if (current() == this) current() = nullptr;
}

void TaskBoardItemCell::recycle() {
    // The task's boardState is left as it is, unlike in setSelected(false), so the next row filled
    // with this task is highlighted again.
    if (current() == this) current() = nullptr;
    showFrame(false);
    row_.reset();
    task_.reset();
}

std::string TaskBoardItemCell::labelText() const {
    const auto* field = dynamic_cast<const rt::TextField*>(label_.get());
    return field ? field->text() : "";
}
