/*
 * Resolves dotted paths one segment at a time, each lookup going through the virtual member(), and
 * records the index of the segment that ended the walk early.
 */
#include "rt/core/Exposable.h"

#include <algorithm>

namespace rt {

Exposable* Exposable::member(std::string_view name) const {
    auto it = members_.find(std::string(name));
    if (it == members_.end() || !it->second) return nullptr;
    return it->second();
}

PathWalk walkPath(const Exposable* root, std::string_view path) {
    PathWalk walk;
    walk.object = const_cast<Exposable*>(root);
    if (path.empty()) return walk;
    walk.segments = int(std::count(path.begin(), path.end(), '.')) + 1;
    // A null root skips the loop, so missingAt stays -1 although object is null.
    for (int i = 0; walk.object; ++i) {
        const auto dot = path.find('.');
        const std::string_view part = path.substr(0, dot);
        walk.object = part.empty() ? nullptr : walk.object->member(part);
        if (!walk.object) {
            walk.missingAt = i;
            break;
        }
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return walk;
}

}  // namespace rt
