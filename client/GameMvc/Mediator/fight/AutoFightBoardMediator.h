#pragma once
// The field auto-fight board ("AutoFightBoardMediator",
// GameConst::AUTOFIGHT_BOARD_CONST, skin "autoFightBoard" of
// "autoFightSwf", small framed window). It shows while the server reports a
// field auto-fight run: the fights left, the stop button and, from the VIP
// level quickAutoFightVipLv, the quick finish.
//
// Skin children: descLabel (text), btn (stop), quickBtn (quick finish);
// each button has a "label" text. The frame takes the skin's width and its
// title tab reads "自动挂机".
//
// Stop (when enabled) always sends op 394 and, while the walk runs, stops
// it and ends the run (autoFightNum -1). The quick finish is free from
// autoFightFreeVipLv; below it the groups left, max(0, monsterNum1 x
// leftTimes + monsterNum1 - curGroupId), cost autoFightGold each, go
// through the shell's recharge alert (client text 374) and a confirmation
// (client text 357, do-not-remind key 12) before op 395. A disabled stop
// button (the field lines up for a fight) still takes taps for its tooltip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class AutoFightBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "AutoFightBoardMediator";
    static constexpr uint32_t TEXT_STOP = 365, TEXT_CONFIRM = 357, TEXT_DESC = 368, TEXT_RUNNING = 369;
    static constexpr uint32_t TEXT_RECHARGE = 374, TIP_IN_FIGHT = 376;
    static constexpr size_t SKIP_ALERT_KEY = 11;  // GameConst::ALERT_NOT_POINT_INDEX[11]: key 12
    static constexpr const char* QUICK_LABEL = "快速";
    static constexpr const char* TITLE = "自动挂机";  // the frame's title tab
    static constexpr double GAP = 10;

    explicit AutoFightBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // descLabel: client text 368 with every "{p}" replaced by the count.
    void setDesc(uint32_t count);
    // The quick button shows from quickAutoFightVipLv; the stop button
    // stands beside it or alone.
    void setBtn(int32_t vipLevel);
    // Groups still to fight and what finishing them costs in gold.
    int32_t quickGroups() const;
    int32_t quickCost() const { return quickGroups() * autoFightGold(); }

    void stopHandle();
    void quickHandle();

    uint32_t leftTimes = 0;
    std::shared_ptr<rt::TextField> descLabel;
    std::shared_ptr<rt::DisplayObject> btn, quickBtn;
    bool stopEnabled() const;

protected:
    void initBoardUI() override;

private:
    static int32_t autoFightGold();
    void setStopEnabled(bool enabled);

    double besideX_ = 0, aloneX_ = 0;
    rt::ListenerScope listeners_;
};
