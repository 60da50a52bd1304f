#pragma once
// The cross-fire event: the turn and its countdown, the two reward tracks,
// the room's trap item, the auto-run and the trap effect on the own role,
// and the event's requests.
//
// awardsState holds eight entries: stage 1 claimed, stage 1 goal, stage 2
// claimed, stage 2 goal, stage 3 claimed, stage 3 goal, the first-place
// reward claimed, its goal. Stage s (1 to 4, 4 being the first-place
// reward) has its claimed flag at s * 2 - 2 and its goal right after. It
// stays empty until the server hands the tracks over; the panel then shows
// them empty.
//
// Setting the turn countdown to n above 0 sends "CROSS_FIRE_COUNT_DOWN"
// with n at once and then each second the seconds left, down to 0; n of 0
// or below sends one 0. A new value drops the running countdown;
// clearInterval() drops it silently.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VO/crossFire/MagicVO.h"
#include "rt/mvc/Facade.h"

class Interval;

class CrossFireProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "CrossFireProxy";
    static constexpr int32_t TICK_MS = 1000;
    static constexpr int32_t FIRST_STAGE = 1, LAST_STAGE = 4, TURN_STAGES = 3;
    using Awards = std::array<int32_t, 8>;

    explicit CrossFireProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}
    ~CrossFireProxy() override;

    bool isStarted = false;             // the cross-fire event is running
    int32_t currentTurn = 0;            // the turn shown in the countdown text
    int32_t turnTotalTime = 0;          // the length of a turn
    bool currentTurnIsStarted = false;  // a turn runs (else the event waits for one)
    int32_t passTurn = 0;               // turns survived
    int32_t getNO1Count = 0;            // times ranked first
    std::optional<Awards> awardsState;  // the reward tracks, none until the server sends them
    MagicVOPtr magicVO;                 // the trap item of the current room
    bool isAuto = false;                // the cross-fire auto-run is on
    bool needNotice = false;            // a notice is due when the auto-run stops
    int32_t buffID = -1;                // the own role's trap effect, -1 none

    int32_t currentTurnCountDown() const { return currentTurnCountDown_; }
    void setCurrentTurnCountDown(int32_t seconds);
    void clearInterval();
    bool counting() const { return timer_ != nullptr; }

    // The tracks, read safely: false and 0 without awardsState or for a
    // stage outside 1 to 4.
    bool claimed(int32_t stage) const;
    int32_t goal(int32_t stage) const;
    // Sets the stage's claimed flag; false when there is no such entry.
    bool setClaimed(int32_t stage, bool value);

    void join();                   // op 547, empty
    void enter();                  // op 685, empty
    void attacked();               // op 686, empty: the own role set off the room's trap item
    void getAward(int32_t stage);  // op 687, int stage 1 to 4

private:
    int32_t currentTurnCountDown_ = 0;
    std::shared_ptr<Interval> timer_;
};
