/*
 * Gives a newly built general board its first content from GeneralInfosProxy. The rows are filled
 * before a general is shown, and with no fighting general the list is empty and nothing is shown.
 */
#include "GameMvc/Command/GeneralCommand/GeneralListInitCmd.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"

void GeneralListInitCmd::run() {
    auto board = rt::find<GeneralListInfoMediator>();
    auto generals = rt::find<GeneralInfosProxy>();
    if (!board || !generals || board->currentGvo) return;
    const auto fighting = generals->generalArr().value_or(GeneralInfosProxy::GeneralList{});
    const GeneralVOPtr current = generals->currentGeneral();
    board->initItems(fighting, current ? coreOf(*current).id : 0);
    // Membership is tested by pointer, not by id: an equal id in another object does not count.
    const bool listed = current && std::find(fighting.begin(), fighting.end(), current) != fighting.end();
    if (listed) board->showItem(current);
    else if (!fighting.empty()) board->showItem(fighting.front());
}

GAME_COMMAND(GeneralListInitCmd)
