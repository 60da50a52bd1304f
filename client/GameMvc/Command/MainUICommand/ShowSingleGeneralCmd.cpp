/*
 * Points the proxy at the given general first, then fills the board; the proxy keeps the new
 * selection even when no board is registered.
 */
#include "GameMvc/Command/MainUICommand/ShowSingleGeneralCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"

void ShowSingleGeneralCmd::run(const GeneralVOPtr& general) {
    if (!general) return;
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) return;
    generals->ctype = 1;
    generals->setCurrentGeneral(general);
    if (auto board = rt::find<GeneralListInfoMediator>()) {
        // Without a roster the board gets an empty list, and the general is still shown.
        board->initItems(generals->generalArr().value_or(GeneralInfosProxy::GeneralList{}), coreOf(*general).id);
        board->showItem(general);
    }
}

GAME_COMMAND(ShowSingleGeneralCmd)
