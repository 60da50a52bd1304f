#pragma once
// The respawn tip of a kill action room ("KillActionBossUpdateTipMediator",
// GameConst::KILL_ACTION_BOSS_UPDATE_TIME_CONST, skin
// "KilActionBossUpdateTimeSkin" of "killActionSwf", on the scene layer):
// the clock time at which the room's boss comes back, in "KillNumberArt"
// glyphs (20 x 25 cells, -5 px, "1234567890:") at (250, 3), or at (300, 3)
// beside the skin's tomorrow_mc for a time of tomorrow. The view sits
// centred at y 100, and goes back on top of the scene layer when a room
// shown after it has its picture ("fbResLoaded"). It runs no timer: the
// server's hide and the room's leaving close it.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"

class BitmapText;

class KillActionBossUpdateTipMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "KillActionBossUpdateTipMediator";
    static constexpr const char* LIBRARY = "killActionSwf";
    static constexpr const char* GLYPHS = "KillNumberArt";
    static constexpr double TOP = 100, TEXT_Y = 3, TEXT_X_TODAY = 250, TEXT_X_TOMORROW = 300;

    explicit KillActionBossUpdateTipMediator(std::string name = NAME,
                                             std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~KillActionBossUpdateTipMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    const std::shared_ptr<BitmapText>& number() const { return number_; }
    const std::shared_ptr<rt::DisplayObject>& tomorrow() const { return tomorrow_; }

protected:
    void initChildUI() override;

private:
    std::shared_ptr<BitmapText> number_;
    std::shared_ptr<rt::DisplayObject> tomorrow_;
};
