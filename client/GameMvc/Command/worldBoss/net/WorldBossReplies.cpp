/*
 * Drives the world boss room's screens from the server's replies. Life, countdown, death time and
 * the boss that is up are stored in FBWorldBossProxy; panels are then shown, hidden or filled by
 * notes, or called directly when their mediator is found. Entering the room picks the first set of
 * panels, the fight reply swaps the countdown for the fight panels, and the award reply can bring
 * up the death-time board. Where a reply needs the proxy, its values are read first and the proxy
 * is looked up afterwards.
 */
#include "GameMvc/Command/worldBoss/net/WorldBossReplies.h"

#include <limits>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/WorldBossBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossAutoFightBoardMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossBloodMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGainBenefitMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossPunishMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/PlayerValues.h"
#include "VO/fight/WorldBossRankVO.h"
#include "VO/newSence/RoomVO.h"
#include "rt/core/Limits.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "tool/DelayCallTool.h"
#include "tool/StringTool.h"
#include "tool/WireNumbers.h"

namespace {

// The boss that is up, from the wire's index from 0; an index no boss can
// have (below 0, or the largest int) leaves none up.
int32_t headOf(int32_t index) { return index < 0 || index == std::numeric_limits<int32_t>::max() ? 0 : index + 1; }

inline rt::Limit rankRowsLimit{"worldBoss.maxRankRows", 100};

// Shows or hides several kinds of content with one note. The body has a single flag for all its
// kinds, so swapping panels takes two calls, one to hide and one to show.
void content(std::vector<int32_t> types, bool show) {
    WorldBossContent body;
    body.types = std::move(types);
    body.isShow = show;
    rt::Facade::getInstance().send(EventConst::SHOW_WORLD_BOSS_CONTENT_BY_TYPE, body);
}

void message(uint32_t text) { rt::Facade::getInstance().send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(text)); }

// Gold of the player's own general, or 0 while the proxy or that general is absent, so the caller
// then sees nothing to pay with.
int32_t ownGold() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()).gold : 0;
}

}  // namespace

void showWorldBossPunishBoard(int32_t seconds) {
    rt::Facade::getInstance().send(
        EventConst::SHOW_UI,
        UIConstWrapper(&GameConst::WORLD_BOSS_PUNISH_TIME_CONST, EventConst::SHOW_WORLD_BOSS_PUNISH_TIME, seconds));
}

void R_WorldBossCopyGainBuffCmd::read(RecvPacket& packet) {
    if (packet.readInt() > 0) send(EventConst::SHOW_WORLD_BOSS_GAIN_BUFF);
}

void R_WorldBossCopyBuyBuffCmd::read(RecvPacket& packet) {
    const int32_t left = packet.readInt();
    // The count goes straight to the panel's mediator and not into the proxy, so it is dropped
    // here when that mediator is not found.
    if (auto buffs = rt::find<WorldBossGainBenefitMediator>()) buffs->setBuyCount(left);
}

void R_EnterWorldBossFbCmd::read(RecvPacket& packet) {
    const int32_t index = packet.readInt();
    const int32_t countDown = packet.readInt();
    const int32_t life = packet.readInt();
    const int32_t fullLife = packet.readInt();
    const int32_t punish = packet.readInt();
    const int32_t hurt = packet.readInt();
    auto boss = rt::find<FBWorldBossProxy>();
    if (!boss) return;
    boss->headIndex = headOf(index);
    boss->setCountDownTime(countDown);
    boss->setWorldBossCurrentBlood(life);
    boss->setWorldBossTotalBlood(fullLife);
    boss->setPunishTime(punish);
    // The death time wins over the countdown: with punish 20 and countDown 5 the death-time board,
    // ranking and life bar are asked for and the countdown is not. The proxy is filled before any
    // note goes out, so a receiver that reads it finds the new values.
    if (punish > 0) {
        showWorldBossPunishBoard(punish);
        content({WorldBossContent::RANK, WorldBossContent::BLOOD}, true);
        send(EventConst::SHOW_WORLD_BOSS_SELF_HURT, hurt);
    } else if (countDown > 0) {
        // While the countdown runs, the own damage is read from the packet but not passed on.
        content({WorldBossContent::COUNT_DOWN}, true);
    } else {
        content({WorldBossContent::RANK, WorldBossContent::BLOOD}, true);
        send(EventConst::SHOW_WORLD_BOSS_SELF_HURT, hurt);
    }
}

void R_WorldBossCopyStartCmd::read(RecvPacket& packet) {
    const bool running = packet.readBoolean();
    const int32_t index = running ? packet.readInt() : 0;
    auto boss = rt::find<FBWorldBossProxy>();
    if (!boss) return;
    // Must be set before the note below, because UpdateWorldBossBtnStateCmd reads this flag to
    // decide whether the button is open or grey.
    boss->worldBossBtnEnabled = running;
    // A stop carries no index and leaves headIndex alone: after boss 2 it stays 2 while the button
    // flag turns false.
    if (running) boss->headIndex = headOf(index);
    // The body is that command's callerPlaces flag, not the open state. A start sends true, so the
    // grid is not laid out again; a stop sends false and the hall lays it out.
    send(EventConst::UPDATE_WORLD_BOSS_BTN_STATE, running);
    auto board = rt::find<WorldBossAutoFightBoardMediator>();
    if (board && board->isStage()) board->updataFilter(true);
}

