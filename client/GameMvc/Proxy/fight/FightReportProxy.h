#pragma once
// The fight reports of a gate. Only the list request that the field's
// report button sends is here; the report feature keeps the lists and
// replays them.
#include <cstdint>

#include "rt/mvc/Facade.h"

class FightReportProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FightReportProxy";

    explicit FightReportProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The reports of a gate: op 408 with the gate id.
    void getFightReportList(int32_t gateId);

    static std::shared_ptr<FightReportProxy> find();
};
