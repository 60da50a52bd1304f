#pragma once
// The lookup of a screen that is only worth reaching while it shows (a
// reply that redraws a board): rt::find's lookup, and the view it holds.
#include <memory>
#include <type_traits>

#include "rt/mvc/Facade.h"

namespace rt {

// The mediator T (found as find<T>() finds it) only while it shows, that
// is while it holds its view component: a screen that has not been given
// its view yet is nothing to update, and null here.
//
//   if (auto board = rt::findShown<JunkMediator>()) board->redraw();
template <Registered T>
requires std::is_base_of_v<Mediator, T> std::shared_ptr<T> findShown() {
    auto mediator = find<T>();
    return mediator && mediator->viewComponent() ? mediator : nullptr;
}

}  // namespace rt
