#pragma once
// The roster of a dungeon room's team: the own side and the other side,
// and the end flag that the fight's reward reply sets. The team packets
// fill the sides; the room entry finds players in them by their key.
#include <string>
#include <vector>

#include "VO/gameInstance/TeamMemberVO.h"
#include "rt/mvc/Facade.h"

class TeamMemberProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "TeamMemberProxy";

    explicit TeamMemberProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // Appends to the own side (isEnmiter false).
    void addMember(TeamMemberVOPtr member);
    // Appends to the other side (isEnmiter true).
    void addEnmiter(TeamMemberVOPtr member);
    // The first own-side entry whose selfGeneral has that index2, else the
    // first such entry of the other side, else null; entries without
    // selfGeneral are passed over.
    TeamMemberVOPtr getMemberByIndex(const std::string& index2) const;

    const std::vector<TeamMemberVOPtr>& members() const { return members_; }
    const std::vector<TeamMemberVOPtr>& enmiters() const { return enmiters_; }

    // The room team's battle has ended.
    bool isEnd = false;

private:
    std::vector<TeamMemberVOPtr> members_;
    std::vector<TeamMemberVOPtr> enmiters_;
};
