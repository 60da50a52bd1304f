#pragma once
// A display event carrying a read-only payload given at creation; does not
// bubble unless told to.
#include <any>
#include <string>

#include "rt/core/Event.h"

class DataEvent : public rt::EventOf<DataEvent> {
public:
    DataEvent(std::string type, std::any data, bool bubbles = false, bool cancelable = false)
        : EventOf(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

    const std::any& data() const { return data_; }
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data_);
    }

private:
    std::any data_;
};
