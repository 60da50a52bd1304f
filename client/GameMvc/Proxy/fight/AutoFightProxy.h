#pragma once
// The auto-fight state shared by the scenes, the auto-fight boards and the
// end of a fight, and the server's auto-fight requests (all little-endian,
// through SocketProxy):
//
//   | op  | operation      | body                                   |
//   | 393 | startAutoFight | int count, int gate id (-1 = current), |
//   |     |                | int type                               |
//   | 394 | pauseAutoFight | empty                                  |
//   | 395 | quickAutoFight | empty                                  |
//   | 552 | setIsDelay     | empty                                  |
#include <cstdint>

#include "rt/mvc/Facade.h"

class AutoFightProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "AutoFightProxy";

    explicit AutoFightProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The walk driver runs (on a field or in the fortress).
    bool isRun = false;
    // Runs left; -1 ended; leaving a field sets 0.
    int32_t autoFightNum = 0;

    // Always false; an assignment, whatever its value, answers the server's
    // delay with the empty op 552 at once.
    bool isDelay() const { return false; }
    void setIsDelay(bool value);

    // Op 393: a run of `count` fights on `gateId` (-1: the current field).
    void startAutoFight(int32_t count, int32_t gateId, int32_t type);
    // Op 394, empty.
    void pauseAutoFight();
    // Op 395, empty: the run ends at once.
    void quickAutoFight();
};
