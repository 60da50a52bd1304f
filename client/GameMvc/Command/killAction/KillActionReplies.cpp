/*
 * Turns the kill action's replies into changes of KillActionProxy, of the room's monster list and
 * of the panels that show them. Handlers read the fields into locals first and look up proxies and
 * mediators when they apply them, so a missing proxy or panel costs only its own part of the
 * update. List and pass replies meet in the proxy's killActionListModel, from which refill hands
 * the board its data. The award pair shares the proxy's isAward flag, set by one reply and cleared
 * by the other.
 */
#include "GameMvc/Command/killAction/KillActionReplies.h"

#include <algorithm>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/KillActionBodies.h"
#include "GameLogic/GameConst/EventConst/EventModes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FbSceneCommand/net/RoomPresenceCmds.h"
#include "GameMvc/Mediator/killAction/KillActionAwardMediator.h"
#include "GameMvc/Mediator/killAction/KillActionBossUpdateTipMediator.h"
#include "GameMvc/Mediator/killAction/KillActionMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/killAction/KillActionProxy.h"
#include "VO/FieldVO.h"
#include "VO/GeneralPlace.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace {

constexpr uint32_t TEXT_OPEN_GATE = 8008;
constexpr uint32_t GATE_COLOUR = 0xff9900;
constexpr int32_t FULL_LIST = 0, ONE_BOSS = 1;

// Gives the board only when it is built and on the stage; otherwise null, which refill and the
// price tip take as nothing to draw.
std::shared_ptr<KillActionMediator> shownBoard() {
    auto board = rt::find<KillActionMediator>();
    return board && board->hasComponent() && board->isStage() ? board : nullptr;
}

void refill(const KillActionProxy& proxy, const std::shared_ptr<KillActionMediator>& board) {
    if (board && proxy.killActionListModel) board->setData(*proxy.killActionListModel);
}

// Adding 100 gives three digits whose last two are kept, zero included: 7 becomes 107 and then
// "07". The clamp comes first, so 120 gives "99" and -3 gives "00".
std::string twoDigits(int32_t n) { return std::to_string(std::clamp(n, 0, 99) + 100).substr(1, 2); }

}  // namespace

namespace killaction {

// Ids of 0 or less return before the cast, since -1 as uint32_t would ask for gate 4294967295. The
// name is escaped before the colour markup goes round it; the other way round, the markup itself
// would be escaped.
std::string openDesc(int32_t gateId) {
    if (gateId <= 0) return {};
    FieldVOPtr gate = FieldXmlUtild::createFieldById(uint32_t(gateId));
    if (!gate) return {};
    const std::string name = StringTool::getColorStr(StringTool::escapeHtml(gate->name), GATE_COLOUR);
    return boardkit::text(TEXT_OPEN_GATE, name);
}

std::string clockText(int32_t hour, int32_t minute, int32_t second) {
    return twoDigits(hour) + ":" + twoDigits(minute) + ":" + twoDigits(second);
}

}  // namespace killaction

// Kind 0 builds a new list and swaps it in whole, while kind 1 edits one entry of the list already
// held, so a kind 1 reply has an effect only after a full list has arrived.
void R_KillActionCopyListCmd::read(RecvPacket& packet) {
    const int32_t kind = packet.readInt();
    auto proxy = rt::find<KillActionProxy>();
    if (kind == FULL_LIST) {
        auto list = readList(packet, ListCount::Int, KillActionProxy::listLimit, "kill targets", [](RecvPacket& p) {
            auto vo = std::make_shared<KillActionVO>();
            vo->headID = p.readInt();
            vo->name = p.readUTF();
            vo->level = p.readInt();
            vo->bossIsDie = p.readBoolean();
            vo->time = p.readUTF();
            vo->isOpen = p.readBoolean();
            vo->openID = p.readInt();
            vo->point = p.readUTF();
            vo->award = p.readUTF();
            vo->id = p.readInt();
            vo->vipCost = p.readInt();
            vo->vip = p.readBoolean();
            // isPass is on the wire only after a true vip; reading it regardless would take a byte
            // of the next entry and shift the rest of the list.
            if (vo->vip) vo->isPass = p.readBoolean();
            return vo;
        });
        if (!proxy) return;
        // The gate text is not part of the body: it is worked out here from openID, before the
        // list is moved into the proxy and the board is opened.
        for (const auto& vo : list) vo->openDesc = killaction::openDesc(vo->openID);
        proxy->killActionListModel = std::move(list);
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::KILLACTION_CONST));
    } else if (kind == ONE_BOSS) {
        const int32_t index = packet.readInt();
        const bool down = packet.readBoolean();
        const std::string time = packet.readUTF();
        // Checked only after all three fields are read, so the body is consumed even when there is
        // no list to change.
        if (!proxy || !proxy->killActionListModel) return;
        if (auto vo = proxy->entry(index)) {
            vo->bossIsDie = down;
            vo->time = time;
        }
    }
    // The board is looked up after SHOW_UI was sent, so one that is on the stage by then gets the
    // new list too.
    if (proxy) refill(*proxy, shownBoard());
}

