#pragma once
// A display event with a settable payload; bubbles unless told otherwise.
// Tab bars report the chosen tab index in `data`.
#include <any>
#include <string>

#include "rt/core/Event.h"

class GameEvent : public rt::EventOf<GameEvent> {
public:
    explicit GameEvent(std::string type, bool bubbles = true, bool cancelable = false)
        : EventOf(std::move(type), bubbles, cancelable) {}

    std::any data;  // absent until set

    // Types raised with this class.
    static constexpr const char* SELECT_ITEM = "selectItem";
    static constexpr const char* ADD_BTN_CLICK = "addBtnClick";
};
