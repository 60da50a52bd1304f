#pragma once
// The free-for-all battle: whether it runs and until when, the player's
// points and the stages they reach, the waiting award and the point award,
// the ranking rows and notices of a battle, and the matching state the
// auto-participation messages bring.
//
// Countdowns arrive as whole seconds from now and are kept as deadlines on
// the run clock (seconds since start, with fraction, cut to whole seconds);
// the text getters read back the whole seconds left, never below 0.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/BattleField/MessFightSenceVo.h"
#include "VO/GeneralVOPtr.h"
#include "rt/mvc/Facade.h"

// One ranking or result row of a battle; the player is the general of
// the row's template with the row's name.
struct MessFightRankVo {
    int32_t rank = 0;
    int32_t point = 0;
    int32_t forceValue = 0;  // combat power (ranking rows)
    GeneralVOPtr player;
    int32_t createId = 0;  // role id (ranking rows)
    bool isSelf = false;
    bool outRank = false;
    int32_t kill = 0;  // kills (result rows)
};

class MessFightSearchProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MessFightSearchProxy";
    static constexpr uint32_t TEXT_AWARD = 4705, TEXT_DAYS_MORE = 4730;
    static constexpr size_t MAX_RANKS = 10;  // ranking rows kept

    explicit MessFightSearchProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // 0 none yet, 1 signed up and matching, 2 inside the battle room, 3 neither.
    int32_t mState = 0;
    bool isInFb = false;
    int32_t totalEndTime = 0;  // run-clock second the event ends; 0 closed
    int32_t awardTime = 0;     // run-clock second the waiting award is due
    std::string awardStr;      // the waiting award line without its time
    std::vector<MessFightRankVo> ranks;
    std::vector<std::string> notics;
    int32_t totalPoint = 0;
    int32_t winCount = 0, failCount = 0, peopleNum = 0;
    bool isOpen = false;
    std::vector<MessFightSenceVoPtr> messFightSenceArr;
    bool canAward = false;
    int32_t pointAward = 0;
    int32_t pointAwardTime = 0;  // run-clock second the point award can be collected from

    bool isAutoFight() const { return autoFight_; }
    void setAutoFight(bool on) { autoFight_ = on; }
    // Writes awardStr: client text 4705 with "{yy}" the amount.
    void setAwardNum(int32_t amount);

    // The run clock in seconds, and the deadline `seconds` from now.
    static double runClock();
    static int32_t deadline(int32_t seconds);
    // Whole seconds left until the deadline, at least 0.
    static int32_t secondsLeft(int32_t deadline);

    // " " and the time left of the event ([hh:]mm:ss).
    std::string totalEndTimeStr() const;
    // The time left until the waiting award ([hh:]mm:ss).
    std::string awardTimeStr() const;
    // The time left until the point award: whole days and the day unit
    // followed by client text 4730 from one day on, else hh:mm:ss.
    std::string pointAwardTimeStr() const;

    // Reads the stage table once.
    void initMessFightSence();
    // The stages in table order up to and including the first whose
    // unlockPoint is above the points.
    std::vector<MessFightSenceVoPtr> getSencesByPoint(int32_t points);

private:
    bool autoFight_ = false;
    bool sencesRead_ = false;
    mutable std::string houStr_;
};
