#pragma once
// The battlefield ("BattleProxy"): the chain of battlefield stages around
// the player's current stage, the open battlefield rooms in rows of three,
// the player's battle counter with the price and award of one exemption,
// and the server's open flag of the mode.
//
// The chain (setCurrentBattleId): with a stage of that id, the stage and
// every stage before it (status 1, first stage first, the current one last
// and marked isCurrent), then its successor (status 3) and that one's
// successor (status 2); without one, the first stage of the table (3), its
// successor (4) and that one's successor (2). The same id again changes
// nothing. A chain of previous ids that comes back to a stage already met
// ends there (a broken table cannot loop).
//
// The rows (setbattleRooms): the rooms sorted by state, joinable first (a
// stable sort: rooms of one state keep the order they came in), only the
// joinable ones unless all are shown, three to a row, at least two rows;
// then "BATTLE_LIST_CHANGE_POINT" [0, rows, rooms, joinable rooms]. At most
// battlefield.maxRooms rooms are kept.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "VO/BattleField/BattlefieldItemInfoVo.h"
#include "VO/gameInstance/InstanceTeamVO.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class BattleProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "BattleProxy";
    static constexpr size_t ROW_SLOTS = 3;
    static constexpr size_t MIN_ROWS = 2;
    static constexpr int32_t MAX_BUY = 5;
    static constexpr uint32_t TEXT_BUY_ASK = 8984, TEXT_BUY_CONFIRM = 8985;
    static inline rt::Limit roomLimit{"battlefield.maxRooms", 300};
    using Row = std::array<InstanceTeamVOPtr, ROW_SLOTS>;

    explicit BattleProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool isInit = false;                                    // "BATTLE_INIT" has been sent (once per run)
    std::vector<InstanceTeamVOPtr> battleRoomDatas;         // the open rooms, in the order of the last sort
    std::vector<BattlefieldItemInfoVoPtr> battleItemInfos;  // the chain shown on the right
    std::vector<Row> battleRooms;                           // the rows shown on the left
    bool battleRoomsShowType = true;                        // all rooms (true) or the joinable ones only
    bool isShowBtn = false;                                 // the battlefield button shows
    int32_t battleCount = 0;                                // the battle counter (server value)
    int32_t buyCost = 0;                                    // gold price of one exemption
    int32_t buyAward = 0;                                   // what one exemption gives

    // Every stage of the battle table, read on first use and kept.
    const std::vector<BattlefieldItemInfoVoPtr>& battleInfoDatas();
    int32_t currentBattleId() const { return currentBattleId_; }
    void setCurrentBattleId(int32_t id);

    // Replaces the rooms (those past the limit are left out, one line).
    void setBattleRoomDatas(std::vector<InstanceTeamVOPtr> rooms);
    // Appends a room while fewer than the limit are kept; a room of an id
    // the list holds takes that one's place.
    void addBattleRoom(InstanceTeamVOPtr room);
    void setbattleRooms(bool showAll);
    // Removes the first room of that id and rebuilds the rows; true when
    // there was one.
    bool removeBattleRoomById(int32_t id);
    InstanceTeamVOPtr getBattleRoomById(int32_t id) const;

    // Exemption purchases left: 5 less battleCount, never below 0.
    int32_t lastBuyTime() const { return std::max(0, MAX_BUY - battleCount); }
    // The purchase: "SHOW_RECHARGE_ALERT" with the price, client text 8984
    // and goldEnough as the action that runs once the gold suffices.
    void buyExemption() const;
    // The masked confirmation (client text 8985 with the price and the
    // award); yes sends "BUY_BATTLE_FIELD_EXEMPT_S".
    static void goldEnough(int32_t cost, int32_t award);

private:
    BattlefieldItemInfoVoPtr stageById(int32_t id);
    std::vector<BattlefieldItemInfoVoPtr> infos_;
    bool infosRead_ = false;
    int32_t currentBattleId_ = 0;
    rt::LimitNotice roomNotice_;
};
