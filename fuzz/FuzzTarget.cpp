/*
 * Holds the list of fuzz targets, filled by the FUZZ_TARGET registrations during static
 * initialization, and the scratch folders, which last until the program ends.
 */
#include "FuzzTarget.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

namespace fuzz {

namespace {
std::vector<Target>& registry() {
    // Built on the first call, so a registration from another source file finds the list ready
    // whatever order the static initializers run in.
    static std::vector<Target> list;
    return list;
}
}  // namespace

const std::vector<Target>& targets() { return registry(); }

bool registerTarget(const char* name, Entry entry) {
    auto& list = registry();
    list.push_back({name, entry});
    std::sort(list.begin(), list.end(), [](const Target& a, const Target& b) { return a.name < b.name; });
    // The result exists so that the macro can register by initializing a constant.
    return true;
}

namespace {
struct Scratch {
    std::map<std::string, std::string> folders;
    ~Scratch() {
        std::error_code ec;
        for (auto& [tag, path] : folders) std::filesystem::remove_all(path, ec);
    }
};
}  // namespace

const std::string& scratchFolder(const char* tag) {
    static Scratch scratch;
    auto [it, added] = scratch.folders.emplace(tag, std::string());
    if (added) {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / ("wargame-fuzz-" + std::string(tag) + "-XXXXXX")).string();
        // mkdtemp writes the final name over the X's in place. If it fails, the entry stays "" and
        // later calls with that tag return "" without a new try.
        if (::mkdtemp(tmpl.data())) it->second = tmpl;
    }
    return it->second;
}

}  // namespace fuzz
