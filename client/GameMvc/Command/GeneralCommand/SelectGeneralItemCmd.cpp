/*
 * Turns a chosen list cell into the general shown on one of two boards. Kind 0 goes through the
 * player's own generals and changes the current one, while other kinds only read the card's
 * generals and display the result.
 */
#include "GameMvc/Command/GeneralCommand/SelectGeneralItemCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Mediator/General/PlayGeneralListInfoMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/General/PlayGeneralInfoProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"

void SelectGeneralItemCmd::run(const GeneralSelection& selection) {
    if (selection.boardKind == 0) {
        auto generals = rt::find<GeneralInfosProxy>();
        if (!generals) return;
        const GeneralVOPtr current = generals->currentGeneral();
        if (current && coreOf(*current).id == selection.generalId) return;
        GeneralVOPtr general = generals->getGeneralById(selection.generalId);
        if (!general) return;
        // The current general and ctype are set before the board is looked up, so the selection
        // holds even when the board has no view to show it.
        generals->setCurrentGeneral(general);
        generals->ctype = 1;
        auto board = rt::find<GeneralListInfoMediator>();
        if (board && board->viewContainer()) board->showItem(general);
        return;
    }
    auto card = rt::find<PlayGeneralInfoProxy>();
    GeneralVOPtr general = card ? card->getGeneralById(selection.generalId) : nullptr;
    auto board = rt::find<PlayGeneralListInfoMediator>();
    if (general && board && board->viewContainer()) board->showItem(general);
}

GAME_COMMAND(SelectGeneralItemCmd)
