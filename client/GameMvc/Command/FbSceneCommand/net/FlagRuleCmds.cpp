/*
 * Applies the server's flag and resource replies to the room records and the roster, then has the
 * room scene and the mini-map redraw. Data is stored before any redraw call. The scene is reached
 * through shownRoom, which gives null outside a room, so totals and flag states are still recorded
 * while nothing is on show.
 */
#include "GameMvc/Command/FbSceneCommand/net/FlagRuleCmds.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "view/newScene/FlagComponent.h"

namespace {

std::shared_ptr<FbSceneMediator> shownRoom() {
    auto scene = rt::find<FbSceneMediator>();
    return scene && scene->inScene() ? scene : nullptr;
}

// Side 1 goes to resource1 and any other number to resource2; without a roster the total is
// dropped.
void writeTotal(int32_t side, int32_t total) {
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    if (side == 1) roster->resource1 = total;
    else roster->resource2 = total;
}

}  // namespace

void R_UpdataFlagStateCmd::read(RecvPacket& p) {
    const int32_t roomId = p.readInt();
    const int32_t state = uint8_t(p.readByte());
    auto rooms = rt::find<FbSceneProxy>();
    RoomVOPtr room = rooms ? rooms->getRoomByRoomId(roomId) : nullptr;
    if (!room) return;
    int32_t occupantId = 0;
    std::string occupant;
    // The occupant fields are in the body only for state 3. They go into locals first, so that a
    // short body leaves the room record as it was.
    if (state == 3) {
        occupantId = p.readInt();
        occupant = p.readUTF();
    }
    auto roster = rt::find<TeamMemberProxy>();
    // Side 0 stands for no roster; it matches neither state 1 nor state 2, so such a flag is then
    // marked 2.
    const int32_t own = roster ? roster->selfTeam : 0;
    room->flagState = state;
    // With own side 2, state 2 gives mark 1 and state 1 gives mark 2.
    if (state == 1 || state == 2) room->flagowner = state == own ? 1 : 2;
    if (state == 3) {
        room->flagOccupantID = occupantId;
        room->flagOccupant = occupant;
        room->flagowner = occupantId == own ? 1 : 2;
    }
    if (auto scene = shownRoom()) {
        scene->updataFlag(room);
        scene->updataResouceFlagNum();
        // The hold effect belongs to the scene's own room; a change in another room only refreshes
        // the flag displays.
        const bool current = scene->roomVo && scene->roomVo->id == roomId;
        if (current && state == own) scene->flagHoldEffect();
        if (current && state == 3) scene->flagHoldEffect();
        scene->setTargetText();
    }
    // Outside the scene test on purpose of reach: the mini-map needs only its own view, and it
    // takes the raw state, not the owner mark.
    if (auto mini = rt::find<NavigationMapMediator>(); mini && mini->viewComponent()) mini->changeSource(roomId, state);
}

void R_FlagHoldCmd::read(RecvPacket& p) {
    const int32_t seconds = uint8_t(p.readByte());
    auto scene = shownRoom();
    if (!scene) return;
    // The byte is seconds and the field milliseconds, so 8 becomes 8000. It is set before
    // beginOpenFlag starts the hold.
    FbBaseSceneMediator::OPEN_FLAG_TIME = seconds * 1000;
    if (scene->inFight()) {
        scene->sendFlagHold(false);
        return;
    }
    scene->beginOpenFlag();
}

void R_ResourceRefreshCmd::read(RecvPacket& p) {
    // The total comes before the side here, the reverse of the records in R_ResourceUpdataCmd, so
    // readResouce does not fit this body.
    const int32_t total = p.readInt();
    const int32_t side = uint8_t(p.readByte());
    writeTotal(side, total);
    if (auto scene = shownRoom()) scene->resourceUpdata();
}

void R_ResourceUpdataCmd::readResouce(RecvPacket& p) {
    // Read in its own statement, because C++ leaves the order of call arguments open and two reads
    // inside one call could swap the fields.
    const int32_t side = uint8_t(p.readByte());
    writeTotal(side, p.readInt());
}

void R_ResourceUpdataCmd::read(RecvPacket& p) {
    // Both records first, so that a short body changes neither total.
    const int32_t side1 = uint8_t(p.readByte());
    const int32_t total1 = p.readInt();
    const int32_t side2 = uint8_t(p.readByte());
    const int32_t total2 = p.readInt();
    writeTotal(side1, total1);
    writeTotal(side2, total2);
    if (auto scene = shownRoom()) scene->setTargetText();
}

GAME_COMMAND(S_FlagHoldCmd)
GAME_COMMAND(S_CorpsGatherRequestHoldFlagCmd)
GAME_COMMAND(S_BattleFieldHelpCmd)
GAME_COMMAND(R_UpdataFlagStateCmd)
GAME_COMMAND(R_FlagHoldCmd)
GAME_COMMAND(R_ResourceRefreshCmd)
GAME_COMMAND(R_ResourceUpdataCmd)
