#pragma once
// The generals of the last card read ("PLAYGENERALINFOPROXY"): another
// player's own character first (isPlayer, with the server name and VIP
// level), then that player's other fighting generals. Kept until the next
// card.
#include <cstdint>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "rt/mvc/Facade.h"

class PlayGeneralInfoProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "PLAYGENERALINFOPROXY";

    explicit PlayGeneralInfoProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::vector<GeneralVOPtr> generalArr;
    // The general of that id on the card, or null.
    GeneralVOPtr getGeneralById(int32_t id) const;
};
