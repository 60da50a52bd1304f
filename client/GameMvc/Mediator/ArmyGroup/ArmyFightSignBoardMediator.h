#pragma once
// The corps battle sign-up board of the NPC ("ArmyFightSignBoardMediator",
// GameConst::ARMY_FIGHT_SIGN_CONST, skin "amryFightSignSkin" of
// "armyFightSignSwf", no mask). Title and title1 client text 3682, title2
// 3683, descText 3673, timeText 3680; sureBtn (3672) sends
// "CORPS_BATTLE_SIGN_UP_S" and then ignores taps for 500 ms; lookBtn (3684)
// opens the signed-up list board.
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

class ArmyFightSignBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ArmyFightSignBoardMediator";
    static constexpr uint32_t TITLE = 3682, TEXT_TITLE2 = 3683, TEXT_DESC = 3673, TEXT_TIME = 3680, TEXT_SURE = 3672,
                              TEXT_LOOK = 3684;
    static constexpr int64_t GUARD_MS = 500;

    explicit ArmyFightSignBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void sureTap();

    std::shared_ptr<rt::DisplayObject> sureBtn, lookBtn;

protected:
    void initBoardUI() override;

private:
    int64_t lastSure_ = -1;
    rt::ListenerScope listeners_;
};
