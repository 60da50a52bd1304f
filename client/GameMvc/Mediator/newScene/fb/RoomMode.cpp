/*
 * Keeps a table from class name to factory, which the registrations fill and make reads. Both
 * readers call ClassFactories::get() first, or the table could still be empty.
 */
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

#include <map>

#include "GameMvc/ClassFactoryTable.h"
#include "rt/core/Trace.h"

namespace {

// A local static is built on first use, so add can run at any time; std::less<> lets find take a
// string_view.
std::map<std::string, roommodes::Make, std::less<>>& modes() {
    static std::map<std::string, roommodes::Make, std::less<>> table;
    return table;
}

}  // namespace

// A second registration under the same name replaces the first.
void roommodes::add(const char* className, Make make) { modes()[className] = std::move(make); }

std::unique_ptr<RoomMode> roommodes::make(std::string_view className) {
    if (className.empty()) return std::make_unique<RoomMode>();
    ClassFactories::get();  // runs every registration once
    const auto it = modes().find(className);
    if (it != modes().end()) return it->second();
    rt::trace("RoomMode: no room mode", std::string(className), "is registered; the room keeps the common rules");
    return std::make_unique<RoomMode>();
}

std::vector<std::string> roommodes::classNames() {
    ClassFactories::get();
    std::vector<std::string> names;
    for (const auto& [name, make] : modes()) names.push_back(name);
    return names;
}
