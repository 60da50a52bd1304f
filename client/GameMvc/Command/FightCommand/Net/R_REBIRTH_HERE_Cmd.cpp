/*
 * Carries out a revive the server has granted: the active scene brings the commander back in its
 * own way, then the defeat board is told to finish.
 */
#include "GameMvc/Command/FightCommand/Net/R_REBIRTH_HERE_Cmd.h"

#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/FightEnd.h"
#include "GameMvc/Mediator/fight/FightFailBoardMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FightEndScene.h"

void R_REBIRTH_HERE_Cmd::read(RecvPacket& packet) {
    if (!packet.readBoolean()) return;
    auto scene = scenes::active();
    if (scene && scene->is(CurrentScene::Kind::Field)) {
        auto* calls = FightEnd::endCalls(*scene, "the revive");
        // Returning here also skips the board call at the end, so a reply for a living commander
        // touches nothing.
        if (!calls || calls->myRoleState() != FightEndScene::DEAD) return;
        send(EventConst::ALLOW_KEY_MOVE_ROLE, true);
        if (auto gate = FightEnd::currentField();
            gate && gate->area > 0 && (gate->diffcult == 1 || gate->diffcult == 5))
            calls->setRightBackState(TOP_RIGHT_BACK_AND_REPORT);
        // The field only resets the state, so the commander stays where it fell; the room branch
        // uses rebirthHero instead.
        calls->setMyRoleState(0);
    } else if (scene && scene->is(CurrentScene::Kind::Room)) {
        auto* calls = FightEnd::endCalls(*scene, "the revive");
        if (!calls || calls->myRoleState() != FightEndScene::DEAD) return;
        calls->rebirthHero();
    }
    // In a scene that is neither field nor room this runs without the dead check.
    if (auto board = rt::find<FightFailBoardMediator>()) board->immediatelySucess();
}

GAME_COMMAND(R_REBIRTH_HERE_Cmd)
