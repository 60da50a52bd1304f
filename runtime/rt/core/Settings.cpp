/*
 * Keeps settings as text in one map and converts them on each read, so a bad value shows up at the
 * reader, which falls back to its own default. Loading, the environment and set() overwrite while
 * setDefault() only fills gaps, so precedence is simply the order of the calls. Changes move
 * generation_ after the map is written, which tells caches such as Limit to read again.
 */
#include "rt/core/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "rt/core/Trace.h"

namespace rt {

namespace {
// Narrows [a, b) from both ends; text of blanks alone ends with a == b and gives "". The casts
// matter because isspace is undefined for negative char values.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}
}  // namespace

Settings& Settings::get() {
    static Settings instance;
    return instance;
}

bool Settings::loadFile(const std::string& path) {
    // Binary mode leaves line ends as they are; the '\r' of a CRLF line is removed by trim().
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        trace("settings: cannot read", path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    loadText(text.str(), path);
    return true;
}

void Settings::loadText(std::string_view text, const std::string& where) {
    int lineNo = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNo;
        // A comment is a line that starts with '#'; values may hold '#'
        // (keys shared with the server do).
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        // The first '=' splits, so "a = b=c" stores "b=c" under "a". A repeated key keeps its last
        // value, and "a =" stores an empty one.
        auto eq = line.find('=');
        if (eq == std::string::npos) {
            trace("settings:", where + ":" + std::to_string(lineNo), "has no '='; line ignored");
            continue;
        }
        values_[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    // One step for the whole text, so caches reread once however many lines it had.
    ++generation_;
}

// "skin.maxDepth" becomes GAME_SKIN_MAXDEPTH. Keys that differ only in case, or in '.' against
// '-', share one variable.
std::string Settings::environmentName(const std::string& key) {
    std::string name = "GAME_";
    for (char c : key) {
        if (c == '.' || c == '-') name += '_';
        else name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

void Settings::applyEnvironment(const std::vector<std::string>& keys) {
    // The names are collected first because the next loop may insert into values_. A variable that
    // is set but empty still replaces the value.
    std::vector<std::string> all = keys;
    for (auto& [k, v] : values_) all.push_back(k);
    for (auto& k : all) {
        if (const char* v = std::getenv(environmentName(k).c_str())) values_[k] = v;
    }
    ++generation_;
}

void Settings::set(const std::string& key, const std::string& value) {
    values_[key] = value;
    ++generation_;
}

void Settings::setDefault(const std::string& key, const std::string& value) {
    // An existing key, even with an empty value, is kept and the generation stays put.
    if (values_.emplace(key, value).second) ++generation_;
}

void Settings::clear() {
    values_.clear();
    ++generation_;
}

std::optional<std::string> Settings::find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Settings::str(const std::string& key, const std::string& def) const {
    auto v = find(key);
    return v ? *v : def;
}

long long Settings::integer(const std::string& key, long long def) const {
    auto v = find(key);
    if (!v || v->empty()) return def;
    char* end = nullptr;
    long long n = std::strtoll(v->c_str(), &end, 0);
    // The whole text must be consumed: "12x" gives def. Zero and negative numbers pass here,
    // unlike in Limit::value().
    if (end == v->c_str() || *end != '\0') {
        trace("settings:", key, "is not a whole number; using", def);
        return def;
    }
    return n;
}

double Settings::number(const std::string& key, double def) const {
    auto v = find(key);
    if (!v || v->empty()) return def;
    char* end = nullptr;
    double n = std::strtod(v->c_str(), &end);
    if (end == v->c_str() || *end != '\0') {
        trace("settings:", key, "is not a number; using", def);
        return def;
    }
    return n;
}

bool Settings::boolean(const std::string& key, bool def) const {
    auto v = find(key);
    if (!v) return def;
    std::string s;
    for (char c : *v) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "1" || s == "true" || s == "yes" || s == "on") return true;
    // Empty text means false here, while integer() and number() answer it with def.
    if (s == "0" || s == "false" || s == "no" || s == "off" || s.empty()) return false;
    trace("settings:", key, "is not a boolean; using", def ? "true" : "false");
    return def;
}

}  // namespace rt
