/*
 * Passes a seat request to FormationProxy unless the guide's drag step is waiting for another
 * seat. Seat 3, for example, then restarts the step and returns before the proxy is looked up, so
 * nothing is asked for.
 */
#include "GameMvc/Command/DepartmentCommand/FormationCommand/Net/S_FormationInCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/StudyCalls.h"
#include "GameMvc/Proxy/department/FormationProxy.h"
#include "rt/core/Trace.h"

void S_FormationInCmd::run(const FormationInRequest& body) {
    if (StudyCalls::formationDragWaiting() && body.seat != GUIDED_SEAT) {
        StudyCalls::startStep1();
        StudyCalls::setFormatArrow2(false);
        return;
    }
    auto formation = rt::find<FormationProxy>();
    if (!formation) {
        rt::trace("S_FormationInCmd: no FormationProxy; seat", body.seat, "is not asked for");
        return;
    }
    formation->inFormation(body.seat, body.generalId);
}

GAME_COMMAND(S_FormationInCmd)
