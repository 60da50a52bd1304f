#include "rt/core/EventDispatcher.h"

#include <algorithm>

#include "rt/core/Runtime.h"

namespace rt {

namespace {
ListenerId nextListenerId = 1;

bool isBroadcastType(const std::string& type) {
    return type == Event::ENTER_FRAME || type == Event::EXIT_FRAME || type == Event::RENDER;
}
}  // namespace

EventDispatcher::EventDispatcher() : alive_(std::make_shared<bool>(true)) {}

EventDispatcher::~EventDispatcher() {
    *alive_ = false;
    for (auto& [type, list] : listeners_) {
        if (isBroadcastType(type) && !list.empty()) Runtime::get().unregisterBroadcast(type, this);
    }
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture, int priority) {
    auto entry = std::make_shared<Entry>(Entry{nextListenerId++, std::move(fn), useCapture, priority});
    auto& list = listeners_[type];
    bool wasEmpty = list.empty();
    auto pos =
        std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<Entry>& e) { return e->priority < priority; });
    list.insert(pos, entry);
    if (wasEmpty && isBroadcastType(type)) Runtime::get().registerBroadcast(type, this, lifeToken());
    return entry->id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        auto& list = it->second;
        for (auto e = list.begin(); e != list.end(); ++e) {
            if ((*e)->id == id) {
                (*e)->removed = true;
                list.erase(e);
                if (list.empty() && isBroadcastType(it->first)) Runtime::get().unregisterBroadcast(it->first, this);
                return true;
            }
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    for (auto& e : it->second) e->removed = true;
    bool had = !it->second.empty();
    listeners_.erase(it);
    if (had && isBroadcastType(type)) Runtime::get().unregisterBroadcast(type, this);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<std::string> types;
    for (auto& [type, list] : listeners_) types.push_back(type);
    for (auto& t : types) removeEventListeners(t);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::invoke(Event& event, bool capturePhase) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end() || it->second.empty()) return;
    if (it->second.size() == 1) {  // most objects: one listener, no list to copy
        const std::shared_ptr<Entry> entry = it->second.front();
        if (entry->removed || entry->capture != capturePhase) return;
        event.currentTarget_ = this;
        entry->fn(event);
        return;
    }
    EntryList snapshot = it->second;  // listeners added now wait for the next dispatch
    std::shared_ptr<bool> alive = alive_;
    for (auto& entry : snapshot) {
        if (entry->removed || entry->capture != capturePhase) continue;
        event.currentTarget_ = this;
        entry->fn(event);
        if (!*alive || event.immediatePropagationStopped()) return;
    }
}

bool EventDispatcher::dispatchEvent(Event& incoming) {
    std::unique_ptr<Event> copy;
    Event* ev = &incoming;
    if (incoming.target_ != nullptr) {  // re-dispatch of a used event: send a fresh copy
        copy = incoming.clone();
        copy->resetDispatchState();
        ev = copy.get();
    }
    Event& event = *ev;
    event.target_ = this;

    // Propagation path, target excluded, nearest ancestor first. The path is
    // fixed when the dispatch starts. Ancestors are kept alive by checking
    // their alive flags before each call.
    // An event that does not bubble only needs the path when an ancestor
    // listens for its type (capture listeners); most such events (frames,
    // loads, timers) have none, and skip building it.
    // A frame broadcast is heard only where it is sent (each object that
    // listens gets its own), so it never needs the path.
    bool needPath = event.bubbles();
    if (!needPath && !isBroadcastType(event.type()))
        for (EventDispatcher* p = eventParent(); p && !needPath; p = p->eventParent())
            needPath = p->hasEventListener(event.type());
    std::vector<std::pair<EventDispatcher*, std::shared_ptr<bool>>> path;
    if (needPath)
        for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) path.emplace_back(p, p->alive_);
    std::shared_ptr<bool> selfAlive = alive_;

    event.phase_ = EventPhase::Capturing;
    for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it) {
        if (*it->second) it->first->invoke(event, true);
    }
    if (!event.propagationStopped() && *selfAlive) {
        event.phase_ = EventPhase::AtTarget;
        invoke(event, false);
    }
    if (event.bubbles()) {
        event.phase_ = EventPhase::Bubbling;
        for (auto it = path.begin(); it != path.end() && !event.propagationStopped(); ++it) {
            if (*it->second) it->first->invoke(event, false);
        }
    }
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    bool ok = !event.isDefaultPrevented();
    if (copy) incoming.prevented_ = incoming.prevented_ || copy->prevented_;
    return ok;
}

bool EventDispatcher::dispatchEvent(const std::string& type, bool bubbles) {
    Event e(type, bubbles);
    return dispatchEvent(e);
}

ListenerId ListenerScope::listen(EventDispatcher& target, const std::string& type, Listener fn, bool useCapture,
                                 int priority) {
    ListenerId id = target.addEventListener(type, std::move(fn), useCapture, priority);
    held_.push_back(Held{&target, target.lifeToken(), id});
    return id;
}

void ListenerScope::clear() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& h : held)
        if (h.life.alive()) h.target->removeEventListener(h.id);
}

}  // namespace rt
