/*
 * Turns a fight script into its wire bytes and builds such a script from JSON. fromJson() fills a
 * Script, leaving defaults where members are absent, and encode() walks it once and appends fields
 * to a Writer. The format has no field tags, so the order of the write calls is the format itself,
 * and a reader has to know the variant to follow it.
 */
#include "FightScript.h"

#include <nlohmann/json.hpp>

namespace fightscript {

namespace {

// Collects bytes at the end of one buffer. The integer methods keep just the low bytes of their
// argument, so signed and unsigned fields share them: -1 and 255 both become the byte ff in i8().
class Writer {
public:
    void i8(int v) { out.push_back(static_cast<uint8_t>(v)); }
    void i16(int v) { le(static_cast<uint32_t>(v), 2); }
    void i32(int32_t v) { le(static_cast<uint32_t>(v), 4); }
    void boolean(bool v) { out.push_back(v ? 1 : 0); }
    // The count is in bytes, not characters, and has 16 bits, so a text must not exceed 65535
    // bytes for count and content to agree.
    void text(const std::string& s) {
        le(static_cast<uint32_t>(s.size()), 2);
        out.insert(out.end(), s.begin(), s.end());
    }
    std::vector<uint8_t> out;

private:
    // Lowest byte first: 10101 is 0x2775 and is written in four bytes as 75 27 00 00.
    void le(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
};

// Besides the extra fields, the variants differ in order: variant 2 puts lighter before power,
// variant 1 after it.
void writeSide(Writer& w, const Side& side, int variant) {
    if (variant == 2) {
        w.text(side.playerIndex);
        w.i32(side.mountId);
        w.i32(side.mountWeaponLv);
        w.i32(side.mountDefenseLv);
        w.i32(side.lighter);
        w.i32(side.power);
    } else {
        w.i32(side.power);
        w.i32(side.lighter);
    }
    // An override changes this byte alone; the loop still writes the whole list. An override of 0
    // counts as set, since the test asks whether a value is present.
    w.i8(side.fighterCount ? *side.fighterCount : static_cast<int>(side.fighters.size()));
    for (const Fighter& f : side.fighters) {
        w.text(f.key);
        w.i32(f.id);
        w.i32(f.templateId);
        w.text(f.name);
        if (variant == 2) w.boolean(f.hasMount);
        w.i32(f.level);
        w.i32(f.hp);
        w.i32(f.maxHp);
        w.i8(f.seat);
        w.boolean(f.flag);
        w.i16(f.anger);
        w.i16(f.maxAnger);
    }
}

void writeAction(Writer& w, const Action& a) {
    w.text(a.actor);
    w.i32(a.skillId);
    w.i8(a.grenade);
    w.boolean(a.fightBack);
    w.boolean(a.bomb);
    w.text(a.target);
    w.i8(a.effectCount ? *a.effectCount : static_cast<int>(a.effects.size()));
    for (const Effect& e : a.effects) {
        w.text(e.key);
        w.boolean(e.hit);
        // A miss ends after its flag, so records differ in length: with the key L1 a miss takes 5
        // bytes and a hit 12.
        if (!e.hit) continue;
        w.i8(e.type);
        w.i32(e.point);
        w.boolean(e.alive);
        w.i8(e.phase);
    }
    // Buffs and talents have no count override, unlike effects.
    w.i8(static_cast<int>(a.buffs.size()));
    for (const Buff& b : a.buffs) {
        w.text(b.key);
        w.i8(b.onOff);
        w.i8(b.id);
        w.i8(b.phase);
    }
    w.i8(a.step);
    w.i8(static_cast<int>(a.talents.size()));
    for (const Talent& t : a.talents) {
        w.text(t.key);
        w.i8(t.type);
        w.i8(t.phase);
    }
}

// An absent member leaves the target as it was, which is how the struct defaults survive. A JSON
// null counts as present and throws. Numbers are narrowed without a range check, so 300 read into
// an 8-bit unsigned field becomes 44.
template <class T>
void take(const nlohmann::json& j, const char* name, T& into) {
    if (j.contains(name)) into = j.at(name).get<T>();
}

// Reads a plain T and wraps it. Left empty, the optional makes encode() write the list's size.
template <class T>
void takeOptional(const nlohmann::json& j, const char* name, std::optional<T>& into) {
    if (j.contains(name)) into = j.at(name).get<T>();
}

}  // namespace

std::vector<uint8_t> encode(const Script& s) {
    Writer w;
    // Any variant other than 2 is encoded as variant 1, here and in writeSide().
    if (s.variant != 2) {
        w.i32(s.mountId);
        w.i32(s.mountWeaponLv);
        w.i32(s.mountDefenseLv);
    }
    for (const Side& side : s.sides) writeSide(w, side, s.variant);
    w.i32(s.actionCount ? *s.actionCount : static_cast<int32_t>(s.actions.size()));
    for (const Action& a : s.actions) writeAction(w, a);
    w.i32(s.background);
    // A member of a local is not moved implicitly on return; without std::move the buffer would be
    // copied.
    return std::move(w.out);
}

Script fromJson(const nlohmann::json& doc) {
    Script s;
    take(doc, "variant", s.variant);
    take(doc, "mountId", s.mountId);
    take(doc, "mountWeaponLv", s.mountWeaponLv);
    take(doc, "mountDefenseLv", s.mountDefenseLv);
    take(doc, "background", s.background);
    takeOptional(doc, "actionCount", s.actionCount);
    if (doc.contains("sides")) {
        const auto& sides = doc.at("sides");
        // Entries after the second are ignored, and a missing side keeps its defaults, with no
        // fighters.
        for (size_t i = 0; i < 2 && i < sides.size(); ++i) {
            const auto& j = sides.at(i);
            Side& side = s.sides[i];
            take(j, "power", side.power);
            take(j, "lighter", side.lighter);
            take(j, "playerIndex", side.playerIndex);
            take(j, "mountId", side.mountId);
            take(j, "mountWeaponLv", side.mountWeaponLv);
            take(j, "mountDefenseLv", side.mountDefenseLv);
            takeOptional(j, "fighterCount", side.fighterCount);
            // value() returns a copy, or the empty array when the member is absent, and the loop
            // keeps that temporary alive until it ends.
            for (const auto& jf : j.value("fighters", nlohmann::json::array())) {
                Fighter f;
                take(jf, "key", f.key);
                take(jf, "id", f.id);
                take(jf, "templateId", f.templateId);
                take(jf, "name", f.name);
                take(jf, "hasMount", f.hasMount);
                take(jf, "level", f.level);
                take(jf, "hp", f.hp);
                take(jf, "maxHp", f.maxHp);
                take(jf, "seat", f.seat);
                take(jf, "flag", f.flag);
                take(jf, "anger", f.anger);
                take(jf, "maxAnger", f.maxAnger);
                side.fighters.push_back(std::move(f));
            }
        }
    }
    for (const auto& ja : doc.value("actions", nlohmann::json::array())) {
        // A fresh object per entry, so that values from one action cannot carry over into the next
        // where a member is left out.
        Action a;
        take(ja, "actor", a.actor);
        take(ja, "skillId", a.skillId);
        take(ja, "grenade", a.grenade);
        take(ja, "fightBack", a.fightBack);
        take(ja, "bomb", a.bomb);
        take(ja, "target", a.target);
        take(ja, "step", a.step);
        takeOptional(ja, "effectCount", a.effectCount);
        for (const auto& je : ja.value("effects", nlohmann::json::array())) {
            Effect e;
            take(je, "key", e.key);
            take(je, "hit", e.hit);
            take(je, "type", e.type);
            take(je, "point", e.point);
            take(je, "alive", e.alive);
            take(je, "phase", e.phase);
            a.effects.push_back(std::move(e));
        }
        for (const auto& jb : ja.value("buffs", nlohmann::json::array())) {
            Buff b;
            take(jb, "key", b.key);
            take(jb, "onOff", b.onOff);
            take(jb, "id", b.id);
            take(jb, "phase", b.phase);
            a.buffs.push_back(std::move(b));
        }
        for (const auto& jt : ja.value("talents", nlohmann::json::array())) {
            Talent t;
            take(jt, "key", t.key);
            take(jt, "type", t.type);
            take(jt, "phase", t.phase);
            a.talents.push_back(std::move(t));
        }
        s.actions.push_back(std::move(a));
    }
    return s;
}

}  // namespace fightscript
