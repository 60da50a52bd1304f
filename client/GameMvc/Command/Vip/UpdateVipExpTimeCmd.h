#pragma once
// "UPDATE_VIP_EXP_BTN_STATE": the HUD's VIP-trial button (vipExpBtn of
// MainUIMediator) follows the trial. While the tutorial runs its step 20024
// the button shows and is open. Outside the city it hides. In the city it
// shows exactly while the feature row OPEN_LV_VIP_EXP is open. A paid gold
// at or above the VIP-1 threshold closes the trial board and, unless the
// become-VIP board shows, hides the button and ends the trial on the client
// (experienceTime -1; the server is not told); the badge shows while the
// become-VIP board has never been built. Below it the button is open: a
// trial to take (0) shows the badge, a running or no trial hides the button.
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/Command/BodyCommand.h"

class UpdateVipExpTimeCmd : public NoteCommand<EventConst::UPDATE_VIP_EXP_BTN_STATE> {
public:
    static constexpr int32_t TRIAL_GUIDE_STEP = 20024;

protected:
    void run() override;
};
