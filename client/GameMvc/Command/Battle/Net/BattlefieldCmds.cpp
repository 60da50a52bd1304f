/*
 * Keeps the battlefield room list in BattleProxy in step with the server and drives the hall's
 * battlefield button. A full list replaces the rooms; the add, remove and refresh replies then
 * edit that list by single room. After a full list, an addition or a refresh, setbattleRooms runs
 * again with the current show type. The button's open flag takes a separate path: one reply stores
 * it and sends an event, and the button command reads it from the proxy.
 */
#include "GameMvc/Command/Battle/Net/BattlefieldCmds.h"

#include <vector>

#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/InstanceCommand/Net/TeamListCmds.h"
#include "GameMvc/Mediator/Battlefield/BattlefieldmMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/BattleProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/core/Trace.h"
#include "view/main/ActivityItem.h"

namespace {

InstanceTeamVOPtr readBattleRoom(RecvPacket& p) {
    auto room = teamlist::readRoom(p);
    // Overrides whatever type readRoom left, so battlefield rooms all carry type 0.
    room->type = 0;
    return room;
}

}  // namespace

void S_BattlefieldListGetAllCmd::run() {
    auto board = rt::find<BattlefieldmMediator>();
    // A board already marked as shown sends no second request; with no board at all the request
    // still goes out.
    if (board && board->isShow) return;
    if (board) board->isShow = true;
    request();
}

void R_BattlefieldListGetAllCmd::read(RecvPacket& p) {
    const uint32_t size = p.readUnsignedByte();
    const int32_t stage = p.readInt();
    const int32_t n = p.readInt();
    const auto limit = BattleProxy::roomLimit.unsignedValue();
    // Checked before any room is read, so a bad count leaves the stored list as it was. The sign
    // test comes before the cast, which would turn -1 into a huge number.
    if (n < 0 || uint64_t(n) > limit) {
        rt::trace("R_BattlefieldListGetAllCmd:", n, "rooms is past the setting", BattleProxy::roomLimit.key(),
                  "; the list is not taken");
        return;
    }
    std::vector<InstanceTeamVOPtr> rooms;
    for (int32_t i = 0; i < n; ++i) rooms.push_back(readBattleRoom(p));
    auto proxy = rt::find<BattleProxy>();
    if (!proxy) return;
    // The size holds for the whole list: a byte of 10 sets both the shared maximum and each room's
    // own limit to 10.
    InstanceTeamVO::MAX_NUM = size;
    for (const auto& room : rooms) room->maxPlayerNum = size;
    proxy->setCurrentBattleId(stage);
    proxy->setBattleRoomDatas(std::move(rooms));
    // Must follow the new room data, and come before the item count is read for the last event.
    proxy->setbattleRooms(proxy->battleRoomsShowType);
    // BATTLE_INIT goes out for the first accepted list and not again while isInit stays set.
    if (!proxy->isInit) {
        proxy->isInit = true;
        send(EventConst::BATTLE_INIT);
    }
    // With 12 items the body is {1, 12}.
    send(EventConst::BATTLE_LIST_CHANGE_POINT, std::vector<int32_t>{1, int32_t(proxy->battleItemInfos.size())});
}

void R_BattlefieldBoardAddCmd::read(RecvPacket& p) {
    auto room = readBattleRoom(p);
    auto proxy = rt::find<BattleProxy>();
    if (!proxy) return;
    proxy->addBattleRoom(room);
    proxy->setbattleRooms(proxy->battleRoomsShowType);
}

void R_BattlefieldBoardRemoveCmd::read(RecvPacket& p) {
    const int32_t id = p.readInt();
    if (auto proxy = rt::find<BattleProxy>()) proxy->removeBattleRoomById(id);
}

void R_BattlefieldBoradRefreshCmd::read(RecvPacket& p) {
    const int32_t id = p.readInt();
    auto proxy = rt::find<BattleProxy>();
    auto room = proxy ? proxy->getBattleRoomById(id) : nullptr;
    // For an unknown id, or without the proxy, the two bytes after it stay unread and nothing
    // changes.
    if (!room) return;
    const uint32_t players = p.readUnsignedByte();
    const uint32_t state = p.readUnsignedByte();
    room->currentPlayerNum = players;
    room->state = state;
    proxy->setbattleRooms(proxy->battleRoomsShowType);
}

void R_UpdateBattleFilelBtnStateCmd::read(RecvPacket& p) {
    const bool open = p.readBoolean();
    // Stored before the event, so a listener that reads isShowBtn sees the new value.
    if (auto proxy = rt::find<BattleProxy>()) proxy->isShowBtn = open;
    send(EventConst::UPDATE_BATTLE_FIELD_BTN_STATE, open);
}

void UpdateBattlefieldBtnStateCmd::run(const bool& noLayout) {
    auto hall = rt::find<TopMediator>();
    if (!hall || !hall->resourceFightBtn) return;
    ActivityItem& button = *hall->resourceFightBtn;
    if (!scenes::activeCity()) {
        button.setVisible(false);
    } else {
        auto proxy = rt::find<BattleProxy>();
        const bool open = proxy && proxy->isShowBtn;
        // Visibility depends on the opening row, not on the flag: a closed battlefield still shows
        // its button, but grey and without the warning.
        button.setVisible(TaskGuideProxy::rowOpen(GameConst::OPEN_LV_BATTLE_FIELD));
        button.isOpen = open;
        button.isExpect = open;
        button.setUnGray(open);
        button.setWarn(open);
    }
    // Runs after either branch, since both can change the visibility the layout works from.
    if (!noLayout) hall->layout();
}

GAME_COMMAND(S_BattlefieldListGetAllCmd)
GAME_COMMAND(R_BattlefieldListGetAllCmd)
GAME_COMMAND(S_BattlefieldListCloseCmd)
GAME_COMMAND(R_BattlefieldBoardAddCmd)
GAME_COMMAND(R_BattlefieldBoardRemoveCmd)
GAME_COMMAND(R_BattlefieldBoradRefreshCmd)
GAME_COMMAND(S_BattlefieldTeamCreateCmd)
GAME_COMMAND(S_BattlefieldFastJoinCmd)
GAME_COMMAND(S_BattlefieldJoinCmd)
GAME_COMMAND(R_UpdateBattleFilelBtnStateCmd)
GAME_COMMAND(UpdateBattlefieldBtnStateCmd)
