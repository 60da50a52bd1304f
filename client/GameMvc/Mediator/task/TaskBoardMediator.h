#pragma once
// The task board ("TaskBoardMediator", GameConst::TASK_BOARD_CONST, skin
// "TaskBoardSkin" of "taskBoardSwf", full-screen frame, title client text
// 470): the accepted tasks (tab 0, text 485) and the tasks that can be
// accepted (tab 1, text 486), each by type, with the details of the chosen
// task.
//
// Skin children: `openTaskView` (the list area), `descText`, `npcText`,
// `targetText` (HTML fields), `targetSp0`-`targetSp2` (one marker per
// target line), `giveUpButton` (461), `directButton` (479), `riseButton`
// (482), `receiveButton` (483), and the type buttons `typeTab0`-`typeTab3`
// (two-frame clips, a radio group). The slots are the types [1, 2, 7, 5];
// slot 2 has no button ("typeTab2" stays stopped and hidden) and a request
// for it is ignored: the assassination tasks have their own board.
//
// The chosen type button holds the list area at (0, 28); the buttons of
// slots 0, 1 and 3 stand one under the other, 10 apart, where "typeTab0"
// stands in the skin. The list is a VList of TaskBoardItemCell rows (30 x
// 190, five in view) at (30, 5) in the list area.
//
// Details (`details`, hidden while no task is chosen): the description,
// the NPC line (the "condition" link with text 496 while the task's level
// or gate need is not met, else the start NPC (463) and end NPC (464)
// names, the end NPC a link only once the task is accepted), one target
// line each (`targetStr` on the acceptable tab, `targetStr1` with its trace
// link otherwise), the rewards (currencies first, then the award items; the
// first five as item cells in the slots at (292 + 71 i, 343), 2 right of
// and below each) and the buttons of TaskBoardLinks::buttonsFor. Links of
// the NPC line and the target text go to TaskBoardLinks::follow.
//
// "INIT_TASK_BOARD" without a body refreshes the list; with [0, slot] (the
// activity-degree rows) it chooses the type slot of the second element, as
// "OPEN_TASK_BOARD_TAB" does with its slot; both do nothing before the
// board is built, and slot 2 is ignored either way.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/ItemVo.h"
#include "VO/task/TaskVO.h"
#include "rt/core/EventDispatcher.h"

class ItemView;
class StateView;
class VList;
class TaskBoardItemCell;
namespace rt {
class TextField;
}

class TaskBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "TaskBoardMediator";
    static constexpr const char* LIBRARY = "taskBoardSwf";
    static constexpr uint32_t TITLE = 470, TAB_ACCEPTED = 485, TAB_ACCEPTABLE = 486;
    static constexpr uint32_t TEXT_GIVE_UP = 461, TEXT_DIRECT = 479, TEXT_RISE = 482, TEXT_RECEIVE = 483;
    static constexpr uint32_t TEXT_START_NPC = 463, TEXT_END_NPC = 464, TEXT_CONDITION = 496;
    static constexpr const char* NPC_COLOUR = "#25c206";
    static constexpr std::array<int32_t, 4> TASK_TYPES = {1, 2, 7, 5};
    static constexpr int NO_BUTTON_SLOT = 2;
    static constexpr int REWARD_SLOTS = 5;
    static constexpr double REWARD_X = 292, REWARD_STEP = 71, REWARD_Y = 343, REWARD_INSET = 2;
    static constexpr double LIST_AREA_Y = 28, COLUMN_GAP = 10;
    static constexpr double LIST_X = 30, LIST_Y = 5, LIST_WIDTH = 190, LIST_HEIGHT = 210, ROW_HEIGHT = 30;

    explicit TaskBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~TaskBoardMediator() override;

    // The task whose details show, or none. Setting it draws the details
    // (none hides them); a main or side task other than the bookmark task
    // refreshes the tracker first.
    const TaskVOPtr& selected() const { return selected_; }
    void setSelected(TaskVOPtr task);
    // Replaces the selection without redrawing.
    void selected1(TaskVOPtr task) { selected_ = std::move(task); }
    // A tap on a link of the NPC line or the target text.
    void linkHandler(const std::string& link);

    // The tab (0 accepted, 1 can be accepted) and the chosen type slot.
    int showTaskType() const { return showTaskType_; }
    int typeSlot() const { return typeSlot_; }
    // Chooses a type slot: outside 0-3 and slot 2 are ignored; the chosen
    // slot again is ignored for a tap and refreshes for a request.
    void chooseSlot(int slot, bool byTap = false);
    // Refills the list of the tab and type and selects a task in it.
    void refreshList();

    // The parts, for the screen's tests and the tutorial.
    std::shared_ptr<rt::DisplayObject> part(const std::string& name) const;
    const std::shared_ptr<rt::Sprite>& details() const { return details_; }
    const std::shared_ptr<VList>& list() const { return list_; }
    // The rows shown, from the top.
    std::vector<std::shared_ptr<TaskBoardItemCell>> rows() const;
    // The reward entries of the selected task (all of them) and the cells shown.
    const std::vector<ItemVoPtr>& rewards() const { return rewards_; }
    const std::vector<std::shared_ptr<ItemView>>& rewardViews() const { return rewardViews_; }
    // The reward entries of a task: currencies above 0 in their fixed order, then the awards.
    static std::vector<ItemVoPtr> rewardsOf(const TaskVO& task);
    // The NPC line's HTML for a task.
    static std::string npcLine(const TaskVO& task);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void tabBarSelectHandler(rt::Event& e) override;

private:
    void drawDetails();
    void layoutTypeButtons();
    void buttonTap(const std::string& button);

    TaskVOPtr selected_;
    int showTaskType_ = 0;
    int typeSlot_ = -1;
    bool refreshing_ = false;
    double columnX_ = 0, columnY_ = 0;
    std::map<std::string, std::shared_ptr<rt::DisplayObject>> parts_;
    std::shared_ptr<rt::Sprite> details_;
    std::shared_ptr<rt::DisplayObjectContainer> openTaskView_;
    std::shared_ptr<rt::Sprite> listBox_;
    std::shared_ptr<VList> list_;
    std::unique_ptr<StateView> typeTabs_;
    std::array<std::shared_ptr<rt::MovieClip>, 4> typeButtons_{};
    std::vector<ItemVoPtr> rewards_;
    std::vector<std::shared_ptr<ItemView>> rewardViews_;
    rt::ListenerScope listeners_;
};
