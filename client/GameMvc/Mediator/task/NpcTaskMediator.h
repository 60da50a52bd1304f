#pragma once
// The NPC task dialog, registered as "NpcTaskMediator" (TASK_NPC_BOARD_CONST,
// skin "NpcTaskSkin" of "npcBoardSwf" with the NPC board's list rows, no
// frame): a strip across the stage
// with the NPC's portrait at its left edge, showing one task of that NPC
// ("INIT_TASK_NPC_BOARD" [NPC, task]): its heading (title), description
// (desc1 once complete), target lines and reward amounts (client texts 1000
// to 1009, ":", the amount, ten spaces), an action list (funCombList, at
// (244, 212): accept 462 #f88000 while offered, hand in 465 #27d51a while
// complete, give up 461 #df0000 otherwise, nothing for the bookmark task
// then) and the finish-now entry (directCombList, 479 #2fba18 at
// (394, 212)), shown while the task is under way and has a price.
//
// Skin children: awardTitle, nameText, descText, targetText, awardText,
// background (stretched to the stage width); the shared close button is
// placed at the top right, and a tap on it goes no further.
//
// A tap anywhere else on the dialog acts by the task's state: offered, it
// accepts ("TASK_ADD_S") and, unless the task has a finish-now price (the
// dialog then stays open to show it under way), reopens the NPC board when
// the NPC has a further task and hides; complete, it hands in
// ("TASK_COMPLETE_S"), reopens the NPC board and hides. The tutorial's
// listeners on the view see every such tap. Give up sends "TASK_DROP_S",
// reopens the NPC board and hides; finish now asks (client text 480, "{xx}"
// the price; yes sends "TASK_SECKILL_S", hides and reopens the board) and
// reopens the board, or, without a price or not under way, only hides.
// "TASK_SECKILL_S", from whoever, hides the dialog.
//
// Leaving the stage clears the portrait, the texts, the action list and the
// NPC; the task stays until the next "INIT_TASK_NPC_BOARD". The portrait is
// the picture "npc_icon" + hImg of the loader list, loaded on first need; a
// picture that arrives after the NPC was forgotten is not shown.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/GeneralVOPtr.h"
#include "VO/task/TaskVO.h"

class ComboList;

class NpcTaskMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "NpcTaskMediator";
    static constexpr uint32_t TEXT_AWARD = 450, TEXT_ACCEPT = 462, TEXT_HAND_IN = 465, TEXT_GIVE_UP = 461,
                              TEXT_FINISH_NOW = 479, TEXT_FINISH_ASK = 480, TEXT_FIRST_REWARD = 1000;

    explicit NpcTaskMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~NpcTaskMediator() override;

    const TaskVOPtr& taskData() const { return taskData_; }
    // Draws the task while the dialog shows; null forgets it.
    void setTaskData(const TaskVOPtr& task);
    const GeneralVOPtr& npcData() const { return npcData_; }
    // Shows the NPC's portrait; null forgets the NPC.
    void setNpcData(const GeneralVOPtr& npc);

    // The action list and the finish-now entry (the tutorial points at
    // funCombList).
    std::shared_ptr<ComboList> funCombList;
    std::shared_ptr<ComboList> directCombList;
    const std::shared_ptr<rt::DisplayObject>& portrait() const { return portrait_; }

    // The tap on the dialog, and an entry chosen in either list by its label.
    void tap();
    void choose(const std::string& label);
    // The reward text of a task.
    static std::string rewardText(const TaskVO& task);
    // Another task but the scientist's starts here and is offered or complete.
    bool hasFurtherTask() const;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void setPosition() override;
    void unInit() override;

private:
    void updataTask();
    void clear();
    void reopenNpcBoard();
    void askFinishNow();
    void showPortrait();
    void placePortrait(const std::shared_ptr<rt::BitmapData>& picture);

    TaskVOPtr taskData_;
    GeneralVOPtr npcData_;
    std::shared_ptr<rt::DisplayObject> awardTitle_, nameText_, descText_, targetText_, awardText_, background_,
        portrait_;
    bool closePlaced_ = false;
    rt::ListenerScope listeners_;
    rt::ListenerScope portraitLoad_;
};
