/*
 * Applies the room-list packets of a team dungeon to TeamProxy and redraws the team board from it.
 * Each handler reads from the packet in wire order, finds the proxy and changes nothing when there
 * is none. The init packet replaces the whole list and asks for the board to be shown; the others
 * edit single rooms and refresh a board that is already up. InstanceTeamVO::MAX_NUM is shared
 * state: init sets it, and rooms added later take their capacity from it.
 */
#include "GameMvc/Command/InstanceCommand/Net/TeamListCmds.h"

#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Battlefield/CreateTeamMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamProxy.h"
#include "rt/core/Trace.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace {

constexpr uint32_t TEAM_ROOM = 2;
// Falls back to the base height while STAGE_HEIGHT is still 0.
int stageHeight() { return GameConst::STAGE_HEIGHT ? int(GameConst::STAGE_HEIGHT) : GameConst::BASE_STAGE_HEIGHT; }

// A board without its component is passed over. The field goes along on init only, as the other
// packets leave fieldVO alone.
void refreshBoard(TeamProxy& proxy, bool withField) {
    auto board = rt::find<CreateTeamMediator>();
    if (!board || !board->hasComponent()) return;
    board->setModel(proxy.teamData());
    if (withField) board->setData(proxy.fieldVO);
}

}  // namespace

InstanceTeamVOPtr teamlist::readRoom(RecvPacket& p) {
    auto room = std::make_shared<InstanceTeamVO>();
    room->id = uint32_t(p.readInt());
    room->name = p.readStr();
    // The inner cast drops the sign: a short of -1 becomes 65535, not 4294967295.
    room->lv = uint32_t(uint16_t(p.readShort()));
    room->currentPlayerNum = p.readUnsignedByte();
    room->state = p.readUnsignedByte();
    room->maxPlayerNum = InstanceTeamVO::MAX_NUM;
    room->type = TEAM_ROOM;
    return room;
}

void R_InitTeamListCmd::read(RecvPacket& packet) {
    const int32_t fieldId = packet.readInt();
    const uint32_t size = packet.readUnsignedByte();
    const int32_t n = packet.readInt();
    const auto limit = TeamProxy::roomLimit.unsignedValue();
    // Tested before any room is read, so a refused count leaves the list, MAX_NUM and the board as
    // they were.
    if (n < 0 || uint64_t(n) > limit) {
        rt::trace("R_InitTeamListCmd:", n, "rooms is past the setting", TeamProxy::roomLimit.key(),
                  "; the list is not taken");
        return;
    }
    std::vector<InstanceTeamVOPtr> rooms;
    for (int32_t i = 0; i < n; ++i) rooms.push_back(teamlist::readRoom(packet));
    InstanceTeamVO::MAX_NUM = size;
    // readRoom gave these rooms the MAX_NUM of the previous list, so each one is set again to the
    // new size.
    for (const auto& room : rooms) room->maxPlayerNum = size;
    auto proxy = rt::find<TeamProxy>();
    if (!proxy) return;
    // Stored even when null, so the field of an earlier dungeon does not linger.
    proxy->fieldVO = FieldXmlUtild::createFieldById(uint32_t(fieldId));
    if (!proxy->fieldVO)
        rt::trace("R_InitTeamListCmd: field", fieldId, "is not in the field table; the board shows no field");
    proxy->setTeamList(std::move(rooms));
    proxy->teamData();
    refreshBoard(*proxy, true);
    UIConstWrapper show(&GameConst::TEAMLIST_CONST);
    // Centres the board: a stage height of 600 gives 165 >> 1 = 82, the half pixel being dropped.
    show.y = double((stageHeight() - BOARD_HEIGHT) >> 1);
    send(EventConst::SHOW_UI, show);
}

void R_AddTeamListCmd::read(RecvPacket& packet) {
    auto room = teamlist::readRoom(packet);
    auto proxy = rt::find<TeamProxy>();
    if (!proxy) return;
    proxy->addItem(room);
    refreshBoard(*proxy, false);
}

void R_RefreshTeamListCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    auto proxy = rt::find<TeamProxy>();
    auto room = proxy ? proxy->getItemById(id) : nullptr;
    if (!room) return;
    const uint32_t players = packet.readUnsignedByte();
    const uint32_t state = packet.readUnsignedByte();
    room->currentPlayerNum = players;
    room->state = state;
    refreshBoard(*proxy, false);
}

void R_RemoveTeamListCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    auto proxy = rt::find<TeamProxy>();
    if (!proxy) return;
    proxy->removeItem(uint32_t(id));
    refreshBoard(*proxy, false);
}

GAME_COMMAND(R_InitTeamListCmd)
GAME_COMMAND(R_AddTeamListCmd)
GAME_COMMAND(R_RefreshTeamListCmd)
GAME_COMMAND(R_RemoveTeamListCmd)
