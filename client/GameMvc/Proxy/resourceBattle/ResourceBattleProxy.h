#pragma once
// The corps resource battle as the server reports it: the sites with their
// holders, sign-ups and rewards (rebuilt from the site table at every war
// state), whether the own corps is signed up and the war runs, the sign-up
// time left, the next-entry countdown, and the battle room's side, corps
// names and figures.
//
// The own corps is known by name only: a corps counts as own when the
// player is in a corps and the name equals that corps' name exactly (a
// namesake counts as own).
//
// `nextTime` keeps the value last set (-1 no countdown, 0 entry open, above
// 0 the seconds until the own entry when it was set). Setting it drops a
// running countdown; a value N above 0 runs N one-second ticks that send
// "UPDATE_RES_BATTLE_NEXT_TIME" with N-1 ... 0 (the start value is not
// sent), a value of 0 or below sends 0 at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VO/resourceBattle/CopyInfoVO.h"

#include "rt/mvc/Facade.h"

class Interval;

class ResourceBattleProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ResourceBattleProxy";
    static constexpr int32_t TICK_MS = 1000;

    explicit ResourceBattleProxy(std::string name = NAME);
    ~ResourceBattleProxy() override;

    bool isSignup = false;        // the own corps is signed up for the current war
    bool isStarted = false;       // the war is running
    int32_t signupCountDown = 0;  // seconds left of the sign-up phase when the war state came
    // Every site of the site table, in table order; absent until the first
    // war state.
    std::optional<std::vector<CopyInfoVOPtr>> copyInfoList;
    bool hasAward = false;    // a site held by the own corps has an unclaimed reward
    int32_t awardCopyID = 0;  // the last such site of the war state
    // The battle room.
    int32_t teamID = 0;  // the own side
    std::string attackName, defenseName, station;
    int32_t countDownFinish = 0, countDownAward = 0, myCount = 0, enemyCount = 0, killCount = 0;
    int32_t battleStartCountDown = 0;

    // Sign up for a site: op 734 with the site id as an int.
    void signUp(int32_t copyID);
    // Claim a site reward: op 432 with the reward id as one signed byte.
    void gainAward(int32_t id);
    // The site of that id; null while there is no list and for an id the
    // list does not hold.
    CopyInfoVOPtr getCopyVO(int32_t copyID) const;

    // True when the site is held by the own corps and one of its rewards is
    // not claimed yet; false without a list, for an id the list does not
    // hold, a site held by others or one without unclaimed rewards.
    bool checkCopyHasAward(int32_t copyId) const;

    // The own corps' level. An equal value changes nothing; while there is
    // no site list a new value is not kept; otherwise it is kept and written
    // into every site.
    int32_t armyGroupLevel() const { return armyGroupLevel_; }
    void setArmyGroupLevel(int32_t level);

    int32_t nextTime() const { return nextTime_; }
    void setNextTime(int32_t seconds);
    // Keeps the value without a countdown (the enter snapshot's).
    void keepNextTime(int32_t seconds) { nextTime_ = seconds; }
    // The running next-entry countdown, for the tests (null when none runs).
    const std::shared_ptr<Interval>& nextTimer() const { return nextTimer_; }

    // Whether a corps of that name is the own corps.
    static bool isOwnCorps(const std::string& corpsName);

private:
    void stopNextTimer();

    int32_t armyGroupLevel_ = 0;
    int32_t nextTime_ = 0;
    std::shared_ptr<Interval> nextTimer_;
};
