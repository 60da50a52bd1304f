/*
 * Settles whether a fight request for a ladder rank goes out at once, after a price confirmation,
 * or not at all. The refusals come first and the payment last, and each step returns, so one call
 * ends in one outcome. The reward and replay commands have no checks of their own here.
 */
#include "GameMvc/Command/challenge/net/ArenaRequests.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "GameMvc/Mediator/paidAction/PaidActionGate.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

namespace {

// Needs nothing but the rank, so the confirmation callback below can send without holding a
// pointer to the command object.
void sendFight(int32_t rank) { sendRequest<PacketConst::ARENA_FIGHT>(rank, "S_ArenaFightCmd"); }

}  // namespace

void S_ArenaFightCmd::run(const int32_t& rank) {
    if (auto sweep = rt::find<MopupBoardMediator>(); sweep && sweep->isRun()) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_SWEEPING));
        return;
    }
    auto proxy = rt::find<ChallengeProxy>();
    if (!proxy) return;
    if (proxy->isInCd) {
        auto board = rt::find<ChallengeBoardMediator>();
        if (board) board->flickerCdText();
        // askClearCd stands first in the condition, so it is called even when there is no board;
        // only the flag needs one.
        if (proxy->askClearCd() == ChallengeProxy::ClearAsked::Confirm && board) board->isShowClearAlert = true;
        return;
    }
    // With no challenges left, a price of -1 sends at once, while a price of 0 or 20 goes on to
    // the payment gate.
    if (proxy->challengeCount > 0 || proxy->challengeGold < 0) {
        request(rank);
        return;
    }
    const int32_t price = proxy->challengeGold;
    const std::string priceText = std::to_string(price);
    PaidActionGate::payAndConfirm(price, StringTool::replace(ClientText::get(TEXT_GOLD_SHORT), "{x}", priceText),
                                  StringTool::replace(ClientText::get(TEXT_ASK_PRICE), "{x}", priceText),
                                  PRICE_KEY_INDEX, [rank] { sendFight(rank); });
}

GAME_COMMAND(S_ArenaFightCmd)
GAME_COMMAND(S_ArenaRewardCwDrawCmd)
GAME_COMMAND(S_ArenaBattleReportWatchCmd)
