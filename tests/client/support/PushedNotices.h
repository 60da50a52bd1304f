#pragma once
// What the server's own pushes add to what a road records: a real server
// sends world-buff changes whenever it likes (the test server's push set
// too), and a change it announces floats the buff's description.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameMvc/Mediator/worldbuff/WorldBuffMediator.h"
#include "VO/WorldBuffVO.h"
#include "rt/mvc/Facade.h"
#include "view/worldbuff/WorldBuffComponent.h"

namespace boottest {

// The messages less the descriptions of the world buffs the main screen
// shows.
inline std::vector<std::string> besideWorldBuffs(std::vector<std::string> messages) {
    auto strip = rt::find<WorldBuffMediator>();
    if (!strip) return messages;
    std::set<std::string> descriptions;
    for (const auto& icon : strip->buffList())
        if (icon && icon->data()) descriptions.insert(icon->data()->desc);
    std::erase_if(messages, [&](const std::string& m) { return descriptions.count(m) > 0; });
    return messages;
}

}  // namespace boottest
