/*
 * Turns the gathering's reply bodies into changes of ArmyJunkProxy, the team roster, the room
 * scene and the result board, and passes the one request body through unchanged. Each reply copies
 * its values out of the packet before it looks up its targets with rt::find, and a target that is
 * not registered is skipped. State is stored before the redraw or event that follows it.
 */
#include "GameMvc/Command/FbSceneCommand/net/armyJunk/CorpsGatherCmds.h"

#include <array>
#include <string>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/RoomDoorBody.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FbSceneCommand/net/result/ModeResultCmds.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Mediator/newScene/fb/ArmyJunkInfoMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"

void S_CorpsgatherGatherCmd::run(const CorpsGatherRequest& body) { request(body); }

void R_CorpsgatherStartEndCmd::read(RecvPacket& packet) {
    const bool open = packet.readBoolean();
    // The event below goes out even when the proxy is not registered, so the button still learns
    // the state.
    if (auto junk = rt::find<ArmyJunkProxy>()) junk->isOpen = open;
    send(EventConst::UPDATA_ARMY_JUNK_BTN_STATE, open);
}

void R_CorpsGatherGatherCmd::read(RecvPacket& packet) {
    // A refusal carries no seconds, so the reader must stop here instead of reading an int that is
    // not in the body.
    if (!packet.readBoolean()) return;
    const int32_t seconds = packet.readInt();
    auto scene = rt::find<FbSceneMediator>();
    if (scene && scene->inScene()) scene->severProgress(seconds);
}

void R_CorpsgatherInfoLeftCmd::read(RecvPacket& packet) {
    std::array<int32_t, 4> counts{};
    // The array fixes the wire order: the first int ends up in junkNum, the last in streakNum.
    for (auto& c : counts) c = packet.readInt();
    if (auto junk = rt::find<ArmyJunkProxy>()) {
        junk->junkNum = counts[0];
        junk->armyNum = counts[1];
        junk->allNum = counts[2];
        junk->streakNum = counts[3];
    }
    if (auto panel = rt::find<ArmyJunkInfoMediator>()) panel->updateDisplay();
}

void R_CorpsGatherResourceCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readInt();
    if (auto roster = rt::find<TeamMemberProxy>()) {
        // With 30 seconds left isUpdate is false; at 0 or below it is true.
        roster->isUpdate = seconds <= 0;
        roster->setUpdateTime(seconds);
    }
    auto scene = rt::find<FbSceneMediator>();
    if (!scene) return;
    if (scene->inScene()) {
        scene->resourceUpdata();
        scene->setTargetText();
    }
    // Stands outside the inScene check, so the one-second refresh restarts even while the room is
    // not showing.
    scene->startLastTime();
}

void R_CorpsgatherEndBoardCmd::read(RecvPacket& packet) {
    // Locals keep the reads in wire order and finish them before the board is touched.
    auto names = readResultNames(packet);
    const int32_t selfAward = packet.readInt();
    const int32_t armyAward = packet.readInt();
    const int32_t expAward = packet.readInt();
    const int32_t honorAward = packet.readInt();
    if (auto board = rt::find<ArmyJunkResultBoardMediator>()) {
        board->nameList = std::move(names);
        board->selfAward = selfAward;
        board->armyAward = armyAward;
        board->expAward = expAward;
        board->honorAward = honorAward;
    }
    send(EventConst::SHOW_UI, &GameConst::ARMY_JUNK_RESULT_BOARD_CONST);
}

GAME_COMMAND(S_CorpsgatherGatherCmd)
GAME_COMMAND(R_CorpsgatherStartEndCmd)
GAME_COMMAND(R_CorpsGatherGatherCmd)
GAME_COMMAND(R_CorpsgatherInfoLeftCmd)
GAME_COMMAND(R_CorpsGatherResourceCmd)
GAME_COMMAND(R_CorpsgatherEndBoardCmd)
