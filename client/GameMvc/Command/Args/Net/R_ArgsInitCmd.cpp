/*
 * Reads the login parameters from one reply and spreads them over ArgsInitVo, the run-time ops, a
 * game constant and VipProxy. Everything is read into locals first and stored only after the last
 * field, so a reply that ends early throws and changes none of them.
 */
#include "GameMvc/Command/Args/Net/R_ArgsInitCmd.h"

#include <optional>
#include <vector>

#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/PacketTables.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "VO/ArgsInitVo.h"
#include "rt/core/Trace.h"

namespace {

// A run-time op is held as the signed value; only its low 16 bits are
// compared with the op of a frame.
uint32_t runtimeOp(int16_t value) { return static_cast<uint32_t>(static_cast<int32_t>(value)); }

}  // namespace

void R_ArgsInitCmd::read(RecvPacket& p) {
    // Starts from a copy, so parameters that this reply does not carry keep their present values.
    ArgsInitVo next = ArgsInitVo::instance();

    next.chatInterval = p.readShort();
    const uint32_t sendCountOp = runtimeOp(p.readShort());
    const int32_t rebirthId = p.readInt();

    int32_t n = p.readInt();
    // The copy brings the old list along; without the clear, a second reply would append to it. A
    // count of zero or less leaves the list empty.
    next.equipment.openHoleItemsMoney.clear();
    for (int32_t i = 0; i < n; ++i) next.equipment.openHoleItemsMoney.push_back(p.readInt());

    next.corps.fortuneScale = p.readInt();
    next.corps.contributeScale = p.readInt();
    n = p.readInt();
    next.corps.activiteOpenInfo.clear();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = p.readInt();
        const int32_t level = p.readInt();
        next.corps.activiteOpenInfo.emplace_back(id, level);
    }

    const int32_t expTotalTime = p.readInt();
    const bool awardTaken = p.readBoolean();
    // Stays unset when the reply carries no tiers, which differs from a list of no tiers: that one
    // replaces the stored awards.
    std::optional<std::vector<VipProxy::AwardTier>> tiers;
    // The tiers are in the body only when the award has not been taken. Reading them regardless
    // would consume the fields that follow.
    if (!awardTaken) {
        n = p.readInt();
        tiers.emplace();
        for (int32_t i = 0; i < n; ++i) {
            VipProxy::AwardTier tier;
            tier.level = p.readInt();
            const int32_t m = p.readInt();
            for (int32_t k = 0; k < m; ++k) {
                VipProxy::AwardItem item;
                item.type = p.readInt();
                item.prop = p.readInt();
                tier.items.push_back(item);
            }
            tiers->push_back(std::move(tier));
        }
    }

    const uint32_t preventPlugOp = runtimeOp(p.readShort());
    // The wire value is multiplied by 1000: 5 becomes 5000.
    next.preventPlug.delay = p.readByte() * 1000;
    n = p.readByte();
    next.preventPlug.fbPreventPlugTypes.clear();
    for (int32_t i = 0; i < n; ++i) next.preventPlug.fbPreventPlugTypes.push_back(p.readByte());

    ArgsInitVo::commit(std::move(next), {});
    PacketConst::SEND_COUNT = sendCountOp;
    PacketConst::PREVENT_PLUG = preventPlugOp;
    GameConst::PROP_ID_REBIRTH = rebirthId;
    // Without the proxy only its values are lost; the parameters stored above stay in effect.
    if (auto vip = rt::find<VipProxy>()) {
        vip->expTotalTime = expTotalTime;
        vip->hasGainFirstRechargAward = awardTaken;
        if (tiers) vip->firstRechargeAwards = std::move(*tiers);
    } else {
        rt::trace(
            "R_ArgsInitCmd: no VipProxy registered; the VIP trial length and the first-recharge award are dropped");
    }
}

GAME_COMMAND(R_ArgsInitCmd)
