#pragma once
// The ranking reply (op 504) as the server writes it: seven sections, each
// short own rank, short n and n rows of that list's layout.
#include <array>
#include <string>
#include <vector>

#include "PacketBytes.h"

namespace ranktest {

struct Section {
    int16_t self = 0;
    std::vector<PacketBytes> rows;
};
using Sections = std::array<Section, 7>;

inline PacketBytes power(int32_t power, const std::string& player, const std::string& army) {
    return PacketBytes().i32(power).text(player).text(army);
}
inline PacketBytes level(const std::string& level, const std::string& player, const std::string& army) {
    return PacketBytes().text(level).text(player).text(army);
}
inline PacketBytes mount(int32_t id, const std::string& player, const std::string& army) {
    return PacketBytes().i32(id).text(player).text(army);
}
inline PacketBytes gate(const std::string& gate, const std::string& player) {
    return PacketBytes().text(gate).text(player);
}
inline PacketBytes corps(const std::string& corps, int16_t level, int32_t tec, int32_t lastPlace) {
    return PacketBytes().text(corps).i16(level).i32(tec).i32(lastPlace);
}
inline PacketBytes points(int32_t point, const std::string& player, const std::string& army) {
    return PacketBytes().i32(point).text(player).text(army);
}
inline PacketBytes zippo(int32_t id, const std::string& player, const std::string& army) {
    return PacketBytes().i32(id).text(player).text(army);
}

inline PacketBytes chart(const Sections& sections) {
    PacketBytes b;
    for (const Section& s : sections) {
        b.i16(s.self).i16(int16_t(s.rows.size()));
        for (const PacketBytes& row : s.rows) b.append(row);
    }
    return b;
}

// n rows of combat power: "p1" .. "pn" of corps "c1" .. "cn", power 1000 - i.
inline std::vector<PacketBytes> powers(int n) {
    std::vector<PacketBytes> rows;
    for (int i = 1; i <= n; ++i) rows.push_back(power(1000 - i, "p" + std::to_string(i), "c" + std::to_string(i)));
    return rows;
}

}  // namespace ranktest
