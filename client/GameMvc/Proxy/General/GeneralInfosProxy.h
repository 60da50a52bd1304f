#pragma once
// The player's generals. So far only the player's own record, one instance
// for the whole run, filled by the enter snapshot and the pushed player
// values.
#include <memory>

#include "VO/PlayerVO.h"
#include "rt/mvc/Facade.h"

class GeneralInfosProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "GeneralInfosProxy";

    explicit GeneralInfosProxy(std::string name = NAME, std::any data = {});

    const PlayerVOPtr& selfGeneral() const { return selfGeneral_; }

private:
    PlayerVOPtr selfGeneral_ = std::make_shared<PlayerVO>();
};
