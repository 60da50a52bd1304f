/*
 * Takes the corps battle lobby's replies apart and moves their contents into CorpsBattleProxy.
 * Each handler reads into locals first, then stores, then tells a screen, so a screen that redraws
 * from the proxy finds the new state. Without a battle proxy the handlers leave the screens alone,
 * except that the running flag is still sent on as a note. Two helpers find the board on stage and
 * the player's own corps.
 */
#include "GameMvc/Command/ArmyGroup/Net/CorpsBattleReplies.h"

#include <utility>
#include <vector>

#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/ArmyGroup/ArmyFightLookBoardMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsFightListMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsBattleProxy.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"

namespace {

// Gives the battle board only while it is on stage; otherwise null, and the caller leaves the new
// state in the proxy alone.
std::shared_ptr<CorpsFightListMediator> shownBoard() {
    auto board = rt::find<CorpsFightListMediator>();
    return board && board->isStage() ? board : nullptr;
}

// The pointer is borrowed from the record CorpsInfoProxy holds. Use it within one handler and
// don't keep it, since a membership reply can replace that record.
const ArmyGroupVo* ownCorps() {
    auto info = rt::find<CorpsInfoProxy>();
    return info && info->vo ? info->vo.get() : nullptr;
}

}  // namespace

void R_CorpsBattleStartOrEndCmd::read(RecvPacket& packet) {
    const bool running = packet.readBoolean();
    if (auto battle = rt::find<CorpsBattleProxy>()) battle->isStart = running;
    send(EventConst::UPDATA_ARMY_FIGHT_BTN_STATE, running);
}

void R_CorpsBattlePeroidCmd::read(RecvPacket& packet) {
    std::string winner = packet.readStr();
    const int32_t phase = packet.readByte();
    // The seconds are in the body only for these phases. Reading them for another phase would ask
    // for bytes that are not there and end the command as a short body.
    const bool counted = phase >= CorpsBattleProxy::SIGNUP_OPEN && phase <= CorpsBattleProxy::SIGNUP_CLOSED;
    const int32_t seconds = counted ? packet.readInt() : 0;
    auto battle = rt::find<CorpsBattleProxy>();
    if (!battle) return;
    battle->winerName = std::move(winner);
    battle->state = phase;
    if (counted) battle->setCountDown(phase, seconds);
    if (auto board = shownBoard()) board->showPeriod();
}

void R_CorpsBattleSignedListCmd::read(RecvPacket& packet) {
    const int32_t n = packet.readInt();
    std::vector<std::pair<std::string, int32_t>> corps;
    const size_t room = CorpsBattleProxy::signupLimit.unsignedValue();
    for (int32_t i = 0; i < n; ++i) {
        std::string name = packet.readStr();
        const int32_t level = packet.readByte();
        // An entry past the limit is still read, then dropped, so the whole body is checked: with
        // room for 2 and n = 3, the third name and level are read but not kept. A count of zero or
        // less gives an empty list.
        if (corps.size() < room) corps.emplace_back(std::move(name), level);
    }
    auto battle = rt::find<CorpsBattleProxy>();
    if (!battle) return;
    const auto* own = ownCorps();
    battle->setSignedUp(corps, own ? own->name : std::string());
    auto look = rt::find<ArmyFightLookBoardMediator>();
    if (look && look->hasComponent()) look->setTexts(battle->signupTexts);
    if (auto board = shownBoard()) board->showSignupTip();
}

void R_CorpsBattleSignUpCmd::read(RecvPacket& packet) {
    const bool success = packet.readBoolean();
    auto battle = rt::find<CorpsBattleProxy>();
    if (!success || !battle) return;
    const auto* own = ownCorps();
    battle->signedUp(own ? own->name : std::string(), own ? own->level : 0);
    if (auto board = shownBoard()) board->redraw();
}

void R_CorpsBattleVsMapCmd::read(RecvPacket& packet) {
    const bool running = packet.readBoolean();
    const int32_t turn = packet.readByte();
    const int32_t n = packet.readByte();
    std::vector<CorpsBattleVo> list;
    for (int32_t i = 0; i < n; ++i) {
        CorpsBattleVo vo;
        vo.id = packet.readByte();
        vo.corpsName = packet.readStr();
        vo.hasResult = packet.readBoolean();
        // The order of the operands matters: without a result the win flag is not in the body, and
        // reading it would take the next entry's slot byte instead.
        vo.isWin = vo.hasResult && packet.readBoolean();
        list.push_back(std::move(vo));
    }
    auto battle = rt::find<CorpsBattleProxy>();
    if (!battle) return;
    battle->isStart = running;
    battle->currentTurn = turn;
    battle->battleList = std::move(list);
    if (auto board = shownBoard()) board->redraw();
}

GAME_COMMAND(R_CorpsBattleStartOrEndCmd)
GAME_COMMAND(R_CorpsBattlePeroidCmd)
GAME_COMMAND(R_CorpsBattleSignedListCmd)
GAME_COMMAND(R_CorpsBattleSignUpCmd)
GAME_COMMAND(R_CorpsBattleVsMapCmd)
