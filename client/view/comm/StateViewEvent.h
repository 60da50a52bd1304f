#pragma once
// The event of a state view: the selected clip and its position in the
// view's list. Not bubbling, not cancelable.
#include <memory>
#include <utility>

#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"

class StateViewEvent : public rt::EventOf<StateViewEvent> {
public:
    static constexpr const char* STATEVIEW_SELECTED = "STATEVIEW_SELECTED";

    StateViewEvent(std::string type, int index, std::shared_ptr<rt::MovieClip> clip)
        : EventOf(std::move(type), false, false), data(index, std::move(clip)) {}

    // [position of the selected clip (-1 when it is not in the list), the clip]
    std::pair<int, std::shared_ptr<rt::MovieClip>> data;
};
