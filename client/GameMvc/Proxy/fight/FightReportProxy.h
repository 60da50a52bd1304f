#pragma once
// The fight report being watched again: whose fight it is, on which server,
// and against whom for an arena report. The fight screen writes its replay
// caption from it. The report list and the replay requests come with the
// report board.
#include <memory>
#include <string>

#include "rt/mvc/Facade.h"

class FightReportProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FightReportProxy";

    explicit FightReportProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The registered proxy, or null.
    static std::shared_ptr<FightReportProxy> find();

    std::string playerName;    // the player whose fight is replayed
    std::string sereverName;   // that player's server (gate replays)
    std::string vsPlayerName;  // the opponent (arena replays)
    bool isPVP = false;        // an arena replay
};
