#pragma once
// Objects whose members can be reached by dotted property paths
// ("menuTabBar.tab2"). Each class lists the members it exposes in its member
// table; display containers fall back to their named children. Only listed
// members are reachable; a missing one ends the path with null.
//
// A table entry reads the member when the path is walked, so a member that
// has been replaced or cleared since is seen as it is now. Entries made from
// a shared_ptr or weak_ptr field read that field; a weak field whose object
// has died reads as missing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {

class Exposable {
public:
    virtual ~Exposable() = default;
    using Getter = std::function<Exposable*()>;

    void expose(const std::string& name, Getter getter) { members_[name] = std::move(getter); }
    // The field itself is read at each walk (the object must outlive its
    // table, as a member field does).
    template <class T>
    void expose(const std::string& name, const std::shared_ptr<T>& field) {
        expose(name, [&field]() -> Exposable* { return field.get(); });
    }
    template <class T>
    void expose(const std::string& name, const std::weak_ptr<T>& field) {
        // The owner of a live object holds it beyond this call.
        expose(name, [&field]() -> Exposable* { return field.lock().get(); });
    }
    void unexpose(const std::string& name) { members_.erase(name); }
    // The member of that name, or null.
    virtual Exposable* member(std::string_view name) const;

private:
    std::unordered_map<std::string, Getter> members_;
};

// Where a walk along a dotted path ended.
struct PathWalk {
    Exposable* object = nullptr;  // the object the whole path names, or null
    int segments = 0;             // segments in the path (0 for an empty path)
    int missingAt = -1;           // the first segment that named nothing; -1 when none
    // A segment before the last one named nothing.
    bool brokenInside() const { return missingAt >= 0 && missingAt < segments - 1; }
};

// Follows a dotted path from root, one member per segment. An empty path
// yields root; an empty segment names nothing.
PathWalk walkPath(const Exposable* root, std::string_view path);
inline Exposable* resolvePath(const Exposable* root, std::string_view path) { return walkPath(root, path).object; }

template <class T>
T* resolvePathAs(const Exposable* root, std::string_view path) {
    return dynamic_cast<T*>(resolvePath(root, path));
}

}  // namespace rt
