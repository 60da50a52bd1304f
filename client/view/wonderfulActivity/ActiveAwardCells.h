#pragma once
// The views of the activity-degree tab.
//
// ActiveAwardComponent: a tier badge over a page child with "canAwardSp"
// (claimable) and "hasAwardSp" (claimed) and its own degree digits (the
// glyph strip "ActiveNumberClass", 30 x 30, spacing -18): unreached shows
// the tier's goal centred on the badge; claimable the claimable mark and a
// hand cursor; claimed the claimed mark.
//
// ActiveTaskChildCell: a task row, the skin "ActiveTaskChildCellSkin"
// ("nameText", "stateText", "descText", "activeText", "noOpenText",
// "joinText", "selectedSp", "completeSp"): the name, count/max, the tip and
// the degree earned, in one colour by state (done "#ffd100", not started
// "#9c9c9c", in progress "#00ff00"); a closed task shows client text 7432,
// an open done task "completeSp", an open task not done client text 7433
// and takes taps, which raise the bubbling ActiveTaskTapEvent (the tab
// runs the task's type through task_navigation); the pointer over the row
// shows "selectedSp".
//
// ActiveTaskListCell: one group of the task list, the skin
// "ActiveTaskListCellSkin" ("nameText", "openBtn", "closeBtn"): client text
// 7412 for the base group and 7413 for the high group; the rows hang below
// (the first 37 pixels below the top, 36 apart) while the group is
// expanded; a tap on the header flips it and raises "measureChild".
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "VO/wonderfulActivity/ActiveAwardVo.h"
#include "VO/wonderfulActivity/ActiveTaskVo.h"
#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class BitmapText;
namespace rt {
class TextField;
class BitmapData;
}  // namespace rt

// A group of the task list: its kind, whether it is expanded, its tasks.
struct ActiveTaskGroup {
    int32_t bType = 1;
    bool isOpen = true;
    std::vector<ActiveTaskVoPtr> childs;
};
using ActiveTaskGroupPtr = std::shared_ptr<ActiveTaskGroup>;

class ActiveTaskTapEvent : public rt::EventOf<ActiveTaskTapEvent> {
public:
    static constexpr const char* TAP = "activeTaskTap";
    explicit ActiveTaskTapEvent(ActiveTaskVoPtr task) : EventOf(TAP, true, false), task(std::move(task)) {}
    ActiveTaskVoPtr task;
};

class ActiveAwardComponent {
public:
    static constexpr int GLYPH = 30, SPACING = -18;
    static constexpr const char* ORDER = "0123456789";

    ActiveAwardComponent(std::shared_ptr<rt::DisplayObject> skin, std::shared_ptr<rt::BitmapData> digits);
    void setData(ActiveAwardVoPtr tier);
    const ActiveAwardVoPtr& data() const { return tier_; }
    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    const std::shared_ptr<BitmapText>& digits() const { return digits_; }
    const std::shared_ptr<rt::DisplayObject>& canAwardSp() const { return canAwardSp_; }
    const std::shared_ptr<rt::DisplayObject>& hasAwardSp() const { return hasAwardSp_; }

private:
    std::shared_ptr<rt::DisplayObject> skin_, canAwardSp_, hasAwardSp_;
    std::shared_ptr<BitmapText> digits_;
    ActiveAwardVoPtr tier_;
};

class ActiveTaskChildCell : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "wonderfulActivitySwf";
    static constexpr const char* SKIN_CLASS = "ActiveTaskChildCellSkin";
    static constexpr uint32_t TEXT_NOT_OPEN = 7432, TEXT_JOIN = 7433;
    static constexpr uint32_t DONE_COLOR = 0xffd100, NOT_STARTED_COLOR = 0x9c9c9c, PROGRESS_COLOR = 0x00ff00;

    ActiveTaskChildCell();
    ~ActiveTaskChildCell() override;
    void setData(ActiveTaskVoPtr task);
    const ActiveTaskVoPtr& data() const { return task_; }
    void tap();
    std::shared_ptr<rt::DisplayObject> part(const char* name) const;

private:
    std::shared_ptr<rt::Sprite> skin_;
    ActiveTaskVoPtr task_;
    rt::ListenerScope listeners_;
};

class ActiveTaskListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "wonderfulActivitySwf";
    static constexpr const char* SKIN_CLASS = "ActiveTaskListCellSkin";
    static constexpr uint32_t TEXT_BASE = 7412, TEXT_HIGH = 7413;
    static constexpr double FIRST_ROW = 37, ROW_PITCH = 36;

    ActiveTaskListCell();
    ~ActiveTaskListCell() override;

    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    // A tap on the header: the group opens or closes.
    void toggle();
    const ActiveTaskGroupPtr& group() const { return group_; }
    const std::vector<std::shared_ptr<ActiveTaskChildCell>>& rows() const { return rows_; }

private:
    void draw();
    std::any row_;
    ActiveTaskGroupPtr group_;
    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::TextField> nameText_;
    std::shared_ptr<rt::DisplayObject> openBtn_, closeBtn_;
    std::vector<std::shared_ptr<ActiveTaskChildCell>> rows_;
    rt::ListenerScope listeners_;
};
