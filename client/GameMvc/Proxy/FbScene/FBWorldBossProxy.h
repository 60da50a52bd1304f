#pragma once
// The world boss event as the server reports it: whether it runs and the
// fight has begun, the boss that is up (headIndex, from 1; 0 before any),
// its life, the pre-start countdown and the death time, and the automatic
// participation of the two bosses of the day.
//
// The two times keep the value received until they are set again (op 709
// sets both to 0, ops 707 and 710 set new ones, leaving the room sets 0):
// what tests whether the countdown or the death time is in force reads the
// received value, not the seconds shown. Setting one runs its one-second
// Interval (one of each kind at most; a new value drops the running one):
// "SHOW_WORLD_BOSS_COUNT_DOWN_TIME" / "SHOW_WORLD_BOSS_PUNISH_TIME" carry
// the value at once, then the seconds left at every tick down to 0; a value
// of 0 or less sends 0 alone and runs no timer. The life setters always
// send their value ("SHOW_WORLD_BOSS_CURRENT_BLOOD", "..._TOTAL_BLOOD").
#include <cstdint>
#include <memory>
#include <string>

#include "VO/worldboss/WorldBossAutoFightVo.h"
#include "rt/mvc/Facade.h"

class Interval;

class FBWorldBossProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FBWorldBossProxy";
    static constexpr int32_t TICK_MS = 1000;

    explicit FBWorldBossProxy(std::string name = NAME);
    ~FBWorldBossProxy() override;

    bool isInFb = false;               // in the boss room, as the participation state says (nothing acts on it)
    bool worldBossBtnEnabled = false;  // the event runs and can be entered
    bool worldBossHasFight = false;    // the fight has begun: the boss can be attacked
    int32_t headIndex = 0;             // the boss that is up, from 1; 0 before any
    bool passBoss1 = false, passBoss2 = false;  // that boss is over for today
    // The participation of boss 1 and boss 2; none before the first state
    // message (counts as not registered).
    WorldBossAutoFightVoPtr worldBossAutoFightSet1, worldBossAutoFightSet2;

    int32_t countDownTime() const { return countDownTime_; }
    void setCountDownTime(int32_t seconds);
    int32_t punishTime() const { return punishTime_; }
    void setPunishTime(int32_t seconds);
    int32_t worldBossCurrentBlood() const { return currentBlood_; }
    void setWorldBossCurrentBlood(int32_t life);
    int32_t worldBossTotalBlood() const { return totalBlood_; }
    void setWorldBossTotalBlood(int32_t life);

    // False while the server fights the boss that is up for the player:
    // boss 1 registered and not over, or boss 2 registered with boss 1 over
    // and boss 2 not. The hall's entry asks before entering then.
    bool worldBossAutoFight() const;

    // The running timers, for the tests (null when none runs).
    const std::shared_ptr<Interval>& countDownTimer() const { return countDownTimer_; }
    const std::shared_ptr<Interval>& punishTimer() const { return punishTimer_; }

private:
    void stopTimer(std::shared_ptr<Interval>& timer);

    int32_t countDownTime_ = 0;
    int32_t punishTime_ = 0;
    int32_t currentBlood_ = 0;
    int32_t totalBlood_ = 0;
    std::shared_ptr<Interval> countDownTimer_;
    std::shared_ptr<Interval> punishTimer_;
};
