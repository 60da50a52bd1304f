#pragma once
// The bodies of the corps notifications.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SendPacket;

class ArmyGroupListItemVo;
class CorpsBaseCarveVo;

// "ARMYGROUPITEMSCHANGE_EVENT": one page of the corps list (or of the
// search), the page's index and the page count of its mode, and whether the
// player belongs to no corps (the join column shows then).
struct ArmyGroupPage {
    std::vector<std::shared_ptr<ArmyGroupListItemVo>> items;
    int32_t page = 0;
    int32_t pages = 0;
    bool noCorps = false;
};

// "ARMYGROUPPAGECHANGE_EVENT": a page chosen on the page bar; only kind 1
// pages.
struct ArmyGroupPageChange {
    static constexpr int32_t PAGE_BAR = 1;
    int32_t page = 0;
    int32_t kind = PAGE_BAR;
};

// "ARMYGROUP_POSITION_CHANGE": the player's own position before and after.
struct CorpsPositionChange {
    int32_t from = 0;
    int32_t to = 0;
};

// "CORPS_APPLY_TO_ADD_S": a management request (op 2056): the sub-op byte,
// then its argument by the sub-op: 0-2 a list of player names, 3 a text,
// 8, 9 and 13 nothing, 10 and 11 an int, every other a text.
struct CorpsApplyToAdd {
    static constexpr int8_t ACCEPT = 1, REFUSE = 2, NOTICE = 3, LEAVE = 8, DONATE = 11, ADVERTISE = 13;
    int8_t subOp = 0;
    std::vector<std::string> names;  // sub-ops 0-2
    std::string text;                // texts
    int32_t number = 0;              // sub-ops 10, 11

    static CorpsApplyToAdd ofNames(int8_t op, std::vector<std::string> list) { return {op, std::move(list), {}, 0}; }
    static CorpsApplyToAdd ofText(int8_t op, std::string t) { return {op, {}, std::move(t), 0}; }
    static CorpsApplyToAdd ofNumber(int8_t op, int32_t n) { return {op, {}, {}, n}; }
    static CorpsApplyToAdd bare(int8_t op) { return {op, {}, {}, 0}; }
};

// "CORPS_BOSS_ADORE_SELF_INFO_S": worship the statue of a slot (0-2) with an
// option (1-3); op 2073 writes both as ints.
struct CorpsAdoreChoice {
    int32_t slot = 0;
    int32_t option = 0;
};
// Int slot, int option (RequestBodies.cpp).
void write(SendPacket& p, const CorpsAdoreChoice& body);

// "CORPS_BOSS_STATUE_INFO_CHANGE": kind 1 the three statues, kind 2 one.
struct CorpsStatueChange {
    static constexpr int32_t ALL = 1, ONE = 2;
    int32_t kind = ALL;
    std::vector<std::shared_ptr<CorpsBaseCarveVo>> statues;
};

// One row of the corps boss damage ranking: place from 1, player, damage and
// the share text ("12.3%").
struct CorpsBossHurtRow {
    int32_t place = 0;
    std::string name;
    int32_t hurt = 0;
    std::string share;
};

// "CORPS_BOSS_HURTRANK_CHANGE": the ranking rows in received order.
struct CorpsBossHurtRank {
    std::vector<CorpsBossHurtRow> rows;
};

// "CORPS_BOSS_SELF_HURT_CHANGE": the own damage and its share text.
struct CorpsBossSelfHurt {
    int32_t hurt = 0;
    std::string share;
};
