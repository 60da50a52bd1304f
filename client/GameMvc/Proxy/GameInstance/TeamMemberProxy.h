#pragma once
// The roster of a dungeon room's team: the own side and, in two-side
// battle rooms, the other side; the battle's flags, sides, resources and
// countdowns. One for the run; every roster packet resets it (uinit) and
// fills it again. The room entry finds players in it by their key.
//
// Countdowns are deadlines on the run clock t (seconds since the start,
// with fraction): writing v seconds stores trunc(v + t); reading gives
// max(0, ceil(deadline - t)), so that a countdown of v shows v as it
// arrives although the stored deadline lost the clock's fraction.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/gameInstance/TeamMemberVO.h"
#include "rt/mvc/Facade.h"

class TeamMemberProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "TeamMemberProxy";
    static constexpr const char* OWN_COLOUR = "#00ff00";
    static constexpr const char* OTHER_COLOUR = "#ff0000";
    static constexpr uint32_t TEXT_SIDE_1 = 824;
    static constexpr uint32_t TEXT_SIDE_2 = 825;

    explicit TeamMemberProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // Appends to the own side (isEnmiter false).
    void addMember(TeamMemberVOPtr member);
    // Appends to the other side (isEnmiter true).
    void addEnmiter(TeamMemberVOPtr member);
    // Removes that very entry from its side; nothing when it is not there.
    void removeMember(const TeamMemberVOPtr& member);
    void removeEnmiter(const TeamMemberVOPtr& member);
    // The first own-side entry whose selfGeneral has that index2, else the
    // first such entry of the other side, else null; entries without
    // selfGeneral are passed over.
    TeamMemberVOPtr getMemberByIndex(const std::string& index2) const;
    // The own player's entry is the leader.
    bool meIsLeader() const;
    // Every own-side entry is ready or the leader (true for an empty side).
    bool isAllReady() const;
    // Asks the server to send that player out of the team.
    void kick(const std::string& index2) const;
    // A copy of the own side, the leader first; the roster keeps its order.
    std::vector<TeamMemberVOPtr> teamMemberListModel() const;

    // The sides' labels and names.
    std::string myTeamStr() const;
    std::string enminerTeamStr() const;
    std::string getColorStrByTeam(const std::string& text, int32_t side) const;
    // [name of side 1, name of side 2].
    std::vector<std::string> teamName() const;

    // Countdowns.
    void setLastTime(int32_t seconds);
    int32_t lastTime() const;
    void setUpdateTime(int32_t seconds);
    int32_t updateTime() const;
    std::string getlastTimeStr() const;
    std::string getlastTimeStr1() const { return getlastTimeStr(); }
    std::string getUpdateTimeStr() const;
    std::string getWaitStartTimeStr() const;
    std::string getWaitStartTimeStr1() const;

    // Back to an empty roster; updateTime, waitStartTime, isUpdate and the
    // awards stay.
    void uinit();

    // The run clock in seconds, with fraction.
    static double runClock();

    const std::vector<TeamMemberVOPtr>& members() const { return teamMemberList; }
    const std::vector<TeamMemberVOPtr>& enmiters() const { return enmiterMemberList; }

    std::vector<TeamMemberVOPtr> teamMemberList;     // the own side, in arrival order
    std::vector<TeamMemberVOPtr> enmiterMemberList;  // the other side
    bool isMatch = false;
    bool gameStart = false;
    bool isEnd = false;  // the room team's battle or dungeon has ended
    bool isUpdate = false;
    int32_t fbType = 0;
    int32_t selfTeam = 0;  // 1 or 2; 0 unset
    int32_t resource1 = 0, resource2 = 0, maxResource = 0;
    std::vector<std::string> armyTeamName;  // the own side's name, then the other's
    int32_t waitStartTime = 0;              // a deadline on the run clock, whole seconds
    // No packet carries the winner or the awards of a battle's score board:
    // they stay 0 until one does, and uinit leaves the awards.
    int32_t winTeam = 0, award1 = 0, award2 = 0, award3 = 0;

private:
    int32_t lastTime_ = 0;    // deadline
    int32_t updateTime_ = 0;  // deadline
};
