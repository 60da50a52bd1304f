/*
 * Turns a JSON object of named player values into the bytes of a snapshot body, appended to the
 * caller's buffer. One constant table holds the field order, kinds and conditions, and the encoder
 * walks it from top to bottom, so the order of names in the JSON has no effect on the output.
 * Names are checked against the same table before a byte is written.
 */
#include "Snapshot.h"

#include <algorithm>
#include <iterator>

namespace testserver {

namespace {

// Picks the encoding: Bool and I8 take one byte, I32 four, and Text a two-byte length followed by
// its bytes. A new kind needs its own case in encodeSnapshot, or its fields would add nothing and
// shift all that follows.
enum class Kind { Bool, I8, I32, Text };

struct Field {
    const char* name;
    Kind kind;
    const char* onlyWhenFalse = nullptr;  // written only when this flag is false
};

// After the accepted flag.
constexpr Field kFields[] = {
    {"index2", Kind::Text},
    {"roleId", Kind::Text},
    {"index", Kind::Text},
    {"exploit", Kind::I32},
    {"lv", Kind::I32},
    {"createId", Kind::I32},
    {"gmType", Kind::I32},
    {"talentNum", Kind::I8},
    {"talentNumBuyTime", Kind::I8},
    {"armyVotes", Kind::I32},
    {"ticket", Kind::I32},
    {"gold", Kind::I32},
    {"honour", Kind::I32},
    {"openStr", Kind::Text},
    {"passBtnFlag", Kind::Bool},
    {"curFormationNum", Kind::I8},
    {"corpsBattleStart", Kind::Bool},
    {"sever", Kind::Text},
    {"messFightOpen", Kind::Bool},
    {"messFightPoint", Kind::I32},
    {"vipLevel", Kind::I32},
    {"goldHasPay", Kind::I32},
    {"worldBossBtnEnabled", Kind::Bool},
    {"worldBossHasFight", Kind::Bool},
    {"resourceBattleStarted", Kind::Bool},
    {"unusedText", Kind::Text},
    {"currentBlood", Kind::I32},
    {"maxBlood", Kind::I32},
    {"mountId", Kind::I32},
    {"mountWeaponLv", Kind::I32},
    {"mountDefenseLv", Kind::I32},
    {"armyJunkOpen", Kind::Bool},
    {"physicalPower", Kind::I32},
    {"physicalPowerBuyTime", Kind::I32},
    {"forceValue", Kind::I32},
    {"forceLevel", Kind::I32},
    {"pubUseCount", Kind::I32},
    {"pubTotalCount", Kind::I32},
    {"junkLeftCount", Kind::I32},
    {"resourceBattleNextTime", Kind::I32},
    {"experienceTime", Kind::I32},
    {"battleShowBtn", Kind::Bool},
    {"jackalHideIcon", Kind::Bool},
    {"tobeVipPanelHasOpen", Kind::Bool},
    {"bookmark", Kind::Bool},
    {"unusedFlag1", Kind::Bool},
    {"unusedFlag2", Kind::Bool},
    {"unusedFlag3", Kind::Bool},
    {"exchange1", Kind::I8},
    {"exchange2", Kind::I8},
    {"exchange3", Kind::I8},
    {"battleCount", Kind::I8},
    {"battleBuyCost", Kind::I32},
    {"battleBuyAward", Kind::I32},
    {"crossFireStarted", Kind::Bool},
    {"copyTime", Kind::Bool},
    {"copySeconds", Kind::I32},
    {"hasGain1", Kind::Bool},
    {"canGain1", Kind::Bool, "hasGain1"},
    {"hasGain2", Kind::Bool},
    {"canGain2", Kind::Bool, "hasGain2"},
    {"hasGain3", Kind::Bool},
    {"canGain3", Kind::Bool, "hasGain3"},
};

// "accepted" is tested apart because it has no table row: encodeSnapshot writes it itself, ahead
// of the table.
bool known(const std::string& name) {
    return name == "accepted" ||
           std::any_of(std::begin(kFields), std::end(kFields), [&](const Field& f) { return name == f.name; });
}

}  // namespace

// On false, `out` may already hold the fields written before the failure; it is not cut back.
bool encodeSnapshot(const nlohmann::json& values, Bytes& out, std::string& error) {
    if (!values.is_object()) {
        error = "a snapshot must be an object of named fields";
        return false;
    }
    // The encoding loop looks up table names only, so without this pass a misspelt name would go
    // unnoticed and its field would take the default.
    for (const auto& [name, value] : values.items()) {
        if (!known(name)) {
            error = "the snapshot has no field named " + name;
            return false;
        }
    }
    // value() gives the default for an absent name but throws when a named value has the wrong
    // type, such as a text for "lv".
    try {
        const bool accepted = values.value("accepted", true);
        out.push_back(accepted ? 1 : 0);
        if (!accepted) return true;
        for (const Field& f : kFields) {
            // The flag is read from the JSON, absent counting as false. With "hasGain1" true, one
            // byte 1 is written and "canGain1" is skipped even if named; with neither named, two
            // zero bytes go out.
            if (f.onlyWhenFalse && values.value(f.onlyWhenFalse, false)) continue;
            switch (f.kind) {
            case Kind::Bool: out.push_back(values.value(f.name, false) ? 1 : 0); break;
            case Kind::I8: putLe(out, static_cast<uint64_t>(values.value(f.name, int64_t(0))), 1); break;
            case Kind::I32: putLe(out, static_cast<uint64_t>(values.value(f.name, int64_t(0))), 4); break;
            case Kind::Text: {
                const std::string s = values.value(f.name, std::string());
                // The length must fit its two-byte prefix. It counts bytes, not characters: "r-1"
                // takes 2 + 3 = 5 bytes.
                if (s.size() > 0xFFFF) {
                    error = std::string("the snapshot text ") + f.name + " is longer than 65535 bytes";
                    return false;
                }
                putLe(out, s.size(), 2);
                out.insert(out.end(), s.begin(), s.end());
                break;
            }
            }
        }
    } catch (const nlohmann::json::exception& e) {
        error = std::string("bad snapshot value: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace testserver
