#pragma once
// The room list of a team dungeon ("TeamProxy"): the rooms the server
// lists (all of type 2), the dungeon's field record, the waiting-only
// filter (off at the start of the run, kept between openings of the board)
// and the lobby's requests.
//
// Rows of the board (teamData): the rooms sorted by state (waiting rooms
// first), only waiting rooms while the filter is on, cut into rows of
// three; the last row is filled up with empty slots, and there are at least
// two rows. At most team.maxRooms rooms are kept.
#include <array>
#include <cstdint>
#include <vector>

#include "VO/FieldVO.h"
#include "VO/gameInstance/InstanceTeamVO.h"
#include "VO/gameInstance/TeamMemberVO.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class TeamMemberProxy;

class TeamProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "TeamProxy";
    static constexpr size_t ROW_SLOTS = 3;
    static constexpr size_t MIN_ROWS = 2;
    static inline rt::Limit roomLimit{"team.maxRooms", 300};
    static inline rt::Limit memberLimit{"team.maxMembers", 50};
    using Row = std::array<InstanceTeamVOPtr, ROW_SLOTS>;

    explicit TeamProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::vector<Row> teamData();
    const std::vector<InstanceTeamVOPtr>& teamList() const { return teamList_; }
    // Stores the list (the rooms past the limit are left out, one line).
    void setTeamList(std::vector<InstanceTeamVOPtr> list);
    // Appends a room while fewer than the limit are kept; a room of an id
    // the list holds takes that one's place.
    void addItem(InstanceTeamVOPtr room);
    void removeItem(uint32_t id);
    InstanceTeamVOPtr getItemById(int32_t id) const;

    void create() const;
    void join(uint32_t id) const;
    void quick() const;
    void unInit() const;
    void setShowWait() { showWait_ = !showWait_; }
    bool showWait() const { return showWait_; }

    FieldVOPtr fieldVO;
    uint8_t teamType = 0;  // sent with the create request; nothing sets it

    // Adds a roster entry to the own side (or the other side) while that
    // side holds fewer than team.maxMembers entries, one line otherwise; an
    // entry of a key the side holds replaces that one, full or not.
    static void addBounded(TeamMemberProxy& roster, TeamMemberVOPtr member, bool enemy = false);

private:
    std::vector<InstanceTeamVOPtr> teamList_;
    bool showWait_ = false;
    rt::LimitNotice roomNotice_;
};
