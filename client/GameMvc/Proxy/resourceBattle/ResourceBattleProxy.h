#pragma once
// The resource battle. So far whether one runs and the wait until the next
// one, from the enter snapshot, and the site list with its rewards.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VO/resourceBattle/CopyInfoVO.h"

#include "rt/mvc/Facade.h"

class ResourceBattleProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ResourceBattleProxy";

    explicit ResourceBattleProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isStarted = false;  // a resource battle is running
    int32_t nextTime = 0;    // time until the next one; the sign-up board shows it only when positive
    // Every site of the site table, in table order; absent until the first
    // site list arrives.
    std::optional<std::vector<CopyInfoVOPtr>> copyInfoList;

    // True when the site is held by the own corps and one of its rewards is
    // not claimed yet; false without a list, for an id the list does not
    // hold, a site held by others or one without unclaimed rewards.
    bool checkCopyHasAward(int32_t copyId) const;

    // The own corps' level; a new one is copied into every site of the list
    // once the list exists.
    int32_t armyGroupLevel() const { return armyGroupLevel_; }
    void setArmyGroupLevel(int32_t level);

private:
    int32_t armyGroupLevel_ = 0;
};
