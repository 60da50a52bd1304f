/*
 * Carries a team battle from readiness through matching and start to fight marks, seats and
 * honour. The handlers meet in TeamMemberProxy: each finds its member or battle fields there,
 * changes them, and then informs the team list, the room scene or event listeners. Changes come
 * before notices, so whoever is told can read the new values. The battle state handler also
 * reaches the own generals and the room's monster groups, which live in other proxies.
 */
#include "GameMvc/Command/FbSceneCommand/net/RoomTeamBattleCmds.h"

#include <utility>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/InstanceCommand/Net/TeamMemberRecords.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/TeamMemberListMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralPlace.h"
#include "rt/core/Trace.h"
#include "view/newScene/Role.h"

namespace {

// Stricter than the function of the same name in RoomPresenceCmds.cpp: a scene still being built
// gives null here. Both sit in unnamed namespaces, so they do not clash.
std::shared_ptr<FbSceneMediator> shownScene() {
    auto scene = rt::find<FbSceneMediator>();
    return scene && scene->inScene() && !scene->isCreating ? scene : nullptr;
}

// Without a known own general the result is an empty string, which matches no key that has text in
// it.
std::string ownKey() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).index2 : std::string();
}

// The model is taken from the roster at the moment of the call, so roster changes must be made
// first.
void refreshList(const TeamMemberProxy& roster) {
    if (auto list = rt::find<TeamMemberListMediator>()) list->setModel(roster.teamMemberListModel());
}

void inviteEnabled(bool on) {
    if (auto list = rt::find<TeamMemberListMediator>()) list->setBtnEnabled(on);
}

// A key without a figure is skipped, so callers may pass every hero of a player. The flag goes on
// the figure's role before the mark is switched.
void markFigure(FbSceneMediator& scene, const std::string& key, bool fighting) {
    if (auto figure = scene.getRoleByIndex(key)) {
        if (figure->role()) fightOf(*figure->role()).isFight = fighting;
        figure->setIsShowFight(fighting);
    }
}

}  // namespace

void R_CopyReadyCmd::read(RecvPacket& packet) {
    const std::string key = packet.readStr();
    const bool ready = packet.readBoolean();
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    // The start button event depends on a known member, while the list refresh below runs for
    // unknown keys too.
    if (auto member = roster->getMemberByIndex(key)) {
        member->isReady = ready;
        if (roster->meIsLeader()) send(EventConst::START_BTN_ENABLE_STATE_EVENT);
    }
    refreshList(*roster);
}

void R_CopyStartCmd::read(RecvPacket& packet) {
    const int32_t side = packet.readByte();
    const int32_t kind = packet.readByte();
    const int32_t goal = packet.readInt();
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    // A start also ends matching. Both resource counts return to 0 and the goal is replaced, so
    // nothing of an earlier battle's score remains when the event and the scene calls follow.
    roster->gameStart = true;
    roster->isMatch = false;
    roster->maxResource = goal;
    roster->resource1 = roster->resource2 = 0;
    roster->selfTeam = side;
    roster->fbType = kind;
    send(EventConst::START_BTN_STATE_UPDATA_EVENT);
    if (auto scene = shownScene()) {
        scene->updataResouceFlagNum();
        scene->setTargetText();
    }
    // Cleared before the refresh, so that the model given to the list no longer holds ready
    // members.
    for (const auto& member : roster->teamMemberList)
        if (member) member->isReady = false;
    refreshList(*roster);
    inviteEnabled(false);
}

void R_CopyPVPMatchingCmd::read(RecvPacket&) {
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    // Stays set until a start packet clears it; set before the event so that listeners find it.
    roster->isMatch = true;
    if (auto scene = shownScene()) scene->matchTeam();
    send(EventConst::START_BTN_STATE_UPDATA_EVENT);
    inviteEnabled(false);
}

