#pragma once
// Listener registry with capture, target and bubble phases. Listeners are
// called in priority order (higher first; equal priorities in the order they
// were added). Adding or removing listeners while an event is being
// dispatched is safe: a listener removed during a dispatch is not called
// any more, one added during a dispatch is called from the next dispatch on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/core/Event.h"

namespace rt {

using Listener = std::function<void(Event&)>;
using ListenerId = uint64_t;

class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false,
                                int priority = 0);
    bool removeEventListener(ListenerId id);
    void removeEventListeners(const std::string& type);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;
    // True when this object or an ancestor listens for the type.
    bool willTrigger(const std::string& type) const;

    // Dispatches along the propagation path (see eventParent()). Returns
    // false when the default action was prevented.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(const std::string& type, bool bubbles = false);

    // The next object up the propagation path; display objects answer their
    // parent. Plain dispatchers have none.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool capture;
        int priority;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;
    void invoke(Event& event, bool capturePhase);
    std::unordered_map<std::string, EntryList> listeners_;
    std::shared_ptr<bool> alive_;
    friend class ListenerScope;
};

// Holds listener registrations and removes them when destroyed (or on
// clear()). Safe when the dispatcher died first.
class ListenerScope {
public:
    ListenerScope() = default;
    ~ListenerScope() { clear(); }
    ListenerScope(const ListenerScope&) = delete;
    ListenerScope& operator=(const ListenerScope&) = delete;

    ListenerId listen(EventDispatcher& target, const std::string& type, Listener fn,
                      bool useCapture = false, int priority = 0);
    void clear();
    bool empty() const { return held_.empty(); }

private:
    struct Held {
        EventDispatcher* target;
        std::weak_ptr<bool> alive;
        ListenerId id;
    };
    std::vector<Held> held_;
};

}  // namespace rt
