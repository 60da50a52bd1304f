#pragma once
// A scenario: what the server does when a client connects and when frames
// arrive. Read from JSON (format in docs/network.md):
//
// {"include": ["demo/tasks.json", ...],  files whose rules follow this one's
//  "game": {
//    "key": "0x3b,0x91,...",           scramble key (default: --key or the client default)
//    "sequence": "strict",             strict | table | none
//    "on_connect": [action, ...],
//    "values": {"gold": 1000, ...},      the player's values at each connection
//    "on": [ {"op": 1, "match": [field, ...], "exact": false, "times": 1,
//             "needs": {"gold": 5}, "actions": [action, ...]} ],
//    "on_order": [ {"amount": 6, "times": 1, "actions": [action, ...]} ]
// }}
//
// action: {"send": frame | [frame, ...], "raw": "hex", "close": true,
//          "flood": {"op": 294, "body": [...], "frames": 2000000},
//          "add": {"gold": -5},
//          "delay_ms": 0, "every_ms": 0, "count": 1}
//         A flood streams that many copies of one frame as fast as the
//         client takes them, without holding them all in memory. "add"
//         changes the connection's values when the action runs (a delayed
//         one when it fires), before its frames are written.
//
// Values: each connection holds its own copy of "values", so an answer
// follows the play (a second purchase is paid from what the first left). A
// rule with "needs" answers only while each named value is at least its
// amount (else a later rule may: a refusal). An "on_order" rule answers a
// payment the channel's platform reports on the control socket
// (GameServer::listenControl): the first rule of its amount (absent: any)
// that has uses left runs its actions on the newest connection.
// frame:  {"op": 265, "body": [field, ...], "repeat": 1} or {"raw": "hex"}
//         or {"op": 2, "snapshot": {name: value, ...}} (the player snapshot
//         from named fields, Snapshot.h)
// field:  {"i8": n} {"i16": n} {"i32": n} {"u32": n} {"f64": x} {"bool": b}
//         {"text": "s"} {"raw": "hex"} {"repeat": n, "fields": [field, ...]}
//         {"fight_script": {...}} (a whole fight script, FightScript.h)
//         {"echo": i} (in a rule's reply: the bytes the rule's match field i
//         read from the request, e.g. a chat line sent back as it came)
//         {"value": "gold"} (an i32: the connection's value when the frame
//         is written; every name must be one of "values")
//         In a match, a null value accepts anything of that kind.
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Wire.h"

namespace testserver {

// Named player values, or amounts of them.
using Values = std::map<std::string, int64_t>;

struct Action {
    nlohmann::json frames = nlohmann::json::array();  // frame objects
    std::optional<Bytes> raw;
    std::optional<Bytes> floodFrame;  // one encoded frame
    uint64_t floodFrames = 0;
    bool close = false;
    double delayMs = 0;
    double everyMs = 0;
    int count = 1;
    bool echoes = false;       // its frames hold echo fields
    Values add;                // added to the connection's values when it runs
    bool readsValues = false;  // its frames hold value fields
};

struct Rule {
    std::optional<uint16_t> op;  // absent: any op
    nlohmann::json match;        // null or a field list
    bool exact = false;          // the match must use up the whole body
    int times = -1;              // -1: unlimited
    Values needs;                // each value at least this much
    std::vector<Action> actions;
};

// The answer to a payment reported on the control socket.
struct OrderRule {
    std::optional<int64_t> amount;  // absent: any amount
    int times = -1;                 // -1: unlimited
    std::vector<Action> actions;
};

enum class SequenceCheck { Strict, Table, None };

struct Scenario {
    std::optional<Key> key;
    SequenceCheck sequence = SequenceCheck::Strict;
    std::vector<Action> onConnect;
    std::vector<Rule> rules;
    Values values;  // each connection's at its start
    std::vector<OrderRule> orders;
};

// The scenario document of a file, its includes made part of it: each
// file of the top-level "include" list (a path below the including file's
// folder: not absolute, no "..") is read the same way, and its game's
// "on_connect", "on" and "on_order" follow the includer's, in the list's
// order, and its "values" join the includer's (a name given twice is an
// error); the included file's other keys are ignored. Includes nest at most
// kMaxIncludeDepth deep; a file included twice is an error. Nothing, with
// the reason in `error`, when a file is missing, not JSON or misplaced.
constexpr int kMaxIncludeDepth = 8;
// The JSON document of a file as it is; nothing, with the reason, when the
// file is missing or not JSON.
std::optional<nlohmann::json> readJsonFile(const std::string& file, std::string& error);
std::optional<nlohmann::json> readScenarioFile(const std::string& path, std::string& error);

// Returns false with a reason when the scenario is malformed.
bool loadScenario(const nlohmann::json& doc, Scenario& out, std::string& error);

// Encodes a frame object (op and body, or raw) `repeat` times.
bool encodeFrame(const nlohmann::json& frame, Bytes& out, std::string& error);
bool encodeFields(const nlohmann::json& fields, Bytes& out, std::string& error);
// Reads `fields` from the body; false when a value differs or the body is
// too short (`why` says which). `used` is how many bytes were read; `read`,
// when given, gets the bytes of each of the list's fields in turn (a repeat
// counts as one field).
using MatchedFields = std::vector<Bytes>;
bool matchFields(const nlohmann::json& fields, const Bytes& body, size_t& used, std::string& why,
                 MatchedFields* read = nullptr);
// The frames with each echo field made the raw bytes of that matched field;
// false, with the reason, when the match has no such field. Outside a reply
// (no request at hand) an echo field encodes as nothing.
bool echoFields(nlohmann::json& frames, const MatchedFields& read, std::string& error);
// The frames with each value field made the i32 of that value; false, with
// the reason, when a name is not among the values.
bool valueFields(nlohmann::json& frames, const Values& values, std::string& error);
// Whether each value named in `needs` is at least its amount.
bool meets(const Values& needs, const Values& values);
// Adds each amount of `add` to its value (all named there).
void addValues(const Values& add, Values& values);

}  // namespace testserver
