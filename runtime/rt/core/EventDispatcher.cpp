#include "rt/core/EventDispatcher.h"

#include <algorithm>

#include "rt/core/Runtime.h"

namespace rt {

namespace {
ListenerId nextListenerId = 1;
}  // namespace

EventDispatcher::EventDispatcher() : alive_(std::make_shared<bool>(true)) {}

EventDispatcher::~EventDispatcher() {
    *alive_ = false;
    for (const Slot& slot : listeners_)
        if (slot.type.isFrame()) Runtime::get().removeFrameListener(slot.type, slot.frameSlot);
}

const EventDispatcher::Slot* EventDispatcher::slotOf(EventType type) const {
    for (const Slot& slot : listeners_)
        if (slot.type == type) return &slot;
    return nullptr;
}

EventDispatcher::Slot* EventDispatcher::slotOf(EventType type) {
    for (Slot& slot : listeners_)
        if (slot.type == type) return &slot;
    return nullptr;
}

// A type's last listener went: the slot goes, and a frame type's place in
// the frame loop's list with it.
void EventDispatcher::dropSlot(size_t index) {
    const Slot& slot = listeners_[index];
    if (slot.type.isFrame()) Runtime::get().removeFrameListener(slot.type, slot.frameSlot);
    listeners_.erase(listeners_.begin() + std::ptrdiff_t(index));
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture, int priority) {
    return addEventListener(EventType::of(type), std::move(fn), useCapture, priority);
}

ListenerId EventDispatcher::addEventListener(EventType type, Listener fn, bool useCapture, int priority) {
    auto entry = std::make_shared<Entry>(Entry{nextListenerId++, std::move(fn), useCapture, priority});
    Slot* slot = slotOf(type);
    if (!slot) {
        slot = &listeners_.emplace_back(Slot{type, {}, 0});
        if (type.isFrame()) slot->frameSlot = Runtime::get().addFrameListener(type, this);
    }
    auto& list = slot->entries;
    auto pos =
        std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<Entry>& e) { return e->priority < priority; });
    list.insert(pos, entry);
    const ListenerId id = entry->id;
    listenerAdded(type);
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (size_t i = 0; i < listeners_.size(); ++i) {
        auto& list = listeners_[i].entries;
        for (auto e = list.begin(); e != list.end(); ++e) {
            if ((*e)->id == id) {
                (*e)->removed = true;
                list.erase(e);
                if (list.empty()) dropSlot(i);
                return true;
            }
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (auto known = EventType::find(type)) removeEventListeners(*known);
}

void EventDispatcher::removeEventListeners(EventType type) {
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i].type != type) continue;
        for (auto& e : listeners_[i].entries) e->removed = true;
        dropSlot(i);
        return;
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!listeners_.empty()) removeEventListeners(listeners_.back().type);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto known = EventType::find(type);
    return known && hasEventListener(*known);
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    auto known = EventType::find(type);
    return known && willTrigger(*known);
}

bool EventDispatcher::willTrigger(EventType type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::invoke(Event& event, bool capturePhase) {
    const Slot* slot = slotOf(event.eventType());
    if (!slot) return;
    if (slot->entries.size() == 1) {  // most objects: one listener, no list to copy
        const std::shared_ptr<Entry> entry = slot->entries.front();
        if (entry->removed || entry->capture != capturePhase) return;
        event.currentTarget_ = this;
        entry->fn(event);
        return;
    }
    EntryList snapshot = slot->entries;  // listeners added now wait for the next dispatch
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
    if (!needPath && !event.eventType().isFrame())
        for (EventDispatcher* p = eventParent(); p && !needPath; p = p->eventParent())
            needPath = p->hasEventListener(event.eventType());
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