void R_WorldBossCopyFightCmd::read(RecvPacket& packet) {
    const bool fightOn = packet.readBoolean();
    auto boss = rt::find<FBWorldBossProxy>();
    if (!boss) return;
    boss->worldBossHasFight = fightOn;
    // Both times are cleared for a stop as well as a start, and before the scene check, so they
    // end even when the player is in another room.
    boss->setPunishTime(0);
    boss->setCountDownTime(0);
    if (!fightOn) return;
    auto scene = rt::find<FbSceneMediator>();
    // From here on only the screen changes, so any other scene leaves with the proxy already
    // updated. roomVo is tested before its type is read.
    if (!scene || !scene->inScene() || !scene->roomVo || scene->roomVo->roomType != RoomVO::WORLD_BOSS) return;
    content({WorldBossContent::COUNT_DOWN}, false);
    send(EventConst::HIDE_UI, std::string(WorldBossPunishMediator::NAME));
    content({WorldBossContent::RANK, WorldBossContent::BLOOD, WorldBossContent::BUFF}, true);
    send(EventConst::HIDE_ALERT);
    // The notes above go out even while the scene has no component; these two calls wait for one.
    if (scene->hasComponent()) {
        scene->showMonsters();
        scene->removeBlock();
    }
}

void R_WorldBossCopySingleAwardCmd::read(RecvPacket& packet) {
    const int32_t money = packet.readInt();
    const int32_t damage = packet.readInt();
    const int32_t hurt = packet.readInt();
    packet.readInt();  // the own rank is not shown
    // The discarded read above moves the packet on by one int; without it the rank would be taken
    // as the death time.
    const int32_t punish = packet.readInt();
    std::string text = StringTool::replace(ClientText::get(TEXT_AWARD), "{p0}", std::to_string(money));
    send(EventConst::SYSTEM_MESSAGE_ADD, StringTool::replace(text, "{p1}", std::to_string(damage)));
    send(EventConst::SHOW_WORLD_BOSS_SELF_HURT, hurt);
    // The award message and the own damage have gone out by now; a death time of 0 or less only
    // skips the death step.
    if (punish <= 0) return;
    auto boss = rt::find<FBWorldBossProxy>();
    if (!boss) return;
    auto hud = rt::find<WorldBossMediator>();
    if (hud && hud->isAutoRebirth()) {
        // Gold exactly equal to the price is enough. On this path the death time is neither stored
        // nor shown, and the message comes 800 ms later by timer, without waiting for an answer
        // from the server.
        if (ownGold() >= WorldBossPunishMediator::REBIRTH_GOLD) {
            send(PacketConst::WORLD_BOSS_COPY_CANCLE_P_S);
            DelayCallTool::delayCall(REVIVED_DELAY_MS, [] { message(TEXT_REVIVED); });
            return;
        }
        // Too little gold leads to the same board as a death without the automatic revive. The hud
        // also gets autoRebirth(false), and the message explaining it follows 500 ms later.
        boss->setPunishTime(punish);
        showWorldBossPunishBoard(punish);
        hud->autoRebirth(false);
        DelayCallTool::delayCall(SHORT_DELAY_MS, [] { message(TEXT_REVIVE_SHORT); });
        return;
    }
    boss->setPunishTime(punish);
    showWorldBossPunishBoard(punish);
}

void R_WorldBossCopyRankCmd::read(RecvPacket& packet) {
    // The full life comes once, ahead of the list, because each row's percentage is worked out
    // from it while the row is being read.
    const int32_t fullLife = packet.readInt();
    const auto rows = readList(packet, ListCount::Int, rankRowsLimit, "world boss ranking rows", [&](RecvPacket& p) {
        WorldBossRankVO row;
        row.name = p.readUTF();
        row.rank = p.readInt();
        row.hurt = p.readInt();
        row.setHurtPercent(fullLife);
        return row;
    });
    send(EventConst::SHOW_WORLD_BOSS_RANK, rows);
}

void R_WorldBossCurrentHpCmd::read(RecvPacket& packet) {
    const int32_t life = packet.readInt();
    auto boss = rt::find<FBWorldBossProxy>();
    if (!boss) return;
    // Taken before the setter overwrites it; otherwise gain would compare the new life with
    // itself. The proxy gets the new life even when there is no life bar to show the change.
    const int32_t old = boss->worldBossCurrentBlood();
    boss->setWorldBossCurrentBlood(life);
    auto blood = rt::find<WorldBossBloodMediator>();
    if (blood && blood->hasView()) blood->showChange(WireNumbers::gain(life, old));
}

GAME_COMMAND(R_WorldBossCopyGainBuffCmd)
GAME_COMMAND(R_WorldBossCopyBuyBuffCmd)
GAME_COMMAND(R_EnterWorldBossFbCmd)
GAME_COMMAND(R_WorldBossCopyStartCmd)
GAME_COMMAND(R_WorldBossCopyFightCmd)
GAME_COMMAND(R_WorldBossCopySingleAwardCmd)
GAME_COMMAND(R_WorldBossCopyRankCmd)
GAME_COMMAND(R_WorldBossCurrentHpCmd)
