#include "IncludeRules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace layering {
namespace {

const char* const kScannedFolders[] = {"runtime", "client", "tests", "tools", "bench", "fuzz"};
const char* const kIncludeRoots[] = {"client", "runtime", "tests/support", "tests/client/support", "tools"};

bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inc";
}

std::string folderOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

bool under(const std::string& file, const std::string& folder) {
    return file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 && file[folder.size()] == '/';
}

// The file the include names, relative to the root; empty when it names
// none of the tree.
std::string resolve(const std::string& from, const std::string& name, const std::set<std::string>& files) {
    std::vector<fs::path> candidates{fs::path(folderOf(from)) / name};
    for (const char* r : kIncludeRoots) candidates.push_back(fs::path(r) / name);
    for (const auto& c : candidates) {
        const std::string rel = c.lexically_normal().generic_string();
        if (files.count(rel)) return rel;
    }
    return {};
}

struct Rule {
    std::string fromFolder;  // files below it ...
    std::string toFolder;    // ... include nothing below this one
    std::string why;
};

const std::vector<Rule>& rules() {
    static const std::vector<Rule> list = [] {
        std::vector<Rule> r{{"runtime", "client", "runtime/ includes nothing of client/"}};
        for (const char* low : {"tests/runtime", "tests/support"})
            for (const char* high : {"client", "tests/client"})
                r.push_back({low, high, std::string(low) + "/ includes nothing of " + high + "/"});
        for (const char* low : {"GameLogic", "VO", "xmlUtils", "tool", "view"})
            r.push_back(
                {std::string("client/") + low, "client/GameMvc", std::string(low) + "/ includes nothing of GameMvc/"});
        r.push_back({"client/tool", "client/view", "tool/ includes no view/"});
        for (const char* role : {"Mediator", "Command"})
            r.push_back({"client/GameMvc/Proxy", std::string("client/GameMvc/") + role,
                         std::string("a proxy includes no ") + (role[0] == 'M' ? "mediator" : "command")});
        r.push_back({"client/GameMvc/Mediator", "client/GameMvc/Command", "a mediator includes no command"});
        return r;
    }();
    return list;
}

std::string describe(const Include& inc) { return inc.from + ":" + std::to_string(inc.line) + " includes " + inc.to; }

// Folder edges with the first include that makes each.
using Graph = std::map<std::string, std::map<std::string, Include>>;

// Strongly connected components of more than one folder (Tarjan).
std::vector<std::vector<std::string>> cycles(const Graph& g) {
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> out;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        if (auto it = g.find(v); it != g.end()) {
            for (const auto& [w, inc] : it->second) {
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            out.push_back(std::move(component));
        }
    };
    for (const auto& [v, edges] : g)
        if (!index.count(v)) visit(v);
    std::sort(out.begin(), out.end());
    return out;
}

// The shortest way from the component's first folder back to itself,
// staying inside the component.
std::vector<std::string> loopThrough(const Graph& g, const std::vector<std::string>& component) {
    const std::set<std::string> members(component.begin(), component.end());
    const std::string start = component.front();
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> queue{start};
    for (size_t i = 0; i < queue.size(); ++i) {
        const std::string v = queue[i];
        auto it = g.find(v);
        if (it == g.end()) continue;
        for (const auto& [w, inc] : it->second) {
            if (!members.count(w)) continue;
            if (w == start) {
                std::vector<std::string> path{start};
                for (std::string at = v; at != start; at = cameFrom[at]) path.insert(path.begin() + 1, at);
                path.push_back(start);
                return path;
            }
            if (!cameFrom.count(w)) {
                cameFrom[w] = v;
                queue.push_back(w);
            }
        }
    }
    return {start};
}

// The text between backquotes, each piece once.
std::vector<std::string> quotedNames(const std::string& cell) {
    std::vector<std::string> out;
    for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
        const size_t close = cell.find('`', open + 1);
        if (close == std::string::npos) break;
        out.push_back(cell.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return out;
}

std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    size_t at = row.find('|');
    while (at != std::string::npos) {
        const size_t next = row.find('|', at + 1);
        if (next == std::string::npos) break;
        std::string cell = row.substr(at + 1, next - at - 1);
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        out.push_back(cell);
        at = next;
    }
    return out;
}

// The row of a folder below client/ ("" for client/ itself), or -1.
int rowOf(const std::string& folder, const std::vector<Layer>& table) {
    int row = -1;
    size_t longest = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        for (const auto& f : table[i].folders)
            if (f == folder) return int(i);
        for (const auto& t : table[i].trees)
            if ((folder == t || under(folder, t)) && (row < 0 || t.size() > longest)) {
                row = int(i);
                longest = t.size();
            }
    }
    return row;
}

}  // namespace

