#pragma once
// The death-time board of the world boss ("WorldBossPunishMediator",
// GameConst::WORLD_BOSS_PUNISH_TIME_CONST, skin "PunishCountDownSkin" of
// "worldBossUiSwf", bare frame, not draggable). Skin children: title_mc
// (the time in "NumberArt" glyphs at (200, 3)), buyBtn (label; the paid
// revive, client text 891), backBtn (label; leaves the room, client text
// 9926; kept hidden).
//
// "SHOW_WORLD_BOSS_PUNISH_TIME" writes the seconds left (it is also the
// board's opening event). The revive button is shown from "reliveVisible"
// and usable from "reliveOpen" (else greyed with client text 8994); it
// costs 5 gold: the recharge prompt (client text 8997) below that, else
// the confirmation (client text 889, no-reminder key 27), whose yes sends
// "WORLD_BOSS_COPY_CANCLE_P_S".
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

class BitmapText;

class WorldBossPunishMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "WorldBossPunishMediator";
    static constexpr int32_t REBIRTH_GOLD = 5;
    static constexpr int32_t NO_REMINDER_KEY = 27;
    static constexpr uint32_t TEXT_BUY = 891, TEXT_BACK = 9926, TEXT_LOCKED = 8994, TEXT_GOLD_SHORT = 8997,
                              TEXT_ASK = 889;

    explicit WorldBossPunishMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WorldBossPunishMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The revive button's gate (also on a VIP level change).
    void checkReliveOpen();
    void buyHandle();
    std::string shown() const;

    std::shared_ptr<rt::DisplayObject> buyBtn, backBtn;

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    std::shared_ptr<BitmapText> number_;
    bool reliveOpen_ = false;
    rt::ListenerScope listeners_;
};