void R_KillActionUpdateCmd::read(RecvPacket& packet) {
    // Holds one entry until the whole body is read; changing the proxy inside the read loop would
    // leave a short body half applied.
    struct Pass {
        int32_t index = 0;
        bool vip = false, isPass = false;
    };
    const int32_t n = packet.readInt();
    std::vector<Pass> passes;
    for (int32_t i = 0; i < n; ++i) {
        Pass p;
        p.index = packet.readInt();
        p.vip = packet.readBoolean();
        if (p.vip) p.isPass = packet.readBoolean();
        passes.push_back(p);
    }
    auto proxy = rt::find<KillActionProxy>();
    if (!proxy || !proxy->killActionListModel) return;
    for (const Pass& p : passes) {
        auto vo = proxy->entry(p.index);
        if (!vo) continue;
        vo->vip = p.vip;
        if (p.vip) vo->isPass = p.isPass;
    }
    auto board = rt::find<KillActionMediator>();
    // A built board is enough here, on the stage or not, unlike the list reply, which goes through
    // shownBoard.
    if (board && board->hasComponent()) refill(*proxy, board);
}

void R_KillActionCopyNeedCashCmd::read(RecvPacket& packet) {
    const int32_t cost = packet.readInt();
    const int32_t nextCost = packet.readInt();
    if (auto board = shownBoard()) board->showCostTip(cost, nextCost);
}

void R_KillActionCopyJoinCmd::read(RecvPacket& packet) { packet.readBoolean(); }

void R_KillActionBossRebirthCmd::read(RecvPacket& packet) {
    const bool show = packet.readBoolean();
    // A false flag ends the body, so the day and the clock numbers may only be read past this
    // point.
    if (!show) {
        send(EventConst::HIDE_UI, std::string(KillActionBossUpdateTipMediator::NAME));
        return;
    }
    KillActionBossTime tip;
    tip.isTomorrow = packet.readBoolean();
    const int32_t hour = packet.readInt();
    const int32_t minute = packet.readInt();
    const int32_t second = packet.readInt();
    tip.time = killaction::clockText(hour, minute, second);
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::KILL_ACTION_BOSS_UPDATE_TIME_CONST,
                                             EventConst::SHOW_KILL_ACTION_BOSS_UPDATE_TIME, std::move(tip)));
}

// Swaps the room's first monster group in FbSceneProxy and, when a scene is built, its figures
// too. Without a scene the stored group still changes; an empty group changes nothing.
void R_KillActionMonsterUpdateCmd::read(RecvPacket& packet) {
    auto group = roompresence::readRoomGroup(packet).group;
    auto state = rt::find<FbSceneProxy>();
    if (group.empty() || !state) return;
    auto scene = rt::find<FbSceneMediator>();
    // A scene mediator without its component is treated as no scene, so no figures are added or
    // removed on it.
    if (scene && !scene->hasComponent()) scene.reset();
    if (state->monsters.empty()) {
        state->monsters.push_back(group);
    } else {
        const auto& old = state->monsters.front();
        // The old figures must go before the assignment below: old refers to the stored front
        // group, and after it the group index read here would be the new group's.
        if (scene && !old.empty() && old.front()) scene->removeMonsterByGroupIndex(placeOf(*old.front()).groupIndex);
        state->monsters.front() = group;
    }
    if (scene) scene->addMonster(group);
}

void R_KillActionAwardCmd::read(RecvPacket& packet) {
    if (!packet.readBoolean()) return;
    // The flag is set before the panel is asked to show, and it is set even if the panel never
    // appears; the claim's reply clears it.
    if (auto proxy = rt::find<KillActionProxy>()) proxy->isAward = true;
    UIConstWrapper award(&GameConst::KILL_ACTION_AWARD_CONST);
    award.isTween = false;
    send(EventConst::SHOW_UI, award);
}

void R_KillActionCopyFinalAwardGetCmd::read(RecvPacket& packet) {
    // True means nothing is to be done here: the panel stays and isAward keeps its value.
    if (packet.readBoolean()) return;
    send(EventConst::HIDE_UI, std::string(KillActionAwardMediator::NAME));
    if (auto proxy = rt::find<KillActionProxy>()) proxy->isAward = false;
}

GAME_COMMAND(R_KillActionCopyListCmd)
GAME_COMMAND(R_KillActionUpdateCmd)
GAME_COMMAND(R_KillActionCopyNeedCashCmd)
GAME_COMMAND(R_KillActionCopyJoinCmd)
GAME_COMMAND(R_KillActionBossRebirthCmd)
GAME_COMMAND(R_KillActionMonsterUpdateCmd)
GAME_COMMAND(R_KillActionAwardCmd)
GAME_COMMAND(R_KillActionCopyFinalAwardGetCmd)
