#include "rt/core/Exposable.h"

namespace rt {

Exposable* Exposable::member(std::string_view name) const {
    auto it = members_.find(std::string(name));
    if (it == members_.end() || !it->second) return nullptr;
    return it->second();
}

Exposable* resolvePath(const Exposable* root, std::string_view path) {
    Exposable* cur = const_cast<Exposable*>(root);
    while (cur && !path.empty()) {
        auto dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        cur = part.empty() ? nullptr : cur->member(part);
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return cur;
}

}  // namespace rt
