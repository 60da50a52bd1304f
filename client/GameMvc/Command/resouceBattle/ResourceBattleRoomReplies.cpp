/*
 * Applies the battle room's replies: entry, running figures, kills, drop boxes and the room map.
 * R_ResourceBattleEnterCmd lays the ground: it fills ResourceBattleProxy, whose figures the two
 * update replies later overwrite, and puts the side into TeamMemberProxy, which
 * R_SceneMapUpdateCmd needs to be non-zero before it marks the map. Bodies are read into locals
 * first, so panels redraw from complete values.
 */
#include "GameMvc/Command/resouceBattle/ResourceBattleRoomReplies.h"

#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "GameMvc/Mediator/resourceBattle/ResourceBattleInfoMediator.h"
#include "GameMvc/Mediator/resourceBattle/ResourceFightInfoMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "VO/newSence/RoomVO.h"
#include "rt/mvc/FindShown.h"

namespace {

// Null covers both a missing mediator and one outside a scene, so callers need just one test.
std::shared_ptr<FbSceneMediator> shownRoom() {
    auto scene = rt::find<FbSceneMediator>();
    return scene && scene->inScene() ? scene : nullptr;
}

}  // namespace

void R_ResourceBattleEnterCmd::read(RecvPacket& packet) {
    const int32_t side = packet.readInt();
    const std::string attack = packet.readUTF();
    const std::string defense = packet.readUTF();
    const bool running = packet.readBoolean();
    // The body has two shapes: a station and five ints while running, one start countdown
    // otherwise. The defaults of the shape that did not arrive are not stored.
    std::string station;
    int32_t finish = 0, award = 0, mine = 0, enemy = 0, kills = 0, start = 0;
    if (running) {
        station = packet.readUTF();
        finish = packet.readInt();
        award = packet.readInt();
        mine = packet.readInt();
        enemy = packet.readInt();
        kills = packet.readInt();
    } else {
        start = packet.readInt();
    }
    // The side reaches the roster even when the battle proxy is missing.
    if (auto roster = rt::find<TeamMemberProxy>()) roster->selfTeam = side;
    auto battle = rt::find<ResourceBattleProxy>();
    if (!battle) return;
    battle->teamID = side;
    battle->attackName = attack;
    battle->defenseName = defense;
    // Just the figures of the received shape are stored; the others keep their former values, so a
    // reader has to know whether the battle runs.
    if (running) {
        battle->station = station;
        battle->countDownFinish = finish;
        battle->countDownAward = award;
        battle->myCount = mine;
        battle->enemyCount = enemy;
        battle->killCount = kills;
    } else {
        battle->battleStartCountDown = start;
    }
    const int32_t state = running ? ResourceBattleInfoMediator::BATTLE : ResourceBattleInfoMediator::WAITING;
    send(EventConst::SHOW_UI,
         UIConstWrapper(&GameConst::RESOURCE_BATTLE_INFO_CONST, EventConst::SHOW_RES_BATTLE_INFO, state));
}

void R_ResourceBattleInfoUpdateCmd::read(RecvPacket& packet) {
    const int32_t finish = packet.readInt();
    const int32_t award = packet.readInt();
    const int32_t mine = packet.readInt();
    const int32_t enemy = packet.readInt();
    auto battle = rt::find<ResourceBattleProxy>();
    if (!battle) return;
    battle->countDownFinish = finish;
    battle->countDownAward = award;
    battle->myCount = mine;
    battle->enemyCount = enemy;
    if (auto panel = rt::findShown<ResourceBattleInfoMediator>()) panel->update();
}

void R_ResourceBattleKillCountUpdateCmd::read(RecvPacket& packet) {
    const int32_t kills = packet.readInt();
    auto battle = rt::find<ResourceBattleProxy>();
    if (!battle) return;
    battle->killCount = kills;
    // The kill count is stored in any case, but the figures are redrawn just while findShown
    // returns the info panel.
    if (!rt::findShown<ResourceBattleInfoMediator>()) return;
    if (auto figures = rt::find<ResourceFightInfoMediator>()) figures->updateDisplay();
}

void R_ResourceBattleDropboxGetCmd::read(RecvPacket& packet) {
    const int32_t index = packet.readInt();
    if (auto scene = shownRoom()) scene->openTreasure(index);
}

void R_SceneMapUpdateCmd::read(RecvPacket& packet) {
    struct Entry {
        int32_t room = 0, own = 0, kind = 0, opposing = 0;
    };
    const int32_t n = packet.readInt();
    std::vector<Entry> entries;
    for (int32_t i = 0; i < n; ++i) {
        Entry e;
        e.room = packet.readInt();
        // Dropped, but still read: an entry is five ints, and leaving one out would shift the
        // fields after it.
        packet.readInt();  // not used
        e.own = packet.readInt();
        e.kind = packet.readInt();
        e.opposing = packet.readInt();
        entries.push_back(e);
    }
    auto rooms = rt::find<FbSceneProxy>();
    auto roster = rt::find<TeamMemberProxy>();
    auto map = rt::find<NavigationMapMediator>();
    // The entries are dropped, not kept for later, when the room, a non-zero side or the map's
    // view is missing.
    if (!rooms || !rooms->room || !roster || roster->selfTeam == 0 || !map || !map->viewComponent()) return;
    for (const Entry& e : entries) {
        const bool current = rooms->room->id == e.room;
        // In the current room the own figure is lowered by one: own 3 is passed as 2 there and as
        // 3 for another room.
        map->showTeamFlag(e.room, current ? e.own - 1 : e.own, true);
        // opposing is one figure for both cases; kind alone decides which flag receives it, and
        // the other flag is not touched here.
        if (e.kind == MONSTERS) map->showMonsterFlag(e.room, e.opposing, true);
        else map->showEnemyFlag(e.room, e.opposing, true);
    }
}

GAME_COMMAND(R_ResourceBattleEnterCmd)
GAME_COMMAND(R_ResourceBattleInfoUpdateCmd)
GAME_COMMAND(R_ResourceBattleKillCountUpdateCmd)
GAME_COMMAND(R_ResourceBattleDropboxGetCmd)
GAME_COMMAND(R_SceneMapUpdateCmd)
