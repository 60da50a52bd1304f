#pragma once
// One boss's block of the automatic participation board, built on the
// board skin's `boss1` or `boss2`. Parts: joinBtn, unjoinBtn, tip (shown
// while registered), openMc / closeMc (the boss is up now / not), timeLabel
// (client text 11000) and timeText (11010 when the boss is over for today,
// else 11009, then 11011 for boss 1 or 11012 for boss 2), the check boxes
// selecteBox1 (buy buffs, 11006) and selecteBox2 (revives, 11007), the
// steppers ns1 and ns2 (0 to 10, at 10 at first, no typing), costText
// (11003, tooltip 11018), helpSp (tooltip 11005) and helpSp1 (11016).
//
// A registered block shows its counts (a count of 0 unticks its box) with
// the boxes and steppers disabled; an unregistered one keeps what it shows,
// enabled from the VIP level "worldBossAutoJoinVip". The block of the boss
// that is up locks its buttons. A touch on either button less than 500 ms
// after the last one that passed is ignored; join sends
// "ENTER_FOR_DATA_JOIN_S" [1, true, boss, buffs or 0, revives or 0], leave
// [1, false, boss, 0, 0]. What the block shows changes only with the reply.
#include <cstdint>
#include <memory>

#include "VO/worldboss/WorldBossAutoFightVo.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace rt
class CheckBox;
class NumericStepper;

class WorldBossAutoFightSettingComponent {
public:
    static constexpr int64_t TOUCH_GUARD_MS = 500;
    static constexpr int STEP_MAX = 10;
    static constexpr uint32_t TEXT_TIME_LABEL = 11000, TEXT_COST = 11003, TEXT_HELP = 11005, TEXT_BUFF = 11006,
                              TEXT_REBIRTH = 11007, TEXT_TODAY = 11009, TEXT_OVER = 11010, TEXT_BOSS1 = 11011,
                              TEXT_BOSS2 = 11012, TEXT_HELP1 = 11016, TEXT_COST_TIP = 11018, TEXT_VIP = 11019;

    WorldBossAutoFightSettingComponent(std::shared_ptr<rt::DisplayObject> skin, int32_t boss);
    ~WorldBossAutoFightSettingComponent();

    // Shows a registration (none counts as not registered) and the time line.
    void setData(const WorldBossAutoFightVoPtr& set, bool over);
    // The marking: running shows openMc and locks the buttons.
    void setRunning(bool running);
    void setJoinBtn(bool lock);

    void joinHandle();
    void unjoinHandle();

    // The player's VIP level, set by the board before it marks or fills.
    int32_t vipLevel = 0;

    int32_t boss() const { return boss_; }
    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    std::shared_ptr<rt::DisplayObject> joinBtn, unjoinBtn, tip, openMc, closeMc;
    std::shared_ptr<rt::TextField> timeLabel, timeText, costText;
    std::shared_ptr<CheckBox> box1, box2;
    std::shared_ptr<NumericStepper> ns1, ns2;

private:
    bool guard();
    void enableSettings(bool on);

    std::shared_ptr<rt::DisplayObject> skin_;
    int32_t boss_;
    int64_t lastTouch_ = -1;
    rt::ListenerScope listeners_;
};
