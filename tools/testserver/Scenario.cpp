#include "Scenario.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "FightScript.h"
#include "Snapshot.h"

namespace testserver {

using nlohmann::json;

namespace {

const char* const kKinds[] = {"i8",   "i16", "i32",    "u32",          "f64",  "bool",
                              "text", "raw", "repeat", "fight_script", "echo", "value"};

// The one kind key of a field object.
std::string kindOf(const json& field) {
    if (!field.is_object()) return {};
    for (const char* k : kKinds)
        if (field.contains(k)) return k;
    return {};
}

// Whether the frames hold a field of that kind.
bool holds(const json& frames, const char* kind) {
    if (frames.is_array())
        return std::any_of(frames.begin(), frames.end(), [kind](const json& f) { return holds(f, kind); });
    if (!frames.is_object()) return false;
    if (kindOf(frames) == kind) return true;
    return holds(frames.value("body", json()), kind) || holds(frames.value("fields", json()), kind);
}

// A JSON object of names and integers, each name among `known` unless that
// is null.
bool loadValues(const json& in, const char* what, const Values* known, Values& out, std::string& error) {
    if (in.is_null()) return true;
    if (!in.is_object()) {
        error = std::string(what) + " must be an object of names and integers";
        return false;
    }
    for (const auto& [name, amount] : in.items()) {
        if (!amount.is_number_integer()) {
            error = std::string(what) + "." + name + " is not an integer";
            return false;
        }
        if (known && !known->count(name)) {
            error = std::string(what) + " names " + name + ", which is not among the values";
            return false;
        }
        out[name] = amount.get<int64_t>();
    }
    return true;
}

bool encodeField(const json& f, Bytes& out, std::string& error) {
    std::string kind = kindOf(f);
    if (kind.empty()) {
        error = "field without a kind: " + f.dump();
        return false;
    }
    const json& v = f[kind];
    try {
        if (kind == "i8") putLe(out, static_cast<uint64_t>(v.get<int64_t>()), 1);
        else if (kind == "i16") putLe(out, static_cast<uint64_t>(v.get<int64_t>()), 2);
        else if (kind == "i32") putLe(out, static_cast<uint64_t>(v.get<int64_t>()), 4);
        else if (kind == "u32") putLe(out, v.get<uint64_t>(), 4);
        else if (kind == "bool") out.push_back(v.get<bool>() ? 1 : 0);
        else if (kind == "f64") {
            double d = v.get<double>();
            uint64_t u;
            std::memcpy(&u, &d, 8);
            putLe(out, u, 8);
        } else if (kind == "text") {
            std::string s = v.get<std::string>();
            if (s.size() > 0xFFFF) {
                error = "text longer than 65535 bytes";
                return false;
            }
            putLe(out, s.size(), 2);
            out.insert(out.end(), s.begin(), s.end());
        } else if (kind == "raw") {
            auto b = fromHex(v.get<std::string>());
            if (!b) {
                error = "raw field is not hex: " + v.dump();
                return false;
            }
            out.insert(out.end(), b->begin(), b->end());
        } else if (kind == "echo") {  // filled in by echoFields in a reply
        } else if (kind == "value") {
            error = "a value field outside a connection: " + f.dump();
            return false;
        } else if (kind == "fight_script") {
            const Bytes script = fightscript::encode(fightscript::fromJson(v));
            out.insert(out.end(), script.begin(), script.end());
        } else {  // repeat
            int n = v.get<int>();
            const json& inner = f.value("fields", json::array());
            for (int i = 0; i < n; ++i)
                if (!encodeFields(inner, out, error)) return false;
        }
    } catch (const json::exception& e) {
        error = "bad value in " + f.dump() + ": " + e.what();
        return false;
    }
    return true;
}

bool loadAction(const json& a, const Values& values, Action& out, std::string& error) {
    if (!a.is_object()) {
        error = "an action must be an object";
        return false;
    }
    if (a.contains("send")) {
        const json& s = a["send"];
        out.frames = s.is_array() ? s : json::array({s});
        out.echoes = holds(out.frames, "echo");
        out.readsValues = holds(out.frames, "value");
        json probeFrames = out.frames;
        if (out.readsValues && !valueFields(probeFrames, values, error)) return false;
        Bytes probe;
        for (const auto& f : probeFrames)
            if (!encodeFrame(f, probe, error)) return false;
    }
    if (!loadValues(a.value("add", json()), "add", &values, out.add, error)) return false;
    if (a.contains("raw")) {
        out.raw = fromHex(a["raw"].get<std::string>());
        if (!out.raw) {
            error = "action raw is not hex";
            return false;
        }
    }
    if (a.contains("flood")) {
        const json& f = a["flood"];
        Bytes frame;
        json one = f;
        one.erase("frames");
        if (!f.is_object() || !encodeFrame(one, frame, error)) {
            if (error.empty()) error = "flood must be a frame object";
            return false;
        }
        out.floodFrame = std::move(frame);
        out.floodFrames = f.value("frames", uint64_t(1));
    }
    out.close = a.value("close", false);
    out.delayMs = a.value("delay_ms", 0.0);
    out.everyMs = a.value("every_ms", 0.0);
    out.count = a.value("count", 1);
    return true;
}

bool loadActions(const json& list, const Values& values, std::vector<Action>& out, std::string& error) {
    if (list.is_null()) return true;
    if (!list.is_array()) {
        error = "actions must be a list";
        return false;
    }
    for (const auto& a : list) {
        Action act;
        if (!loadAction(a, values, act, error)) return false;
        out.push_back(std::move(act));
    }
    return true;
}

}  // namespace

bool encodeFields(const json& fields, Bytes& out, std::string& error) {
    if (fields.is_null()) return true;
    if (!fields.is_array()) {
        error = "a body must be a list of fields";
        return false;
    }
    for (const auto& f : fields)
        if (!encodeField(f, out, error)) return false;
    return true;
}

bool encodeFrame(const json& frame, Bytes& out, std::string& error) {
    if (!frame.is_object()) {
        error = "a frame must be an object";
        return false;
    }
    int repeat = frame.value("repeat", 1);
    Bytes one;
    if (frame.contains("raw")) {
        auto b = fromHex(frame["raw"].get<std::string>());
        if (!b) {
            error = "frame raw is not hex";
            return false;
        }
        one = *b;
    } else {
        if (!frame.contains("op")) {
            error = "a frame needs an op: " + frame.dump();
            return false;
        }
        Bytes body;
        if (frame.contains("snapshot")) {
            if (!encodeSnapshot(frame["snapshot"], body, error)) return false;
        } else if (!encodeFields(frame.value("body", json::array()), body, error)) {
            return false;
        }
        one = serverFrame(static_cast<uint16_t>(frame["op"].get<int64_t>() & 0xFFFF), body);
    }
    for (int i = 0; i < repeat; ++i) out.insert(out.end(), one.begin(), one.end());
    return true;
}

bool matchFields(const json& fields, const Bytes& body, size_t& used, std::string& why, MatchedFields* read) {
    if (fields.is_null()) return true;
    for (const auto& f : fields) {
        const size_t from = used;
        std::string kind = kindOf(f);
        const json& v = f[kind];
        auto need = [&](size_t n) {
            if (body.size() - used < n) {
                why = "body ends before " + f.dump();
                return false;
            }
            return true;
        };
        auto le = [&](int n) {
            uint64_t u = 0;
            for (int i = n - 1; i >= 0; --i) u = (u << 8) | body[used + static_cast<size_t>(i)];
            used += static_cast<size_t>(n);
            return u;
        };
        bool ok = true;
        if (kind == "i8" || kind == "i16" || kind == "i32") {
            int n = kind == "i8" ? 1 : kind == "i16" ? 2 : 4;
            if (!need(static_cast<size_t>(n))) return false;
            uint64_t u = le(n);
            int64_t s = static_cast<int64_t>(u << (64 - 8 * n)) >> (64 - 8 * n);
            ok = v.is_null() || v.get<int64_t>() == s;
        } else if (kind == "u32") {
            if (!need(4)) return false;
            ok = v.is_null() || v.get<uint64_t>() == le(4);
        } else if (kind == "bool") {
            if (!need(1)) return false;
            bool b = le(1) != 0;
            ok = v.is_null() || v.get<bool>() == b;
        } else if (kind == "f64") {
            if (!need(8)) return false;
            uint64_t u = le(8);
            double d;
            std::memcpy(&d, &u, 8);
            ok = v.is_null() || v.get<double>() == d;
        } else if (kind == "text") {
            if (!need(2)) return false;
            size_t n = static_cast<size_t>(le(2));
            if (!need(n)) return false;
            std::string s(body.begin() + static_cast<std::ptrdiff_t>(used),
                          body.begin() + static_cast<std::ptrdiff_t>(used + n));
            used += n;
            ok = v.is_null() || v.get<std::string>() == s;
        } else if (kind == "raw") {
            auto b = fromHex(v.get<std::string>());
            if (!b || !need(b->size())) return false;
            ok = std::equal(b->begin(), b->end(), body.begin() + static_cast<std::ptrdiff_t>(used));
            used += b->size();
        } else if (kind == "fight_script") {  // the script's bytes, as written
            Bytes b;
            try {
                b = fightscript::encode(fightscript::fromJson(v));
            } catch (const json::exception& e) {
                why = "bad fight script in " + f.dump() + ": " + e.what();
                return false;
            }
            if (!need(b.size())) return false;
            ok = std::equal(b.begin(), b.end(), body.begin() + static_cast<std::ptrdiff_t>(used));
            used += b.size();
        } else if (kind == "repeat") {
            for (int i = 0; i < v.get<int>(); ++i)
                if (!matchFields(f.value("fields", json::array()), body, used, why)) return false;
        } else {
            why = "field without a kind: " + f.dump();
            return false;
        }
        if (!ok) {
            why = "value differs at " + f.dump();
            return false;
        }
        if (read)
            read->emplace_back(body.begin() + static_cast<std::ptrdiff_t>(from),
                               body.begin() + static_cast<std::ptrdiff_t>(used));
    }
    return true;
}

bool echoFields(json& frames, const MatchedFields& read, std::string& error) {
    if (frames.is_array()) {
        for (auto& f : frames)
            if (!echoFields(f, read, error)) return false;
    } else if (frames.is_object()) {
        if (frames.contains("echo") && kindOf(frames) == "echo") {
            const json& index = frames["echo"];
            if (!index.is_number_unsigned() || index.get<size_t>() >= read.size()) {
                error = "echo of a field the match does not read: " + frames.dump();
                return false;
            }
            const Bytes& bytes = read[index.get<size_t>()];
            frames = json{{"raw", toHex(bytes.data(), bytes.size())}};
            return true;
        }
        for (const char* key : {"body", "fields"})
            if (frames.contains(key) && !echoFields(frames[key], read, error)) return false;
    }
    return true;
}

bool valueFields(json& frames, const Values& values, std::string& error) {
    if (frames.is_array()) {
        for (auto& f : frames)
            if (!valueFields(f, values, error)) return false;
    } else if (frames.is_object()) {
        if (kindOf(frames) == "value") {
            const json& name = frames["value"];
            const auto it = name.is_string() ? values.find(name.get<std::string>()) : values.end();
            if (it == values.end()) {
                error = "a value field of a name that is not among the values: " + frames.dump();
                return false;
            }
            frames = json{{"i32", it->second}};
            return true;
        }
        for (const char* key : {"body", "fields"})
            if (frames.contains(key) && !valueFields(frames[key], values, error)) return false;
    }
    return true;
}

bool meets(const Values& needs, const Values& values) {
    for (const auto& [name, amount] : needs) {
        const auto it = values.find(name);
        if (it == values.end() || it->second < amount) return false;
    }
    return true;
}

void addValues(const Values& add, Values& values) {
    for (const auto& [name, amount] : add) values[name] += amount;
}

std::optional<json> readJsonFile(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::exception& e) {
        error = file + " is not JSON: " + e.what();
        return std::nullopt;
    }
}

