/*
 * Stores one cool-down entry through the reader and writer of R_CDInitCmd, then picks the page to
 * refresh by the entry's type. The write comes first, so a page that refreshes afterwards finds
 * the new value.
 */
#include "GameMvc/Command/TimerCommand/R_CDUpdataCmd.h"

#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/TimerCommand/R_CDInitCmd.h"
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/department/GrenadeMineMediator.h"

void R_CDUpdataCmd::read(RecvPacket& packet) {
    const R_CDInitCmd::Entry entry = R_CDInitCmd::readEntry(packet);
    R_CDInitCmd::write(entry);
    if (entry.type == R_CDInitCmd::CHALLENGE) {
        if (auto board = rt::find<ChallengeBoardMediator>()) {
            if (board->isStage()) {
                // Reset before the refresh, which then rebuilds the clear-price tooltip instead of
                // keeping the old one.
                board->nowClearTime = -1;
                board->updataChallengeCd();
            } else {
                board->dataUpdata = true;
            }
        }
        send(EventConst::ACTIVITY_COUNT_CHANGE);
    } else if (entry.type == R_CDInitCmd::GRENADE_MINE) {
        // A registered mediator may still lack its page, hence the second check.
        auto mine = rt::find<GrenadeMineMediator>();
        if (mine && mine->hasComponent()) mine->checkTimer();
    }
}

GAME_COMMAND(R_CDUpdataCmd)
