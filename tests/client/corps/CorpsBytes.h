/*
 * Builds corps message bodies field by field, so that tests can feed the client what a server
 * would send. Plain structs hold the values with usable defaults, and the functions append them to
 * a Fields buffer in wire order. They return that same buffer, so calls can be chained and records
 * nested: an own-corps body contains a corps record, which contains its members. The order and
 * width of the fields are the format.
 */
#pragma once
// The corps records as the server writes them, for the corps tests.
#include <string>
#include <vector>

#include "WireFixture.h"

namespace corpstest {

using hud::Fields;

struct Member {
    std::string name;
    int vocation = 1;
    int position = 2;
    int fortune = 0;
    int level = 10;
    bool online = true;
    int qualityOrDays = 1;  // a byte quality when online, else int offline days
};

inline Fields& onlineState(Fields& f, bool online, int qualityOrDays) {
    f.byte(online ? 1 : 0);
    // The width depends on the flag before it: one byte of quality when online, a whole int of
    // days when offline.
    return online ? f.byte(qualityOrDays) : f.intv(qualityOrDays);
}

inline Fields& member(Fields& f, const Member& m) {
    f.str(m.name).byte(m.vocation).byte(m.position).intv(m.fortune).intv(m.level);
    return onlineState(f, m.online, m.qualityOrDays);
}

struct Corps {
    int id = 7;
    std::string leader = "Boss";
    std::string name = "Wolves";
    int level = 3;
    int fortune = 100;
    std::string notice = "hello";
    int tasks = 1, maxTasks = 5, maxFortune = 900, maxMembers = 20;
    std::vector<Member> members;
    int baseOpen = 2, bossOpen = 4;
};

inline Fields& corps(Fields& f, const Corps& c) {
    f.intv(c.id).str(c.leader).str(c.name).shortv(int16_t(c.level)).intv(c.fortune).str(c.notice);
    // The member count is taken from the list itself, so it cannot disagree with the records that
    // follow.
    f.intv(c.tasks).intv(c.maxTasks).intv(c.maxFortune).intv(c.maxMembers).shortv(int16_t(c.members.size()));
    for (const auto& m : c.members) member(f, m);
    // These two values stand behind the members, so their offset depends on the list's length.
    return f.intv(c.baseOpen).intv(c.bossOpen);
}

// The own-corps body: the position byte, then the item id and the record.
inline Fields ownCorps(int position, int itemId, const Corps& c) {
    Fields f;
    f.byte(position).intv(itemId);
    return corps(f, c);
}

inline Fields& applicant(Fields& f, const std::string& name, int vocation = 2, int level = 30, bool online = true) {
    // The level is a short here, but an int in a member's record.
    return f.str(name).byte(vocation).shortv(int16_t(level)).byte(online ? 1 : 0);
}

struct ListEntry {
    int id = 1;
    std::string name;
    std::string leader = "L";
    int members = 5, maxMembers = 20, level = 1;
};

inline Fields& listEntry(Fields& f, const ListEntry& e) {
    return f.intv(e.id)
        .str(e.name)
        .str(e.leader)
        .shortv(int16_t(e.members))
        .shortv(int16_t(e.maxMembers))
        .shortv(int16_t(e.level));
}

}  // namespace corpstest
