#pragma once
// The world boss HUD over the room scene ("WorldBossMediator",
// GameConst::WORLD_BOSS_CONST, skin "WorldBossSkin" of "worldBossUiSwf",
// scene layer). Skin children, each handed to its panel at the first
// showing: blood_mc (WorldBossBloodMediator), rank_mc
// (WorldBossRankMediator), buff_mc (WorldBossGainBenefitMediator),
// countDown_mc (WorldBossCountDownMediator), autoFight_mc
// (WorldBossAutoFightMediator) and autoRebirth_mc, the auto-revive box
// this HUD keeps itself (a check box on its cbSkin).
//
// It acts only while the current room is a world boss room: "fbResLoaded"
// shows it again and makes it visible (it is invisible from its binding
// until then), "SHOW_WORLD_BOSS_CONTENT_BY_TYPE" shows or hides its parts.
// The two boxes follow their VIP gates ("autoFightVisible"/"...Open",
// "autoRebirthVisible"/"...Open"). Ticking the auto-revive box needs 5 gold
// (else it unticks and says client text 88663); with a death time of 1 to
// 30 s running it pays the revive at once.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "rt/core/EventDispatcher.h"

class CheckBox;

class WorldBossMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "WorldBossMediator";
    static constexpr uint32_t TEXT_BUFF_LABELS = 3727, TEXT_AUTO_REBIRTH = 88659, TEXT_AUTO_FIGHT_LOCKED = 8996,
                              TEXT_REBIRTH_LOCKED = 88660, TEXT_REBIRTH_TIP = 88661, TEXT_REBIRTH_SHORT = 88663,
                              TEXT_REVIVED = 88664;
    static constexpr int32_t QUICK_REVIVE_SECONDS = 30;  // a death time this short is paid off at a tick
    static constexpr int REVIVED_DELAY_MS = 800;

    explicit WorldBossMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WorldBossMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The current room exists and is a world boss room.
    static bool inBossRoom();

    // Leaving the room: both times end, the countdown and the life bar
    // hide, both boxes untick.
    void dispose();
    bool isAutoRebirth() const;
    void autoRebirth(bool on);
    void checkAutoFightVipOpen();
    void checkAutoRebirthVipOpen();
    // Shows or hides the parts of these types (1 to 5).
    void showContent(const std::vector<int32_t>& types, bool show);

    const std::shared_ptr<CheckBox>& rebirthBox() const { return rebirthBox_; }
    std::shared_ptr<rt::DisplayObject> autoRebirthMc, autoFightMc;

protected:
    void initChildUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void rebirthTicked();

    std::shared_ptr<CheckBox> rebirthBox_;
    bool resLoaded_ = false;  // a room picture was ready before the skin was bound
    rt::ListenerScope listeners_;
};
