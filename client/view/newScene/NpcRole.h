#pragma once
// A scene NPC: a figure of the sheet "npc/npc_" + skin id without base
// picture, with its description line, a task mark over its head, the menu
// bar's function button of its record's npcFunImgId, and idle talk (a
// random scene line at once, each bubble shown 15 s).
//
// A record whose portrait (hImg) is above 0 makes the NPC tappable (hand
// cursor): a tap opens the task dialog ("NpcTaskMediator") at the first
// task that can be accepted or handed in here, in the task store's order,
// or else the NPC function board ("NpcBoardMediator"), closing the other
// one first; the tap goes no further, so the scene does not walk to it.
// A tap on the function button it carries is the button's alone: the
// NPC opens nothing for it.
//
// While some of its figure shows in the window, its name, description and
// title lines stand whole inside it: a line that would pass the window's
// left or right edge moves in along it (checked every frame, as the camera
// moves), and goes back over the figure once it fits there.
//
// taskState: 0 nothing, 1 a finished task to hand in here, 2 a task to
// accept here, 3 a task under way that ends here; the mark (class
// "NpcTaskStateSkin" of "npcTaskStateSwf", loaded on demand) shows frame
// taskState + 1, also when it was set before the mark arrived.
#include <memory>

#include "rt/core/EventDispatcher.h"
#include "view/newScene/Role.h"

namespace rt {
class MovieClip;
}

class NpcRole : public Role {
public:
    static constexpr const char* MARK_LIBRARY = "npcTaskStateSwf";
    static constexpr const char* MARK_CLASS = "NpcTaskStateSkin";
    static constexpr int TALK_DELAY = 15000;

    NpcRole(const std::string& skinUrl, GeneralVOPtr roleVo, bool listen = true, std::string baseUrl = "");

    int taskState() const { return taskState_; }
    void setTaskState(int state);
    const std::shared_ptr<rt::MovieClip>& taskStateMc() const { return taskStateMc_; }

    double talkCompY() const override;
    void pausedAnimation(bool paused) override;

protected:
    void construct() override;
    void clickHandler(rt::Event& e) override;

private:
    bool tappable() const;
    void showMark();
    bool onCarriedButton(const rt::Event& e) const;
    void keepLinesInView();

    int taskState_ = 0;
    std::shared_ptr<rt::MovieClip> taskStateMc_;
    // The function button while it stands on this NPC (it moves on to the
    // NPC built last that carries the same icon).
    std::weak_ptr<rt::DisplayObject> carried_;
    rt::ListenerScope frames_;
};
