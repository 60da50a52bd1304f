#pragma once
// The corps records read off the wire: the player's own corps with its
// members and applicants, and one corps of the corps list.
//
// Wire formats (bytes and shorts signed, texts a 16-bit length and UTF-8):
//   corps     int id, text leader, text name, short level, int fortune,
//             text notice, int current tasks, int max tasks, int max
//             fortune, int max members, short n, n member records, int base
//             open level, int boss open level
//   member    text name, byte vocation, byte position, int contribution,
//             int level, bool online, then byte quality when online, else
//             int offline days
//   applicant text name, byte vocation, short level, bool online
//   list item int id, text name, text leader, short members, short member
//             limit, short level
// Positions: 0 leader, 1 deputy, 2 plain member; a larger value is kept as 2.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/Corps/ArmyGroupActivitieVo.h"

class RecvPacket;

namespace corps {
constexpr int32_t LEADER = 0, DEPUTY = 1, MEMBER = 2;
// A received position above the plain member's is a plain member.
inline int32_t storedPosition(int32_t position) { return position > MEMBER ? MEMBER : position; }
}  // namespace corps

class ArmyGroupMemberVo {
public:
    std::string name;  // the key of every member operation
    int32_t vocation = 0;
    int32_t fortune = 0;  // personal contribution
    int32_t level = 0;
    bool onLine = false;
    int32_t quality = 0;      // colour grade of an online member's name
    int32_t offLineDay = -1;  // days since last online; -1 until received
    bool selected = false;    // row selection on the members page

    int32_t position() const { return position_; }
    // Also sets the sort weight: 2 leader, 1 deputy (and a negative value),
    // 0 plain member.
    void setPosition(int32_t position);
    int32_t positionSort() const { return positionSort_; }

    // The online flag, then the quality (online) or the offline days.
    void readOnline(RecvPacket& packet);
    void read(RecvPacket& packet);

private:
    int32_t position_ = corps::MEMBER;
    int32_t positionSort_ = 0;
};
using ArmyGroupMemberVoPtr = std::shared_ptr<ArmyGroupMemberVo>;

class ArmyGroupRecruitVo {
public:
    std::string name;
    int32_t vocation = 0;
    int32_t level = 0;
    bool online = false;
    void read(RecvPacket& packet);
};
using ArmyGroupRecruitVoPtr = std::shared_ptr<ArmyGroupRecruitVo>;

class ArmyGroupListItemVo {
public:
    int32_t id = 0;
    std::string name;
    std::string masterSergeant;  // the leader's name
    int32_t currentNum = 0;
    int32_t maxNum = 0;
    int32_t level = 0;
    int32_t operation = 0;  // 1 while the player has applied to this corps
    void read(RecvPacket& packet);
};
using ArmyGroupListItemVoPtr = std::shared_ptr<ArmyGroupListItemVo>;

class ArmyGroupVo {
public:
    static constexpr int32_t MAX_LEVEL = 10;

    int32_t id = 0;
    std::string diaosi;  // the leader's name
    std::string name;
    int32_t level = 0;
    int32_t maxLevel = MAX_LEVEL;
    int32_t fortune = 0;
    int32_t maxFortune = 0;
    std::string affiche;  // the notice
    int32_t currentAtaskCount = 0, maxAtaskCount = 0;
    int32_t maxMember = 0;
    // The members, the player's own entry first; entries may be empty
    // (null), and every operation skips them.
    std::vector<ArmyGroupMemberVoPtr> members;
    // The applicants: normally seven slots, the free ones null.
    std::vector<ArmyGroupRecruitVoPtr> recruits;
    int32_t itemId = 0;  // config id of the donation item
    int32_t baseOpenLevel = 2;
    int32_t bossOpenLevel = 4;
    std::vector<ArmyGroupActivitieVoPtr> corpsActivities;
    int32_t fortuneScale = 0, contributeScale = 0;

    int32_t position() const { return position_; }
    void setPosition(int32_t position) { position_ = corps::storedPosition(position); }

    // The own entry (the first member), or null.
    ArmyGroupMemberVoPtr myMemberVo() const { return members.empty() ? nullptr : members.front(); }
    bool baseIsOpen() const { return level >= baseOpenLevel; }
    bool bossIsOpen() const { return level >= bossOpenLevel; }

    template <class List>
    static int32_t getVectorListCount(const List& list) {
        int32_t n = 0;
        for (const auto& entry : list)
            if (entry) ++n;
        return n;
    }

    // Reads the corps record: the members in received order except that
    // every one named `selfName` goes to the front; the applicants emptied.
    void read(RecvPacket& packet, const std::string& selfName);

private:
    int32_t position_ = corps::MEMBER;
};
using ArmyGroupVoPtr = std::shared_ptr<ArmyGroupVo>;
