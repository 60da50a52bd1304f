#pragma once
// The VIP-trial board ("VipExperienceMediator",
// GameConst::VIP_EXPERIENCE_CONST, skin "VipExpericenceSkin" of
// "vipexperienceSwf"), opened by the HUD's VIP-trial button before the
// trial is over. Skin children: yes_btn (take the trial), glow_mc (pulses
// red while the board shows), countDown_txt (the time left as hh:mm:ss),
// desc (client text 9961 with the trial length).
//
// Built once: the title (client text 9960); the take button takes the trial
// (op 1056) and sends "NEXT_MAP_SYSTEM_NEXT". Before the first showing it
// sends "UPDATE_VIP_EXP_BTN_STATE". At each showing a running trial shows
// the countdown instead of the button and the text; otherwise the text
// shows. "UPDATE_VIP_EXP_TIME" with a positive value redraws the countdown
// while the board shows. hideGetBtn (the trial reply) hides the button for
// the rest of the run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/Vip/VipTrialBoard.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class VipExperienceMediator : public BaseBoardMediator, public VipTrialBoard {
public:
    static constexpr const char* NAME = VipTrialBoard::NAME;
    static constexpr uint32_t TITLE = 9960, TEXT_DESC = 9961;
    static constexpr uint32_t GLOW_COLOR = 0xff0000;
    static constexpr double GLOW_SECONDS = 0.5, GLOW_BLUR = 5, GLOW_STRENGTH = 10;

    explicit VipExperienceMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~VipExperienceMediator() override;

    void hideGetBtn() override;
    void initAfterShow() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    std::shared_ptr<rt::DisplayObject> yes_btn, glow_mc;
    std::shared_ptr<rt::TextField> countDown_txt, desc;
    bool getBtnHidden() const { return getBtnHidden_; }

protected:
    void initBoardUI() override;
    void initBeforeShow() override;
    void unInit() override;

private:
    void showCountdown();

    bool getBtnHidden_ = false;
    rt::ListenerScope listeners_;
};
