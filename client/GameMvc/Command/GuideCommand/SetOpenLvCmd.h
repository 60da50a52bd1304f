#pragma once
// "SET_OPEN_LV" (a bool, the silent flag): brings every control of the
// feature-open rows (GameConst::OPEN_LV_ARR) into line with the
// feature-open string.
//
// A row's control is what its target path names from its mediator
// (ScreenTargets), looked up only while that mediator has its view. In
// table order: a first opening outside a silent run is presented (a menu
// bar button waits hidden for its unlock effect, an activity hall button
// goes through the hall, any other control shows); a silent run (the enter
// snapshot) shows open controls and marks them as dealt with, so no later
// run animates them; a closed control is hidden (hall buttons are left to
// the hall). A control hidden because its bit closed is shown again when
// the bit opens again, and a control that two rows name stays shown while
// either is open.
//
// Then the menu bar's grow-up row and the bar itself are laid out, new menu
// bar buttons get the unlock effect (the clip "lvEffect" of "mainUISwf" on
// the effect layer: the button shows at its "display" cue, the clip goes at
// "stop"), and the screens that list features by open bit are told.
// The menu bar and the hall take part once they are registered with their
// views; until then their rows only keep their flags.
#include <memory>
#include <vector>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Command/BodyCommand.h"

namespace rt {
class DisplayObject;
}
class RightBottomMediator;

class SetOpenLvCmd : public NoteCommand<EventConst::SET_OPEN_LV> {
public:
    static constexpr const char* EFFECT_LIBRARY = "mainUISwf";
    static constexpr const char* EFFECT_CLASS = "lvEffect";
    static constexpr const char* EFFECT_DISPLAY = "display";
    static constexpr const char* EFFECT_STOP = "stop";
    static constexpr double SLIDE_SECONDS = 1.5;

    // Menu bar controls whose unlock effect has started and not yet shown
    // them; kept for the game (they keep their bar places meanwhile).
    static bool isPending(const rt::DisplayObject* control);
    static std::size_t pendingCount();

protected:
    void run(const bool& silent) override;

private:
    using Controls = std::vector<std::shared_ptr<rt::DisplayObject>>;
    void growUpRow(RightBottomMediator& bar, Controls& fresh) const;
    void layoutBar(RightBottomMediator& bar, const Controls& fresh) const;
    void playUnlockEffect(const std::shared_ptr<rt::DisplayObject>& control) const;
    void refreshLists();
};
