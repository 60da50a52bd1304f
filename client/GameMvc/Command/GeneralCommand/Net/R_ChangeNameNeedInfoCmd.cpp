/*
 * Reads two pairs of kind and price into locals, one statement each, because C++ does not fix the
 * order in which call arguments are evaluated.
 */
#include "GameMvc/Command/GeneralCommand/Net/R_ChangeNameNeedInfoCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/General/HeroRenameBoardMediator.h"

void R_ChangeNameNeedInfoCmd::read(RecvPacket& p) {
    const int32_t kind = p.readInt();
    const int32_t price = p.readInt();
    const int32_t kind2 = p.readInt();
    const int32_t price2 = p.readInt();
    auto board = rt::find<HeroRenameBoardMediator>();
    if (board && board->viewContainer()) board->setNeed(kind, price, kind2, price2);
}

GAME_COMMAND(R_ChangeNameNeedInfoCmd)
