#pragma once
// An event type as a small number. Each type text is interned once, the
// first time an event or a listener names it, and equal texts get the same
// number, so a dispatcher finds its listeners by comparing numbers instead
// of hashing the text at every dispatch. The frame events (enterFrame,
// exitFrame, render) have the fixed numbers 0, 1 and 2.
//
// The table only grows: a program names a bounded set of types, and a text
// keeps its number for the rest of the run.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

class EventType {
public:
    // The number of the text, interning it when it is new.
    static EventType of(const std::string& text);
    // The number of a text already interned; nothing for a text no event or
    // listener has named yet (no listener can wait for it).
    static std::optional<EventType> find(const std::string& text);

    static const EventType ENTER_FRAME;
    static const EventType EXIT_FRAME;
    static const EventType RENDER;
    static constexpr uint32_t FRAME_TYPES = 3;

    const std::string& text() const;
    constexpr uint32_t index() const { return index_; }
    // enterFrame, exitFrame or render: sent by the frame loop to each object
    // that listens, never along a propagation path.
    constexpr bool isFrame() const { return index_ < FRAME_TYPES; }
    constexpr bool operator==(const EventType&) const = default;

private:
    constexpr explicit EventType(uint32_t index) : index_(index) {}
    uint32_t index_;
};

inline constexpr EventType EventType::ENTER_FRAME{0};
inline constexpr EventType EventType::EXIT_FRAME{1};
inline constexpr EventType EventType::RENDER{2};

}  // namespace rt
