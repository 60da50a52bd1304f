#pragma once
// The bodies of the world boss's own notifications.
#include <cstdint>
#include <vector>

class SendPacket;

// "SHOW_WORLD_BOSS_CONTENT_BY_TYPE": the parts of the world boss HUD to show
// or hide (1 ranking, 2 life bar, 3 buffs, 4 the two boxes, 5 countdown).
struct WorldBossContent {
    static constexpr int32_t RANK = 1, BLOOD = 2, BUFF = 3, BOXES = 4, COUNT_DOWN = 5;
    std::vector<int32_t> types;
    bool isShow = true;
};

// "ENTER_FOR_DATA_JOIN_S": a registration for the automatic participation.
// Kind 1 (the world boss) carries the boss and the two counts; kind 2 (the
// free-for-all battle) only the join flag.
struct AutoJoinRequest {
    static constexpr int32_t WORLD_BOSS = 1, MESS_FIGHT = 2;
    int32_t kind = WORLD_BOSS;
    bool join = true;
    int32_t boss = 1;
    int32_t buyBuff = 0;
    int32_t rebirth = 0;
};
// Its op: boolean join, int kind; for the world boss three ints more
// (RequestBodies.cpp).
void write(SendPacket& p, const AutoJoinRequest& body);
