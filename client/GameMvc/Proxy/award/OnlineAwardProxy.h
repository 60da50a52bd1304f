#pragma once
// The pending system rewards: at most one per type, in the order they
// arrived; a type 8 reward is never held. The server adds and removes them
// (ops 459 to 461) and sends the countdowns to the next awards (op 463),
// kept as the client-clock seconds at which they fall due.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VO/award/AwardVO.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class OnlineAwardProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "OnlineAwardProxy";
    static constexpr int32_t NEVER_HELD = 8;
    // Pending rewards the server may hold for the player at once.
    static inline rt::Limit pendingLimit{"award.maxPending", 32};

    explicit OnlineAwardProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::vector<AwardVOPtr> list;
    // None until the server's countdowns arrive; element 0 is the
    // life-island award's.
    std::optional<std::vector<int64_t>> nextAwardTimes;

    // Drops type 8, a type already held (the held one keeps its text) and
    // anything past the limit.
    void addVO(const AwardVOPtr& award);
    AwardVOPtr getVO(int32_t type) const;
    void removeVO(int32_t type);
    // The claim request, op 462 with the int type; nothing changes until
    // the server answers.
    void getAward(int32_t type);
    // The countdowns in seconds, each counted from the current client-clock
    // second.
    void setRemainSeconds(const std::vector<int32_t>& seconds);
};
