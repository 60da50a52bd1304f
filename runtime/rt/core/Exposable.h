#pragma once
// Objects whose members can be reached by dotted property paths
// ("menuTabBar.tab2"). Each class lists the members it exposes; display
// containers fall back to their named children. Only exposed members are
// reachable; a missing one yields null.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {

class Exposable {
public:
    virtual ~Exposable() = default;
    using Getter = std::function<Exposable*()>;

    void expose(const std::string& name, Getter getter) { members_[name] = std::move(getter); }
    void unexpose(const std::string& name) { members_.erase(name); }
    // The member of that name, or null.
    virtual Exposable* member(std::string_view name) const;

private:
    std::unordered_map<std::string, Getter> members_;
};

// Follows a dotted path from root. An empty path yields root.
Exposable* resolvePath(const Exposable* root, std::string_view path);

template <class T>
T* resolvePathAs(const Exposable* root, std::string_view path) {
    return dynamic_cast<T*>(resolvePath(root, path));
}

}  // namespace rt
