#pragma once
// The fight script as the server writes it: the complete fight of one
// packet (the body of "FIGHT_R", "COPY_BATTLE_FIRE_R" and "COPY_PVP_R"), in
// its two wire variants. The tests build their scripts with it and the
// test server sends the scripts of its scenarios with it, so both speak
// one encoding:
//
//   fightscript::Script s;
//   s.sides[0].fighters.push_back({.key = "L1", .id = 7, .templateId = 10101, .name = "A"});
//   std::vector<uint8_t> body = fightscript::encode(s);
//
// All numbers little-endian; texts are a 16-bit byte count and the UTF-8
// bytes (a count of 0 for an empty text, as the server writes it).
//
// Variant 1 (monsters, scripted opponents, dungeon-room fights): mount id,
// mount weapon level, mount defence level (int32 each); twice a side block:
// power (int32), lighter id (int32), fighter count (int8), fighter records.
// Variant 2 (player against player): no mount header; each side block is:
// player index (text), mount id, mount weapon level, mount defence level,
// lighter id, power (int32 each), fighter count (int8), fighter records
// that carry a has-mount flag after the name. Both: action count (int32),
// action records, background id (int32).
//
// Counts are written from the lists unless an override is set: the tests
// write impossible counts (0x80 and above) with it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace fightscript {

struct Fighter {
    std::string key;
    int32_t id = 0;
    int32_t templateId = 0;
    std::string name;
    bool hasMount = false;  // variant 2 only
    int32_t level = 1;
    int32_t hp = 100;
    int32_t maxHp = 100;
    int8_t seat = 1;  // 1 to 9
    bool flag = false;
    int16_t anger = 0;
    int16_t maxAnger = 100;
};

struct Side {
    int32_t power = 0;
    int32_t lighter = 0;
    // Variant 2 only.
    std::string playerIndex;
    int32_t mountId = 0, mountWeaponLv = 0, mountDefenseLv = 0;
    std::vector<Fighter> fighters;
    std::optional<uint8_t> fighterCount;  // written instead of the list's size
};

struct Effect {
    std::string key;
    bool hit = true;
    // Hit effects only.
    uint8_t type = 1;  // 1 hit points, 2 anger, 4 block, 16 skill prevented, 32 lighter
    int32_t point = 0;
    bool alive = true;
    int8_t phase = 2;  // 1 attack, 2 hit, 3 round over
};

struct Buff {
    std::string key;
    int8_t onOff = 1;  // 1 put on, 2 taken off
    uint8_t id = 0;
    uint8_t phase = 2;
};

struct Talent {
    std::string key;
    int8_t type = 0;
    int8_t phase = 2;
};

struct Action {
    std::string actor;
    int32_t skillId = -1;  // -1: none
    int8_t grenade = 0;
    bool fightBack = false;
    bool bomb = false;
    std::string target;
    std::vector<Effect> effects;
    std::optional<uint8_t> effectCount;
    std::vector<Buff> buffs;
    uint8_t step = 1;
    std::vector<Talent> talents;
};

struct Script {
    int variant = 1;  // 1 or 2
    // Variant 1 only: the mount header.
    int32_t mountId = 0, mountWeaponLv = 0, mountDefenseLv = 0;
    Side sides[2];
    std::vector<Action> actions;
    std::optional<int32_t> actionCount;  // written instead of the list's size
    int32_t background = 0;
};

std::vector<uint8_t> encode(const Script& script);

// The script of a JSON object with the member names above ("variant",
// "sides": [{"power", "fighters": [{"key", ...}]}], "actions": [...],
// "background"); members left out keep their defaults. Throws
// nlohmann::json::exception on a value of the wrong kind.
Script fromJson(const nlohmann::json& doc);

}  // namespace fightscript
