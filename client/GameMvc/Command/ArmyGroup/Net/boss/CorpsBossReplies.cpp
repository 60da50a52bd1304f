/*
 * Turns the corps boss replies into proxy state, calls on the base scene mediator, and events for
 * the ranking, own damage and reward alert. Cool-down and presence go to CorpsInfoProxy and so
 * outlast the view, while appearance, hits and disappearance go straight to the HP bar and are
 * lost without it. Both damage replies share one percentage format; the end panel is left entirely
 * to showWorldBossResult.
 */
#include "GameMvc/Command/ArmyGroup/Net/boss/CorpsBossReplies.h"

#include <algorithm>
#include <cstdio>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/FbSceneCommand/net/result/ModeResultCmds.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsBaseSceneMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "rt/core/Limits.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"

namespace {

rt::Limit rankRowsLimit{"corpsBoss.maxRankRows", 50};

}  // namespace

std::string corpsboss::shareText(int32_t damage, int32_t total) {
    // Also keeps the division below from a zero total.
    if (total <= 0) return "0%";
    // The floor shows small damage as 0.1%: 1 of 1000000 gives "0.1%", while 250 of 1000 gives
    // "25.0%".
    const double share = std::max(0.001, double(damage) / double(total)) * 100.0;
    // Large enough for the extreme case: damage 2147483647 of total 1 prints 15 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", share);
    return text;
}

void R_CorpsBossClearCdCmd::read(RecvPacket& packet) {
    const bool possible = packet.readBoolean();
    const int32_t seconds = packet.readInt();
    auto info = rt::find<CorpsInfoProxy>();
    if (!info) return;
    info->bossFight = possible;
    // The remaining seconds become an end time on the run clock: at timer 5000, 30 seconds give
    // 35000. The sum is made in double, so a long cool-down cannot overflow an int.
    info->baseCd = double(rt::Runtime::get().getTimer()) + double(seconds) * 1000.0;
    if (auto base = rt::find<CorpsBaseSceneMediator>(); base && base->hasComponent()) base->changeCd();
}

void R_CorpsBossHpChangeCmd::read(RecvPacket& packet) {
    const int32_t kind = packet.readInt();
    int32_t a = 0, b = 0, c = 0;
    bool present = false;
    // Each kind has its own body length, so the fields are read before any view is looked up; an
    // unknown kind reads no more and changes nothing.
    switch (kind) {
    case APPEARS: a = packet.readInt(), b = packet.readInt(), c = packet.readInt(); break;
    case HIT: a = packet.readInt(), b = packet.readInt(); break;
    case PRESENT: present = packet.readBoolean(); break;
    default: break;
    }
    if (kind == PRESENT) {
        // Needs only the proxy, so it is handled before the HP bar check and works without the
        // scene.
        if (auto info = rt::find<CorpsInfoProxy>()) info->bossIsAppear = present;
        return;
    }
    auto base = rt::find<CorpsBaseSceneMediator>();
    if (!base || !base->bossBloodView) return;
    if (kind == APPEARS) base->bossAppears(a, b, c);
    else if (kind == HIT) base->bossHit(a, b);
    else if (kind == GONE) base->bossGone();
}

void R_CorpsBossSendTopFiveCmd::read(RecvPacket& packet) {
    const int32_t total = packet.readInt();
    CorpsBossHurtRank rank;
    // Places follow the order of the rows on the wire; nothing is sorted here.
    int32_t place = 0;
    rank.rows = readList(packet, ListCount::Int, rankRowsLimit, "corps boss ranking rows", [&](RecvPacket& p) {
        CorpsBossHurtRow row;
        row.place = ++place;
        row.name = p.readUTF();
        row.hurt = p.readInt();
        row.share = corpsboss::shareText(row.hurt, total);
        return row;
    });
    send(EventConst::CORPS_BOSS_HURTRANK_CHANGE, rank);
}

void R_CorpsBossSendSelfHurtCmd::read(RecvPacket& packet) {
    const int32_t total = packet.readInt();
    const int32_t hurt = packet.readInt();
    // An exact 0 is caught here because shareText would raise it to "0.1%".
    send(EventConst::CORPS_BOSS_SELF_HURT_CHANGE,
         CorpsBossSelfHurt{hurt, hurt == 0 ? std::string("0%") : corpsboss::shareText(hurt, total)});
}

void R_CorpsBossAttackBossReawardCmd::read(RecvPacket& packet) {
    AlertOptions alert;
    alert.desc = packet.readUTF();
    alert.isMask = true;
    send(EventConst::SHOW_ALERT, alert);
}

void R_CorpsBossEndPanelCmd::read(RecvPacket& packet) { showWorldBossResult(*this, packet, "R_CorpsBossEndPanelCmd"); }

GAME_COMMAND(R_CorpsBossClearCdCmd)
GAME_COMMAND(R_CorpsBossHpChangeCmd)
GAME_COMMAND(R_CorpsBossSendTopFiveCmd)
GAME_COMMAND(R_CorpsBossSendSelfHurtCmd)
GAME_COMMAND(R_CorpsBossAttackBossReawardCmd)
GAME_COMMAND(R_CorpsBossEndPanelCmd)
