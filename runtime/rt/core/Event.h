/*
 * Defines the object handed to listeners: its type and its bubbling and cancelable flags are given
 * at construction, while target, phase and the stop and prevent flags belong to a dispatch. Target
 * and phase have no public setter, and EventDispatcher reaches them as a friend; listeners act on
 * a dispatch through the stop calls and preventDefault(). Payload classes derive through EventOf,
 * which gives each a clone() of its own type. A listener that receives a plain Event gets to the
 * payload with as<T>().
 */
#pragma once
// Events of the runtime: a type text (interned as an EventType when the
// event is made), a target and a phase, with the usual propagation
// controls. Subclasses carry payloads.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/core/EventType.h"

namespace rt {

// Declared only, since events hold mere pointers to it; this keeps the dispatcher's header out of
// this one.
class EventDispatcher;

// None is the phase of an event that has not been dispatched or was reset.
enum class EventPhase : uint8_t { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    // The type is moved into type_ first and interned from there. This relies on type_ being
    // declared before eventType_, because members are initialised in the order of declaration, not
    // of this list.
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), eventType_(EventType::of(type_)), bubbles_(bubbles), cancelable_(cancelable) {}
    // By a type already interned (the frame loop's events): nothing to look up.
    explicit Event(EventType type, bool bubbles = false, bool cancelable = false)
        : type_(type.text()), eventType_(type), bubbles_(bubbles), cancelable_(cancelable) {}
    // Virtual because clone() hands out copies as Event pointers, which must destroy the payload
    // too.
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    EventType eventType() const { return eventType_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    void stopPropagation() { stopped_ = true; }
    // Sets both flags, so a test of propagationStopped() alone notices either kind of stop.
    void stopImmediatePropagation() { stopped_ = stoppedImmediate_ = true; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedImmediate_; }
    void preventDefault() {
        // On an event that is not cancelable the call does nothing, and isDefaultPrevented() stays
        // false.
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }

    // A copy with the dispatch state cleared (used when an event that was
    // already dispatched is dispatched again).
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

    // Gives null when the event is of another class, so the result needs a test before use. The
    // check is on the real class, not on the type text: a plain Event made with the type
    // "progress" is no ProgressEvent.
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* as() const {
        return dynamic_cast<const T*>(this);
    }

    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* EXIT_FRAME = "exitFrame";
    static constexpr const char* RENDER = "render";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* SELECT = "select";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* SCROLL = "scroll";

private:
    friend class EventDispatcher;
    // Puts back the state of an event not yet dispatched. Type, flags given at construction and
    // payload stay, so the same event can go out again.
    void resetDispatchState() {
        target_ = currentTarget_ = nullptr;
        phase_ = EventPhase::None;
        stopped_ = stoppedImmediate_ = prevented_ = false;
    }

    std::string type_;
    EventType eventType_;
    bool bubbles_;
    bool cancelable_;
    // Not owned: the event does not keep its target alive, so a copy stored beyond the dispatch
    // may outlive what this points to.
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
    bool prevented_ = false;
};

// Helper for subclasses: clone() returning the right type.
template <class Derived, class Base = Event>
class EventOf : public Base {
public:
    using Base::Base;
    // Copies through Derived's copy constructor, payload included. With the base version the copy
    // would be a plain Event and as<T>() on it would give null. The cast is valid only if a class
    // names itself as Derived, as the classes below do.
    std::unique_ptr<Event> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class DisplayObject;
class InteractiveObject;

class MouseEvent : public EventOf<MouseEvent> {
public:
    // Mouse events bubble unless told otherwise and are never cancelable, so preventDefault() has
    // no effect on them. Only the stage position is taken here; local position, buttons, modifier
    // keys and wheel steps start at zero or false and are filled in by whoever makes the event.
    MouseEvent(std::string type, bool bubbles = true, double stageX = 0, double stageY = 0)
        : EventOf(std::move(type), bubbles, false), stageX(stageX), stageY(stageY) {}
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0;  // in the target's own space
    bool buttonDown = false;
    bool ctrlKey = false, shiftKey = false, altKey = false;
    int delta = 0;  // wheel steps
    // Not owned, and null unless set by the maker of the event, so listeners must test it.
    InteractiveObject* relatedObject = nullptr;

    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
};

class KeyboardEvent : public EventOf<KeyboardEvent> {
public:
    // Bubbles and is cancelable, the only payload class here whose constructor fixes it so; a
    // listener can therefore call preventDefault() with effect.
    KeyboardEvent(std::string type, uint32_t keyCode = 0, uint32_t charCode = 0)
        : EventOf(std::move(type), true, true), keyCode(keyCode), charCode(charCode) {}
    uint32_t keyCode = 0;
    uint32_t charCode = 0;
    bool ctrlKey = false, shiftKey = false, altKey = false;

    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
};

class FocusEvent : public EventOf<FocusEvent> {
public:
    // Bubbles, so a container can watch the focus of its descendants; `related` may be null.
    explicit FocusEvent(std::string type, InteractiveObject* related = nullptr)
        : EventOf(std::move(type), true, false), relatedObject(related) {}
    InteractiveObject* relatedObject = nullptr;
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
};

class TimerEvent : public EventOf<TimerEvent> {
public:
    using EventOf::EventOf;
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
};

class ProgressEvent : public EventOf<ProgressEvent> {
public:
    // Does not bubble, so listeners belong on the object that dispatches it. A double holds whole
    // byte counts exactly up to 2^53, well past the 4 GB limit of a 32-bit count.
    ProgressEvent(std::string type, double loaded, double total)
        : EventOf(std::move(type)), bytesLoaded(loaded), bytesTotal(total) {}
    double bytesLoaded = 0;
    double bytesTotal = 0;
    static constexpr const char* PROGRESS = "progress";
};

class TextEvent : public EventOf<TextEvent> {
public:
    // Bubbles by default, unlike progress and error events, but is not cancelable.
    TextEvent(std::string type, std::string text, bool bubbles = true)
        : EventOf(std::move(type), bubbles), text(std::move(text)) {}
    std::string text;
    static constexpr const char* LINK = "link";
    static constexpr const char* TEXT_INPUT = "textInput";
};

class ErrorEvent : public EventOf<ErrorEvent> {
public:
    // Does not bubble, so a parent hears of an error only if the object that met it passes it on,
    // as PictureLoader does for its fetcher. errorID stays 0 when no number is given.
    ErrorEvent(std::string type, std::string text, int errorID = 0)
        : EventOf(std::move(type)), text(std::move(text)), errorID(errorID) {}
    std::string text;
    int errorID = 0;
    static constexpr const char* ERROR = "error";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
};
using IOErrorEvent = ErrorEvent;

}  // namespace rt
