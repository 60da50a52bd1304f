#pragma once
// The fight reports. Here: the list request that the field's report button
// sends, and the report being watched again (whose fight it is, on which
// server, and against whom for an arena report), from which the fight
// screen writes its replay caption. The report feature keeps the lists and
// sends the replay requests.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/mvc/Facade.h"

class FightReportProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FightReportProxy";

    explicit FightReportProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The reports of a gate: op 408 with the gate id.
    void getFightReportList(int32_t gateId);

    std::string playerName;    // the player whose fight is replayed
    std::string sereverName;   // that player's server (gate replays)
    std::string vsPlayerName;  // the opponent (arena replays)
    bool isPVP = false;        // an arena replay
};
