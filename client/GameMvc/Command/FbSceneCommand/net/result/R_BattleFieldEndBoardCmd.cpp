/*
 * Turns the end-of-battle reply into the state of the end board and opens it. The reply is parsed
 * into local values first, so a read that throws leaves roster and board as they were. Then the
 * roster is marked as finished, the registered board takes the values, and the UI notification
 * goes out last so that the board is already filled when it opens.
 */
#include "GameMvc/Command/FbSceneCommand/net/result/R_BattleFieldEndBoardCmd.h"

#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "VO/fight/FightResultRankVo.h"
#include "rt/core/Trace.h"

void R_BattleFieldEndBoardCmd::read(RecvPacket& p) {
    const bool win = p.readBoolean();
    const int32_t award = p.readInt();
    const int32_t n = p.readInt();
    const auto limit = rowLimit.unsignedValue();
    // The negative test comes first because the cast would turn -1 into a huge count. With the
    // default setting of 200, 200 rows are read and 201 end the command before the roster is
    // touched.
    if (n < 0 || uint64_t(n) > limit) {
        rt::trace("R_BattleFieldEndBoardCmd:", n, "result rows is past the setting", rowLimit.key(),
                  "; the result is not shown");
        return;
    }
    std::vector<FightResultRankVoPtr> rows;
    for (int32_t i = 0; i < n; ++i) {
        auto row = std::make_shared<FightResultRankVo>();
        row->rank = p.readUnsignedByte();
        const int32_t templateId = p.readInt();
        const std::string name = p.readStr();
        row->kill = p.readInt();
        row->die = p.readInt();
        row->point = p.readInt();
        row->player = FightResultRankVo::playerOf(uint32_t(templateId), name);
        rows.push_back(std::move(row));
    }
    // This happens even when no board is registered below: the battle counts as over whether or
    // not its result can be shown.
    if (auto roster = rt::find<TeamMemberProxy>()) {
        roster->gameStart = false;
        roster->isEnd = true;
    }
    auto board = rt::find<PvpFbEndBoardMediator>();
    if (!board) {
        rt::trace("R_BattleFieldEndBoardCmd: no PvpFbEndBoardMediator registered; the result is not shown");
        return;
    }
    board->win = win;
    board->award = award;
    board->rankDatas = std::move(rows);
    send(EventConst::SHOW_UI, &GameConst::PVP_FB_END_BOARD_CONST);
}

GAME_COMMAND(R_BattleFieldEndBoardCmd)