std::vector<Layer> readLayerTable(const std::string& doc) {
    std::vector<Layer> table;
    const size_t section = doc.find("\n## The client, bottom to top");
    if (section == std::string::npos) return table;
    std::istringstream in(doc.substr(section + 1));
    std::string line;
    std::getline(in, line);
    int seen = 0;  // rows of the table read, the heading and its rule included
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) break;
        if (line.rfind("|", 0) != 0) {
            if (seen) break;
            continue;
        }
        if (++seen <= 2) continue;
        const auto row = cells(line);
        if (row.size() < 2) continue;
        Layer layer{row[0], {}, {}};
        for (std::string name : quotedNames(row[1])) {
            for (const std::string tail : {"/<", "/…"})
                if (const size_t cut = name.find(tail); cut != std::string::npos) {
                    layer.trees.push_back(name.substr(0, cut));
                    name.clear();
                }
            if (name.empty()) continue;
            if (name.find('.') != std::string::npos) layer.folders.push_back(folderOf(name));
            else layer.folders.push_back(name);
        }
        table.push_back(std::move(layer));
    }
    return table;
}

std::vector<std::string> checkLayerTable(const std::vector<Include>& includes, const std::vector<Layer>& table) {
    if (table.empty()) return {"docs/layers.md has no table under \"## The client, bottom to top\""};
    std::vector<std::string> problems;
    std::map<std::string, std::string> homeless;  // folder -> a file of it
    auto rowOfFile = [&](const std::string& file) {
        std::string folder = folderOf(file);
        folder = folder == "client" ? std::string() : folder.substr(std::string("client/").size());
        const int row = rowOf(folder, table);
        if (row < 0) homeless.try_emplace(folderOf(file), file);
        return row;
    };
    for (const Include& inc : includes) {
        if (!under(inc.from, "client") || !under(inc.to, "client")) continue;
        const int from = rowOfFile(inc.from), to = rowOfFile(inc.to);
        if (from >= 0 && to > from)
            problems.push_back(describe(inc) + ": the layer table puts " + table[size_t(from)].name + " (" +
                               folderOf(inc.from) + ") below " + table[size_t(to)].name + " (" + folderOf(inc.to) +
                               ")");
    }
    for (const auto& [folder, file] : homeless)
        problems.push_back(folder + " holds " + file + " but has no row in the layer table");
    return problems;
}

std::vector<Include> scanIncludes(const std::string& rootText) {
    const fs::path root(rootText);
    std::set<std::string> files;
    for (const char* top : kScannedFolders) {
        std::error_code ec;
        if (!fs::is_directory(root / top, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root / top, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec) break;
            if (it->is_regular_file() && isSource(it->path()))
                files.insert(fs::relative(it->path(), root).generic_string());
        }
    }
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    for (const std::string& file : files) {
        std::ifstream in(root / file);
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            std::smatch m;
            if (!std::regex_search(text, m, quoted)) continue;
            const std::string to = resolve(file, m[1].str(), files);
            if (!to.empty()) out.push_back({file, to, line, m[1].str()});
        }
    }
    return out;
}

std::vector<std::string> checkLayering(const std::vector<Include>& includes) {
    std::vector<std::string> problems;
    Graph graph;
    for (const Include& inc : includes) {
        for (const Rule& rule : rules())
            if (under(inc.from, rule.fromFolder) && under(inc.to, rule.toFolder))
                problems.push_back(describe(inc) + ": " + rule.why);
        if (inc.written.compare(0, 3, "../") == 0 || inc.written.find("/../") != std::string::npos)
            problems.push_back(describe(inc) + " as \"" + inc.written +
                               "\": no include climbs out of its folder; shared fixtures live in a support folder");
        const std::string a = folderOf(inc.from), b = folderOf(inc.to);
        if (a != b) graph[a].try_emplace(b, inc);
    }
    for (const auto& component : cycles(graph)) {
        const auto path = loopThrough(graph, component);
        std::string line = "folder cycle: ";
        std::string why;
        for (size_t i = 0; i < path.size(); ++i) {
            if (i) line += " -> ";
            line += path[i];
            if (i + 1 < path.size()) {
                if (!why.empty()) why += "; ";
                why += describe(graph[path[i]][path[i + 1]]);
            }
        }
        if (component.size() + 1 > path.size()) {
            std::string among;
            for (const auto& f : component) among += (among.empty() ? "" : ", ") + f;
            why += "; the cycle runs among " + among;
        }
        problems.push_back(line + " (" + why + ")");
    }
    return problems;
}

}  // namespace layering