namespace {

// A name of an "include" list as a path below `folder`, or nothing.
std::optional<std::filesystem::path> includedPath(const std::filesystem::path& folder, const json& name) {
    if (!name.is_string()) return std::nullopt;
    const std::filesystem::path rel(name.get<std::string>());
    if (rel.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return folder / rel;
}

bool appendIncludes(json& doc, const std::filesystem::path& file, int depth, std::set<std::string>& seen,
                    std::string& error) {
    if (!doc.is_object() || !doc.contains("include")) return true;
    const json list = doc["include"];
    doc.erase("include");
    if (!list.is_array()) {
        error = file.string() + ": include must be a list of file names";
        return false;
    }
    if (depth >= kMaxIncludeDepth) {
        error = file.string() + ": includes nest deeper than " + std::to_string(kMaxIncludeDepth);
        return false;
    }
    json& game = doc["game"];
    if (!game.is_object()) game = json::object();
    for (const json& name : list) {
        auto path = includedPath(file.parent_path(), name);
        if (!path) {
            error = file.string() + ": include " + name.dump() + " is not a file below its folder";
            return false;
        }
        if (!seen.insert(path->lexically_normal().string()).second) {
            error = file.string() + ": " + path->string() + " is included twice";
            return false;
        }
        auto part = readJsonFile(path->string(), error);
        if (!part) return false;
        if (!appendIncludes(*part, *path, depth + 1, seen, error)) return false;
        const json partGame = part->is_object() ? part->value("game", json::object()) : json::object();
        const json partValues = partGame.value("values", json::object());
        if (!partValues.is_object()) {
            error = path->string() + ": game.values must be an object";
            return false;
        }
        json& values = game["values"];
        if (!values.is_object()) values = json::object();
        for (const auto& [name, amount] : partValues.items()) {
            if (values.contains(name)) {
                error = path->string() + ": the value " + name + " is given twice";
                return false;
            }
            values[name] = amount;
        }
        for (const char* key : {"on_connect", "on", "on_order"}) {
            const json rules = partGame.value(key, json::array());
            if (!rules.is_array()) {
                error = path->string() + ": game." + key + " must be a list";
                return false;
            }
            json& into = game[key];
            if (!into.is_array()) into = json::array();
            into.insert(into.end(), rules.begin(), rules.end());
        }
    }
    return true;
}

}  // namespace

std::optional<json> readScenarioFile(const std::string& path, std::string& error) {
    auto doc = readJsonFile(path, error);
    if (!doc) return std::nullopt;
    std::set<std::string> seen{std::filesystem::path(path).lexically_normal().string()};
    if (!appendIncludes(*doc, path, 0, seen, error)) return std::nullopt;
    return doc;
}

bool loadScenario(const json& doc, Scenario& out, std::string& error) {
    try {
        if (!doc.is_object()) {
            error = "the scenario must be a JSON object";
            return false;
        }
        const json game = doc.value("game", json::object());
        if (game.contains("key")) {
            out.key = parseKey(game["key"].get<std::string>());
            if (!out.key) {
                error = "game.key is not eight byte values";
                return false;
            }
        }
        std::string seq = game.value("sequence", std::string("strict"));
        if (seq == "strict") out.sequence = SequenceCheck::Strict;
        else if (seq == "table") out.sequence = SequenceCheck::Table;
        else if (seq == "none") out.sequence = SequenceCheck::None;
        else {
            error = "game.sequence must be strict, table or none";
            return false;
        }
        if (!loadValues(game.value("values", json()), "game.values", nullptr, out.values, error)) return false;
        if (!loadActions(game.value("on_connect", json()), out.values, out.onConnect, error)) return false;
        for (const auto& r : game.value("on", json::array())) {
            Rule rule;
            if (r.contains("op")) rule.op = static_cast<uint16_t>(r["op"].get<int64_t>() & 0xFFFF);
            rule.match = r.value("match", json());
            rule.exact = r.value("exact", false);
            rule.times = r.value("times", -1);
            if (!loadValues(r.value("needs", json()), "needs", &out.values, rule.needs, error)) return false;
            if (!loadActions(r.value("actions", json()), out.values, rule.actions, error)) return false;
            // An echo names a field of the rule's own match.
            const MatchedFields fields(rule.match.is_array() ? rule.match.size() : 0);
            for (const Action& a : rule.actions) {
                json frames = a.frames;
                if (a.echoes && !echoFields(frames, fields, error)) return false;
            }
            out.rules.push_back(std::move(rule));
        }
        for (const auto& r : game.value("on_order", json::array())) {
            OrderRule rule;
            if (r.contains("amount") && !r["amount"].is_null()) rule.amount = r["amount"].get<int64_t>();
            rule.times = r.value("times", -1);
            if (!loadActions(r.value("actions", json()), out.values, rule.actions, error)) return false;
            for (const Action& a : rule.actions)
                if (a.echoes) {
                    error = "an order's answer has no request to echo";
                    return false;
                }
            out.orders.push_back(std::move(rule));
        }
    } catch (const json::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace testserver
