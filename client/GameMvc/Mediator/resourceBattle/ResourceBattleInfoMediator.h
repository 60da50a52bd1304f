#pragma once
// The resource battle's in-room panel ("ResourceBattleInfoMediator",
// GameConst::RESOURCE_BATTLE_INFO_CONST, skin "ResourceBattleInfoSkin" of
// "resourceBattleSwf", scene layer). Skin children: view (frame 1
// waiting, 2 battle; texts aText and bText, the two corps, and aimLabel,
// the goal: client text 8239 in the monster rooms, 8240 in the player
// rooms) and resInfo_mc (the figures part, ResourceFightInfoMediator). The
// countdown's digits are "ResourceBattleArtText" glyphs (20 x 25, -5 px,
// "1234567890:").
//
// The panel is visible only once a room's picture has been loaded
// ("fbResLoaded"). "SHOW_RES_BATTLE_INFO" (1 waiting, 2 battle) sets the
// state and redraws: waiting counts down to the battle's start with the
// figures hidden; battle counts down to its end with the figures shown and
// the award text counting down from countDownAward (client text 8214 once
// it is below 0, or at once without a battle countdown). Leaving the stage
// stops the countdown; a plain showing (after a fight) does not restart it.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "rt/core/EventDispatcher.h"

class BitmapText;
class Interval;

class ResourceBattleInfoMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "ResourceBattleInfoMediator";
    static constexpr int32_t WAITING = 1, BATTLE = 2;
    static constexpr uint32_t TEXT_AIM_MONSTERS = 8239, TEXT_AIM_PLAYERS = 8240, TEXT_AWARD_OVER = 8214;
    static constexpr const char* DIGITS = "ResourceBattleArtText";
    static constexpr int32_t TICK_MS = 1000;
    static constexpr double DIGITS_X = 160, DIGITS_Y = 34;

    explicit ResourceBattleInfoMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ResourceBattleInfoMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The full redraw in the current state.
    void update();
    // The two corps names.
    void updateInfo();

    int32_t state() const { return state_; }
    bool loaded() const { return loaded_; }
    // The countdown's digits as shown.
    std::string digits() const;
    std::string text(const char* name) const;  // a text of `view`
    const std::shared_ptr<rt::DisplayObject>& header() const { return view_; }
    const std::shared_ptr<rt::DisplayObject>& figures() const { return figures_; }

protected:
    void initChildUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void stopCountdown();
    void writeAim();
    void tick();

    int32_t state_ = WAITING;
    bool loaded_ = false;
    int32_t length_ = 0;
    std::shared_ptr<rt::DisplayObject> view_, figures_;
    std::shared_ptr<BitmapText> digits_;
    std::shared_ptr<Interval> countdown_;
    rt::ListenerScope listeners_;
};
