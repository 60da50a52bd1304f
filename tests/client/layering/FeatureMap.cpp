#include "FeatureMap.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace featuremap {
namespace {

const char* const kMap = "docs/features.md";
const char* const kRegistry = "client/GameMvc/Registry.tsv";

// The folder below the root that holds a column's folders; tests have two.
const std::map<std::string, std::vector<std::string>>& layers() {
    static const std::map<std::string, std::vector<std::string>> m = {{"commands", {"client/GameMvc/Command"}},
                                                                      {"mediators", {"client/GameMvc/Mediator"}},
                                                                      {"proxies", {"client/GameMvc/Proxy"}},
                                                                      {"views", {"client/view"}},
                                                                      {"VO", {"client/VO"}},
                                                                      {"xmlUtils", {"client/xmlUtils"}},
                                                                      {"tool", {"client/tool"}},
                                                                      {"tests", {"tests/runtime", "tests/client"}}};
    return m;
}

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The cells of a table line "| a | b |".
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '|') {
            out.push_back(trim(cell));
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return out;
}

// The names in backticks outside parentheses: the folders of a cell (the
// parentheses hold class names and notes).
std::vector<std::string> folders(const std::string& cell) {
    std::vector<std::string> out;
    int depth = 0;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '(') ++depth;
        else if (cell[i] == ')') --depth;
        else if (cell[i] == '`') {
            const auto end = cell.find('`', i + 1);
            if (end == std::string::npos) break;
            if (depth == 0) out.push_back(cell.substr(i + 1, end - i - 1));
            i = end;
        }
    }
    return out;
}

struct Row {
    std::string key;  // empty: a part with no key
    std::map<std::string, std::string> cells;
};

std::vector<Row> readMap(const fs::path& file) {
    std::ifstream in(file);
    std::vector<Row> rows;
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("| ", 0) != 0) {
            header.clear();
            continue;
        }
        auto c = cells(line);
        if (header.empty()) {
            header = c;
            continue;
        }
        if (std::find(header.begin(), header.end(), "key") == header.end()) continue;  // another table
        if (!c.empty() && c[0].rfind("---", 0) == 0) continue;
        Row row;
        for (size_t i = 0; i < c.size() && i < header.size(); ++i) row.cells[header[i]] = c[i];
        const auto keys = folders(row.cells["key"]);
        row.key = keys.empty() ? std::string() : keys.front();
        rows.push_back(std::move(row));
    }
    return rows;
}

// Key -> its classes that exist ("folder/class").
std::map<std::string, std::vector<std::string>> readRegistry(const fs::path& root, std::set<std::string>& keys) {
    std::ifstream in(root / kRegistry);
    std::map<std::string, std::vector<std::string>> built;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string v; std::getline(fields, v, '\t');) f.push_back(v);
        if (f.size() < 7) continue;
        const std::string &cls = f[3], &folder = f[4], &key = f[6];
        keys.insert(key);
        const fs::path base = root / "client" / folder / cls;
        std::error_code ec;
        if (fs::exists(base.string() + ".h", ec) || fs::exists(base.string() + ".cpp", ec))
            built[key].push_back(folder + "/" + cls);
    }
    return built;
}

}  // namespace

std::vector<std::string> check(const std::string& rootText) {
    const fs::path root(rootText);
    std::vector<std::string> problems;
    std::error_code ec;
    if (!fs::exists(root / kMap, ec) || !fs::exists(root / kRegistry, ec))
        return {std::string("no ") + kMap + " or " + kRegistry + " below " + rootText};
    const auto rows = readMap(root / kMap);
    std::set<std::string> keys;
    const auto built = readRegistry(root, keys);

    std::set<std::string> rowKeys;
    for (const Row& row : rows) {
        const auto part = row.cells.find("subsystem");
        const std::string who = !row.key.empty()          ? "the row of `" + row.key + "`"
                                : part != row.cells.end() ? "the row \"" + part->second + "\""
                                                          : std::string("a row");
        if (!row.key.empty()) {
            rowKeys.insert(row.key);
            if (!keys.count(row.key)) problems.push_back(who + " has a key that no registry row has");
        }
        for (const auto& [column, bases] : layers()) {
            auto cell = row.cells.find(column);
            if (cell == row.cells.end()) continue;
            for (const std::string& folder : folders(cell->second)) {
                bool found = false;
                for (const std::string& base : bases) found = found || fs::is_directory(root / base / folder, ec);
                if (!found)
                    problems.push_back(who + " names the " + column + " folder `" + folder + "`: " + bases.back() +
                                       "/" + folder + " does not exist");
            }
        }
    }
    for (const auto& [key, classes] : built) {
        if (rowKeys.count(key)) continue;
        std::string list;
        for (const auto& c : classes) list += (list.empty() ? "" : ", ") + c;
        problems.push_back("the registry key `" + key + "` has built classes (" + list + ") and no row");
    }
    return problems;
}

}  // namespace featuremap