void R_CopyBattleStateCmd::read(RecvPacket& packet) {
    const int32_t kind = packet.readByte();
    std::string key;
    int32_t group = 0;
    bool player = false, groupFighting = false;
    if (kind == 1) {
        key = packet.readStr();
        group = packet.readInt();
        player = packet.readBoolean();
        groupFighting = packet.readBoolean();
    } else if (kind == 2) {
        key = packet.readStr();
        player = packet.readBoolean();
    } else {
        // For another kind the body's layout is not known, so nothing more is read.
        return;
    }
    auto scene = shownScene();
    if (!scene) return;
    markFigure(*scene, key, player);
    // The own generals are held by GeneralInfosProxy, and all of them take the flag. Any other
    // player is looked up in the roster instead.
    if (key == ownKey()) {
        if (auto generals = rt::find<GeneralInfosProxy>(); generals && generals->generalArr())
            for (const auto& g : *generals->generalArr())
                if (g) fightOf(*g).isFight = player;
    } else if (auto roster = rt::find<TeamMemberProxy>()) {
        if (auto member = roster->getMemberByIndex(key)) {
            if (member->selfGeneral) fightOf(*member->selfGeneral).isFight = player;
            for (const auto& hero : member->heros) {
                if (!hero) continue;
                fightOf(*hero).isFight = player;
                // Heroes can have figures under keys of their own, so each is marked besides the
                // figure of the player's key.
                markFigure(*scene, coreOf(*hero).index2, player);
            }
        }
    }
    // Kind 2 carries no group and leaves the index at 0; going on would change the marks of a
    // group 0.
    if (kind != 1) return;
    // Flags are kept on the state's records and marks on the scene's figures, so both are walked.
    // A null record is skipped.
    if (auto rooms = rt::find<FbSceneProxy>())
        if (const auto* members = rooms->getMonsterByGroupIndex(group))
            for (const auto& m : *members)
                if (m) fightOf(*m).isFight = groupFighting;
    for (const auto& figure : scene->getMonsterByGroupIndex(group)) figure->setIsShowFight(groupFighting);
}

void R_CopyRefreshBatplaceCmd::read(RecvPacket& packet) {
    const std::string key = packet.readStr();
    auto roster = rt::find<TeamMemberProxy>();
    auto member = roster ? roster->getMemberByIndex(key) : nullptr;
    if (!member) return;
    const int n = packet.readUnsignedByte();
    std::vector<std::pair<int32_t, int32_t>> seats;
    for (int i = 0; i < n; ++i) {
        const int32_t seat = packet.readByte();
        const int32_t id = packet.readInt();
        seats.emplace_back(seat, id);
    }
    // Seats count from 1 in the packet and from 0 in seatID: seat 1 becomes 0, seat 9 becomes 8.
    // Seat 0 or below is skipped, since -1 as uint32_t would be 4294967295. Ids the member lacks
    // are skipped as well.
    for (const auto& [seat, id] : seats)
        if (auto general = member->getGeneralById(id); general && seat >= 1)
            placeOf(*general).seatID = uint32_t(seat - 1);
}

void R_HonourRefreshCmd::read(RecvPacket& packet) {
    const std::string key = packet.readStr();
    const int32_t honour = packet.readInt();
    auto roster = rt::find<TeamMemberProxy>();
    auto member = roster ? roster->getMemberByIndex(key) : nullptr;
    if (!member) return;
    member->honour = honour;
    // Reached for a known member only, unlike the refresh after a ready packet.
    refreshList(*roster);
}

void R_TimeOutStartCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readInt();
    // Zero or negative seconds start no countdown.
    if (auto scene = shownScene(); scene && seconds > 0) scene->startGameNote(seconds);
}

// Needs neither roster nor scene, and the board is asked for whatever the number of seconds.
void R_FreezeSceneCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readShort();
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FB_DEATH_CONST, EventConst::SHOW_FB_DEATH_EVENT, seconds));
}

void R_CopyTargetTeamInfoCmd::read(RecvPacket& packet) {
    const int n = packet.readUnsignedByte();
    std::vector<TeamMemberVOPtr> team;
    // All records are read before the old team is cleared, and also when there is no roster. A
    // count of 0 leaves the opposing side empty.
    for (int i = 0; i < n; ++i) team.push_back(R_TeamAddMemberCmd::readMemberFromByte(packet));
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    roster->enmiterMemberList.clear();
    for (auto& member : team) TeamProxy::addBounded(*roster, std::move(member), true);
}

// The two requests have no code beyond their class lines in the header.
GAME_COMMAND(S_CopyReadyCmd)
GAME_COMMAND(S_CopyStartCmd)
GAME_COMMAND(R_CopyReadyCmd)
GAME_COMMAND(R_CopyStartCmd)
GAME_COMMAND(R_CopyPVPMatchingCmd)
GAME_COMMAND(R_CopyBattleStateCmd)
GAME_COMMAND(R_CopyRefreshBatplaceCmd)
GAME_COMMAND(R_HonourRefreshCmd)
GAME_COMMAND(R_TimeOutStartCmd)
GAME_COMMAND(R_FreezeSceneCmd)
GAME_COMMAND(R_CopyTargetTeamInfoCmd)
