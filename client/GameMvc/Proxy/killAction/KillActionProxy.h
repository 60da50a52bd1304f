#pragma once
// The kill action as the server reports it: the hunt list (absent until the
// first full list, replaced whole by each one, changed in place by the
// partial updates, kept for the run) and the final-award flag, which holds
// the commander in a kill action room while the award animation plays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VO/killAction/KillActionVO.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class KillActionProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "KillActionProxy";
    // Entries of one full list that are kept (the rest are read past).
    static inline rt::Limit listLimit{"killAction.maxTargets", 100};

    explicit KillActionProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::optional<std::vector<KillActionVOPtr>> killActionListModel;
    bool isAward = false;

    // The entry at that position; null without a list or outside it.
    KillActionVOPtr entry(int32_t index) const;
    // The instant kill's price: op 565 with the target id as an int.
    void getKillNeedCash(int32_t id);
};
