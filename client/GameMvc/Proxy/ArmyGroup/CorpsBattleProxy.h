#pragma once
// The corps battle lobby: whether a battle runs (the enter snapshot, op 560
// and op 696), its phase and the phase's countdown (op 561), the bracket
// (op 696) and the signed-up corps (op 562, op 693).
//
// Phases (`state`, 0 before the first op 561): 1 sign-up open, 2 the battle
// runs, 3 sign-up not open yet, 4 sign-up closed until the start. Each phase
// keeps the countdown value last given for it; the four share one
// one-second timer, so a new value for any phase replaces the running one.
// While it runs each tick sends "UPDATE_CORPS_BATTLE_TIME" with the seconds
// left, the last tick 0; phases 1, 3 and 4 also send the whole value when it
// is set, phase 2 only from its first tick. A value of 0 or less sends 0 and
// starts nothing. The timer follows the runtime clock: after a long frame
// the missed ticks go at once, each with its own value.
//
// The signed-up corps are display pairs (HTML): the own corps first, its
// name and "Lv." level in green; the others plain. Names are escaped before
// they are wrapped in markup.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VO/Corps/CorpsBattleVo.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class Interval;

class CorpsBattleProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "CorpsBattleProxy";
    static constexpr int32_t SIGNUP_OPEN = 1, RUNNING = 2, SIGNUP_NOT_OPEN = 3, SIGNUP_CLOSED = 4;
    static constexpr const char* OWN_COLOR = "#00ff00";
    // Signed-up corps one list holds (op 562).
    static inline rt::Limit signupLimit{"corpsBattle.maxSignedUp", 512};

    // One signed-up corps: the received name and level, and the two HTML
    // texts shown for it.
    struct SignupEntry {
        std::string corpsName;
        int32_t corpsLevel = 0;
        std::string name;   // HTML
        std::string level;  // HTML, "Lv." and the level
    };

    explicit CorpsBattleProxy(std::string name = NAME);
    ~CorpsBattleProxy() override;

    bool isStart = false;     // a corps battle is running
    int32_t state = 0;        // the phase, 1-4
    int32_t currentTurn = 0;  // 4 the first turn down to 1 the final; 0 before a bracket
    std::optional<std::vector<CorpsBattleVo>> battleList;
    std::optional<std::vector<SignupEntry>> signupList;
    // One text a signed-up corps for the signed-up list board (name, " Lv."
    // and the level), the own corps' first and wholly green.
    std::vector<std::string> signupTexts;
    bool isSignup = false;
    std::string winerName;
    bool isFailed = false;  // the own corps' last bracket entry is not a win
    int32_t signupCountDown = 0, nextCountDown = 0, signupEnabledCountDown = 0, signupEndToStartCountDown = 0;

    // Sets the countdown of a phase (1-4; another phase does nothing) and
    // restarts the shared timer on it.
    void setCountDown(int32_t phase, int32_t seconds);
    // The value last given for a phase (0 for another phase).
    int32_t countDown(int32_t phase) const;
    bool counting() const;

    // Rebuilds the signed-up list from the received (name, level) pairs in
    // packet order; the own corps (by name) goes first, and isSignup says
    // whether it was there.
    void setSignedUp(const std::vector<std::pair<std::string, int32_t>>& corps, const std::string& ownName);
    // A successful sign-up of the own corps: isSignup, and when a list is
    // held, the own corps first in it.
    void signedUp(const std::string& ownName, int32_t ownLevel);

    static SignupEntry entry(const std::string& corpsName, int32_t level, bool own);

private:
    void stopTimer();
    void tick();

    std::shared_ptr<Interval> timer_;
    int32_t timerValue_ = 0;
};
