#pragma once
// "UPDATE_FIRST_RECHARGE_BTN_STATE": the HUD's first-recharge button
// (firstRechargeBtn of MainUIMediator) follows the first-recharge award and
// the hero gifts. Outside the city it hides. In the city it shows and is
// open while the first-recharge row (OPEN_LV_FIRST_RECHARGE) or the
// hero-gift row (OPEN_HERO_GIFT) is open. With the award taken and all six
// hero-gift flags of SignInRegisterProxy set it hides and is closed. With
// the award taken it wears the hero-gift icon, the first-recharge board
// drops its first page, and without the hero-gift row the button hides and
// the board closes. Otherwise its badge shows.
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/Command/BodyCommand.h"

class ActivityItem;
class MainUIMediator;

class UpdateFirstRechargeBtnStateCmd : public NoteCommand<EventConst::UPDATE_FIRST_RECHARGE_BTN_STATE> {
public:
    // All six hero-gift flags of SignInRegisterProxy are set (false without it).
    static bool allHeroGiftsTaken();

protected:
    void run() override;

private:
    // The hero-gift icon at the button's origin, beneath its badge, in place
    // of the button's own picture.
    static void wearHeroGiftIcon(MainUIMediator& hud, ActivityItem& button);
};
