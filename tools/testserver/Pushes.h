#pragma once
// The pushes a real game server sends whenever it likes: the player's own
// values, the passers-by of the scene and the world buffs. With a push set
// the test server sends each of them again and again at pseudo-random
// moments from a connection's entry on, so that a road shows whether the
// client copes with a push at any moment. The moments come from a seed:
// the same seed and the same client give the same moments again.
//
// The set (JSON):
//
//   {"gap_ms": [500, 15000],                 the gap before each push, drawn anew each time
//    "pushes": [
//      {"value": 11},                        the player's value of that type (op 272)
//      {"op": 519, "body": [field, ...]},    any frame, sent as it is
//      ...]}
//
// A value push says what the player holds now, never something new: the
// last value of that type the connection was sent (op 272), else the one
// of the entry's player snapshot (op 2, fields not named there are 0). A
// type the snapshot does not hold is pushed only once the scenario has
// sent it.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace testserver {

struct PushSet {
    double minGapMs = 500, maxGapMs = 15000;
    // Frame objects; a value push is {"value": type}.
    std::vector<nlohmann::json> pushes;
};

bool loadPushSet(const nlohmann::json& doc, PushSet& out, std::string& error);

// What one connection was told, as far as the pushes need it, and the
// moments of its pushes.
class PushState {
public:
    PushState(const PushSet& set, uint64_t seed, int conn);

    // Every frame object the connection is sent goes through here.
    void noteSent(const nlohmann::json& frame);
    // Whether the connection has entered the game (the pushes run from then on).
    bool entered() const { return snapshot_.has_value(); }
    // The frame to send for push `index` now, or nothing while it has no
    // true value to say.
    std::optional<nlohmann::json> frameFor(size_t index) const;
    // The gap before the next push of one kind.
    double nextGapMs();

private:
    const PushSet& set_;
    std::mt19937_64 random_;
    std::optional<nlohmann::json> snapshot_;   // the named values of the entry
    std::map<int, nlohmann::json> lastValue_;  // type -> the value fields last sent
};

}  // namespace testserver
