#pragma once
// The fight reports: the list of players with a recorded fight on a gate
// (the last list reply), the report being watched again (whose fight it
// is, on which server, and against whom for an arena report), from which
// the fight screen writes its replay caption, and the list and replay
// requests (little-endian):
//
//   | op  | request            | body                     |
//   | 408 | getFightReportList | int gate id              |
//   | 409 | getFightReport     | int senceID, text name   |
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Limits.h"

#include "rt/mvc/Facade.h"

class FightReportProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FightReportProxy";

    explicit FightReportProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // One player with a recorded fight on the gate.
    struct Row {
        std::string name;
        uint32_t lv = 0;
        uint32_t vocation = 0;
        bool operator==(const Row&) const = default;
    };
    // The rows a list reply keeps (the board shows six).
    static inline rt::Limit rowLimit{"fight.maxReportRows", 50};

    // The reports of a gate: op 408 with the gate id.
    void getFightReportList(int32_t gateId);
    // One player's fight on the last listed gate: op 409.
    void getFightReport(const std::string& name);

    uint32_t senceID = 0;              // the gate of the last list reply
    std::vector<Row> fightReportData;  // the last list

    std::string playerName;    // the player whose fight is replayed
    std::string sereverName;   // that player's server (gate replays)
    std::string vsPlayerName;  // the opponent (arena replays)
    bool isPVP = false;        // an arena replay
};
