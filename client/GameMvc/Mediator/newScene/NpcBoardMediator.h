#pragma once
// The NPC function board, registered as "NpcBoardMediator": tapping an NPC
// opens it (NPC_BOARD_CONST, then "NPC_BOARD_INIT" with the NPC's record),
// a strip across the screen with the NPC's portrait, name and talk and,
// below the talk, a list of links: the NPC's tasks that can be accepted or
// handed in here (or are under way and end here), in task order, then its
// functions whose open index is 0 or open, in the table's order.
//
// Skin "NpcBoardSkin" of "npcBoardSwf" ("nameText", "talkText",
// "background", whose height is the board's least height); list rows
// "FunItemSkinClass" ("label", and "arrow" standing on its first frame),
// 15 apart at (255, 115). The board has no frame: it places the shared
// close button at its top right itself.
//
// Choosing a task row opens the NPC task dialog at that task, or, while the
// player's level or gate is short of it, floats client text 492 or 493 and
// keeps the board open (task 160101000 starts its dialogue event whatever
// the level and gate). Choosing a function acts by its type (act) and
// closes the board. The task store re-sends "NPC_BOARD_INIT" while the
// board shows, so the list follows task state; a record written while the
// board is off the stage is ignored.
//
// The portrait is the picture loader "npc_icon" + hImg of the loader list,
// loaded on first need; a load that completes later is shown for the record
// shown then, or dropped when none is.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/FuncVO.h"
#include "VO/GeneralVOPtr.h"
#include "VO/task/TaskVO.h"

class ComboList;

class NpcBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "NpcBoardMediator";
    static constexpr const char* LIBRARY = "npcBoardSwf";
    static constexpr const char* ROW_CLASS = "FunItemSkinClass";
    static constexpr const char* PORTRAIT_PREFIX = "npc_icon";
    static constexpr int32_t MORVANE_TASK = 160101000;
    static constexpr int32_t QUICK_BUY_ITEM = 141402007;

    explicit NpcBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~NpcBoardMediator() override;

    const GeneralVOPtr& npcData() const { return npcData_; }
    // Fills the board with the record (nothing while it is off the stage).
    void setNpcData(const GeneralVOPtr& npc);
    // The row of that task or function, or null.
    std::shared_ptr<rt::DisplayObject> getTaskItemById(int32_t taskId) const;
    std::shared_ptr<rt::DisplayObject> getFunItemById(int32_t funcId) const;
    // Takes the portrait away, empties both texts and forgets the record.
    void clear();

    // What a chosen row does ("task" + id, or a function id); the board
    // closes unless the row asks it to stay.
    void choose(const std::string& data);
    // What a function of that type sends or opens.
    void act(const FuncVO& func);
    // The row label of a task.
    static std::string taskLabel(const TaskVO& task);

    const std::shared_ptr<ComboList>& list() const { return list_; }
    const std::shared_ptr<rt::DisplayObject>& portrait() const { return portrait_; }
    double minHeight() const { return minHeight_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void setPosition() override;
    void unInit() override;

private:
    void showPortrait();
    void placePortrait(const std::shared_ptr<rt::BitmapData>& picture);
    double backgroundHeight() const;

    GeneralVOPtr npcData_;
    std::shared_ptr<rt::DisplayObject> nameText_, talkText_, background_, portrait_;
    std::shared_ptr<ComboList> list_;
    double minHeight_ = 0;
    bool closePlaced_ = false;
    rt::ListenerScope listListeners_;
    rt::ListenerScope portraitLoad_;
};
