/*
 * Carries the offline offer from the packet to OfflineExptMediator and opens or closes its board.
 * The values are stored in the mediator itself, so there is no proxy between the packet and the
 * board.
 */
#include "GameMvc/Command/gift/net/OfflineExpReplies.h"

#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/gift/OfflineExptMediator.h"
#include "rt/core/Trace.h"

void R_OfflineExpCmd::read(RecvPacket& packet) {
    const auto time = uint32_t(packet.readInt());
    const auto exp = uint32_t(packet.readInt());
    const int32_t count = packet.readInt();
    std::vector<OfflineExptMediator::Option> options;
    for (int32_t i = 0; i < count; ++i) {
        OfflineExptMediator::Option option;
        option.num = packet.readInt();
        option.cost = packet.readInt();
        // An option past the last cell is still read, so that the packet position moves on. With
        // five options, the fourth and fifth are dropped here.
        if (options.size() < size_t(OfflineExptMediator::CELLS)) options.push_back(option);
    }
    auto board = rt::find<OfflineExptMediator>();
    if (!board) {
        rt::trace("R_OfflineExpCmd: no OfflineExptMediator registered; the offer is not shown");
        return;
    }
    board->time = time;
    board->exp = exp;
    board->dataArr = std::move(options);
    // Sent last, so the board opens on the new offer.
    send(EventConst::SHOW_UI, &GameConst::OFFLINE_EXP_CONST);
}

void R_GetOfflineExpCmd::read(RecvPacket&) { send(EventConst::HIDE_UI, std::string(OfflineExptMediator::NAME)); }

GAME_COMMAND(R_OfflineExpCmd)
GAME_COMMAND(R_GetOfflineExpCmd)
