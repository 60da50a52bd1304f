#pragma once
// The bodies of the friend replies as the server writes them: a record of
// the list and add replies, the list, add, remove and state bodies.
#include <cstdint>
#include <string>
#include <vector>

#include "WireFixture.h"

namespace hud {

// One record of the list and add replies.
struct Rec {
    std::string name;
    int type;
    int vocation;
    bool online;
    int16_t level;
    int hisFriend = 1;
};

inline Fields& record(Fields& f, const Rec& r) {
    return f.str(r.name).byte(r.type).byte(r.vocation).byte(r.online ? 1 : 0).shortv(r.level).byte(r.hisFriend);
}

inline nettest::Bytes listBody(const std::vector<Rec>& recs) {
    Fields f;
    f.shortv(int16_t(recs.size()));
    // The three values the client reads past end every record.
    for (const auto& r : recs) record(f, r).intv(7).str("x").intv(9);
    return f;
}

inline nettest::Bytes addBody(const Rec& r) {
    Fields f;
    return record(f, r);
}

inline nettest::Bytes removeBody(const std::string& name, int type) { return Fields().str(name).byte(type); }

inline nettest::Bytes stateBody(const std::string& name, int vocation, bool online, int16_t level) {
    return Fields().str(name).byte(0x5a).byte(vocation).byte(online ? 1 : 0).shortv(level);
}

}  // namespace hud
