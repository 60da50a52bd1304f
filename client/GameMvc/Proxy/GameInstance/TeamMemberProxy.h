#pragma once
// The team of a dungeon room. Only the end flag that the fight's reward
// reply sets is here; the team feature builds the proxy (it is not
// registered before that).
#include "rt/mvc/Facade.h"

class TeamMemberProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "TeamMemberProxy";

    explicit TeamMemberProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The room team's battle has ended.
    bool isEnd = false;
};
