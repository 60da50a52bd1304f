/*
 * Takes a general from the recruit lists into the roster: the general is found in HometownProxy,
 * compared by id with a copy of the roster, marked, inserted into that copy, and the copy is
 * handed back to GeneralInfosProxy. Both checks come before the first write, so a rejected reply
 * leaves the general's own fields untouched too.
 */
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/R_GeneralListAddCmd.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralRecruit.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"

void R_GeneralListAddCmd::read(RecvPacket& p) {
    const int32_t index = p.readInt();
    const int32_t id = p.readInt();
    auto hometown = rt::find<HometownProxy>();
    auto generals = rt::find<GeneralInfosProxy>();
    auto general = hometown ? hometown->getGeneralById(id) : nullptr;
    if (!general || !generals) {
        rt::trace("R_GeneralListAddCmd: general", id, "is in no rank's recruit list; the roster is unchanged");
        return;
    }
    // A roster not set yet counts as an empty one, so the first general can still be added.
    GeneralInfosProxy::GeneralList roster = generals->teamGeneralArr().value_or(GeneralInfosProxy::GeneralList{});
    if (std::any_of(roster.begin(), roster.end(), [&](const GeneralVOPtr& g) { return g && coreOf(*g).id == id; })) {
        rt::trace("R_GeneralListAddCmd: general", id, "is already in the roster");
        return;
    }
    recruitOf(*general).hasRecruit = true;
    placeOf(*general).teamIndex = index;
    // Clamps the position to the roster's bounds: with three generals, index 5 gives 3, the end,
    // and -1 gives 0. teamIndex keeps the value as received.
    const size_t at = std::min(size_t(std::max(index, 0)), roster.size());
    roster.insert(roster.begin() + std::ptrdiff_t(at), general);
    generals->setTeamGeneralArr(std::move(roster));
    if (auto board = rt::find<GeneralHometownMediator>(); board && board->hasComponent()) board->updataTeamList();
}

GAME_COMMAND(R_GeneralListAddCmd)
