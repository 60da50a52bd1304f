#pragma once
// Listener registry with capture, target and bubble phases. Listeners are
// called in priority order (higher first; equal priorities in the order they
// were added). Adding or removing listeners while an event is being
// dispatched is safe: a listener removed during a dispatch is not called
// any more, one added during a dispatch is called from the next dispatch on.
// Listeners are kept by the event type's number (EventType), so neither a
// dispatch nor a walk up the propagation path hashes the type's text; the
// frame loop keeps a list of the objects that listen for each frame event
// and sends it to those alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Event.h"

namespace rt {

using Listener = std::function<void(Event&)>;
using ListenerId = uint64_t;

// Tells whether a dispatcher still lives. Code that may run after its
// object is gone (a scheduled call, a poller, the rest of a loop whose
// listener may destroy the object) keeps a token and asks alive() before it
// touches the object again. Cheap to copy; a default token is never alive.
class LifeToken {
public:
    LifeToken() = default;
    bool alive() const {
        auto flag = flag_.lock();
        return flag && *flag;
    }

private:
    friend class EventDispatcher;
    explicit LifeToken(const std::shared_ptr<bool>& flag) : flag_(flag) {}
    std::weak_ptr<bool> flag_;
};

class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false, int priority = 0);
    ListenerId addEventListener(EventType type, Listener fn, bool useCapture = false, int priority = 0);
    bool removeEventListener(ListenerId id);
    void removeEventListeners(const std::string& type);
    void removeEventListeners(EventType type);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;
    bool hasEventListener(EventType type) const { return slotOf(type) != nullptr; }
    // True when this object or an ancestor listens for the type.
    bool willTrigger(const std::string& type) const;
    bool willTrigger(EventType type) const;

    // Dispatches along the propagation path (see eventParent()). Returns
    // false when the default action was prevented.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(const std::string& type, bool bubbles = false);

    // The next object up the propagation path; display objects answer their
    // parent. Plain dispatchers have none.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    // Alive until this object's destruction begins.
    LifeToken lifeToken() const { return LifeToken(alive_); }

protected:
    // Told after a listener for `type` was added (the object may want to
    // know who hears it).
    virtual void listenerAdded(EventType type) { (void)type; }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool capture;
        int priority;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;
    // The listeners of one type, in call order; a frame type's slot also
    // holds the place of this object in the frame loop's list.
    struct Slot {
        EventType type;
        EntryList entries;
        size_t frameSlot = 0;
    };
    const Slot* slotOf(EventType type) const;
    Slot* slotOf(EventType type);
    void dropSlot(size_t index);
    void invoke(Event& event, bool capturePhase);
    // Few types per object: a short list searched by number.
    std::vector<Slot> listeners_;
    std::shared_ptr<bool> alive_;
    friend class ListenerScope;
    friend class Runtime;  // moves frameSlot when it packs its lists
};

// Holds listener registrations and removes them when destroyed (or on
// clear()). Safe when the dispatcher died first.
class ListenerScope {
public:
    ListenerScope() = default;
    ~ListenerScope() { clear(); }
    ListenerScope(const ListenerScope&) = delete;
    ListenerScope& operator=(const ListenerScope&) = delete;

    ListenerId listen(EventDispatcher& target, const std::string& type, Listener fn, bool useCapture = false,
                      int priority = 0);
    void clear();
    bool empty() const { return held_.empty(); }

private:
    struct Held {
        EventDispatcher* target;
        LifeToken life;
        ListenerId id;
    };
    std::vector<Held> held_;
};

}  // namespace rt
