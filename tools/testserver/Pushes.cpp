#include "Pushes.h"

#include <utility>

namespace testserver {

using nlohmann::json;

namespace {

constexpr int kValueOp = 272;  // a change of one of the player's own values
constexpr int kEnterOp = 2;    // the entry, with the player snapshot

struct ValueField {
    const char* name;  // in the player snapshot
    const char* kind;  // "i8" or "i32"
};

// The value types of op 272 whose fields the player snapshot holds, with
// those fields in wire order.
const std::map<int, std::vector<ValueField>>& valueTypes() {
    static const std::map<int, std::vector<ValueField>> types = {
        {1, {{"exploit", "i32"}}},
        {2, {{"vipLevel", "i32"}}},
        {5, {{"armyVotes", "i32"}}},
        {6, {{"talentNum", "i8"}}},
        {7, {{"talentNumBuyTime", "i8"}}},
        {8, {{"currentBlood", "i32"}, {"maxBlood", "i32"}}},
        {10, {{"ticket", "i32"}}},
        {11, {{"gold", "i32"}}},
        {12, {{"honour", "i32"}}},
        {14, {{"curFormationNum", "i8"}}},
        {15, {{"messFightPoint", "i32"}}},
        {16, {{"goldHasPay", "i32"}}},
        {18, {{"physicalPower", "i32"}, {"physicalPowerBuyTime", "i32"}}},
        {19, {{"battleCount", "i8"}, {"battleBuyCost", "i32"}, {"battleBuyAward", "i32"}}},
    };
    return types;
}

// The type byte of an op 272 body (its second field), or -1.
int valueTypeOf(const json& body) {
    if (!body.is_array() || body.size() < 2 || !body[1].is_object() || !body[1].contains("i8")) return -1;
    const json& v = body[1]["i8"];
    return v.is_number_integer() ? v.get<int>() : -1;
}

}  // namespace

bool loadPushSet(const json& doc, PushSet& out, std::string& error) {
    if (!doc.is_object() || !doc.contains("pushes") || !doc["pushes"].is_array()) {
        error = "a push set needs a list \"pushes\"";
        return false;
    }
    if (doc.contains("gap_ms")) {
        const json& gap = doc["gap_ms"];
        if (!gap.is_array() || gap.size() != 2 || !gap[0].is_number() || !gap[1].is_number() ||
            gap[0].get<double>() <= 0 || gap[1].get<double>() < gap[0].get<double>()) {
            error = "gap_ms must be [least, most] with 0 < least <= most";
            return false;
        }
        out.minGapMs = gap[0].get<double>();
        out.maxGapMs = gap[1].get<double>();
    }
    for (const auto& p : doc["pushes"]) {
        if (p.is_object() && p.contains("value")) {
            if (!p["value"].is_number_integer() || !valueTypes().count(p["value"].get<int>())) {
                error = "a value push names no known value type: " + p.dump();
                return false;
            }
        } else if (!p.is_object() || !p.contains("op")) {
            error = "a push is a frame with an op or a value push: " + p.dump();
            return false;
        }
        out.pushes.push_back(p);
    }
    return true;
}

PushState::PushState(const PushSet& set, uint64_t seed, int conn)
    : set_(set), random_(seed ^ (0x9e3779b97f4a7c15ull * static_cast<uint64_t>(conn))) {}

void PushState::noteSent(const json& frame) {
    if (!frame.is_object()) return;
    const int op = frame.value("op", -1);
    if (op == kEnterOp && frame.contains("snapshot") && frame["snapshot"].value("accepted", true)) {
        snapshot_ = frame["snapshot"];
        lastValue_.clear();
    } else if (op == kValueOp && frame.contains("body")) {
        const json& body = frame["body"];
        const int type = valueTypeOf(body);
        if (type >= 0) lastValue_[type] = json(body.begin() + 2, body.end());
    }
}

std::optional<json> PushState::frameFor(size_t index) const {
    if (index >= set_.pushes.size() || !snapshot_) return std::nullopt;
    const json& push = set_.pushes[index];
    if (!push.contains("value")) return push;
    const int type = push["value"].get<int>();
    json body = json::array({{{"bool", false}}, {{"i8", type}}});
    if (auto last = lastValue_.find(type); last != lastValue_.end()) {
        for (const auto& field : last->second) body.push_back(field);
    } else {
        for (const auto& field : valueTypes().at(type)) {
            const json& v = snapshot_->contains(field.name) ? (*snapshot_)[field.name] : json(0);
            if (!v.is_number_integer()) return std::nullopt;
            body.push_back({{field.kind, v.get<int64_t>()}});
        }
    }
    return json{{"op", kValueOp}, {"body", std::move(body)}};
}

double PushState::nextGapMs() { return std::uniform_real_distribution<double>(set_.minGapMs, set_.maxGapMs)(random_); }

}  // namespace testserver
