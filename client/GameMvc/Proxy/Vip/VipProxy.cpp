/*
 * Keeps the VIP trial as a stored number plus, while it is positive, a one-second Interval whose
 * callback is tick(). setExperienceTime() is the way in: it replaces the countdown, stores the
 * value and announces it, and tick() then announces what the Interval's own counts leave. The
 * requests change nothing here, and the remaining methods only look values up.
 */
#include "GameMvc/Proxy/Vip/VipProxy.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/PlayerValues.h"
#include "tool/Interval.h"
#include "xmlUtils/VipXmlUtild.h"

VipProxy::VipProxy(std::string name) : rt::Proxy(std::move(name)) {}

VipProxy::~VipProxy() {
    // The callback holds a bare this, so the countdown must be stopped before the proxy goes.
    if (countdown_) countdown_->dispose();
}

void VipProxy::setExperienceTime(int32_t seconds) {
    // The old countdown goes first, else its ticks would mix with the new one's.
    if (countdown_) {
        countdown_->dispose();
        countdown_.reset();
    }
    // Stored before the sends below, so a listener that reads experienceTime() sees the new value.
    experienceTime_ = seconds;
    if (seconds > 0) {
        countdown_ = std::make_shared<Interval>(1000, seconds, [this] { tick(); });
        countdown_->start();
        send(EventConst::UPDATE_VIP_EXP_TIME, seconds);
    } else {
        // Every negative is announced as -1, though experienceTime_ keeps the number given: -5 is
        // stored as -5.
        send(EventConst::UPDATE_VIP_EXP_TIME, seconds == 0 ? 0 : -1);
    }
}

void VipProxy::getPhysicalPower() { sendRequest<PacketConst::GET_PHYSICALPOWER>("VipProxy"); }

void VipProxy::vipExpGain() { sendRequest<PacketConst::VIP_TEST_GAIN>("VipProxy"); }

const VipProxy::AwardTier* VipProxy::awardTierFor(int32_t playerLevel) const {
    // The scan takes the first match, not the closest, so it relies on ascending levels: with
    // tiers 10, 20 and 30, a level 15 player gets 20, and level 31 gets null.
    for (const AwardTier& tier : firstRechargeAwards)
        if (tier.level >= playerLevel) return &tier;
    return nullptr;
}

int32_t VipProxy::goldHasPay() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()).goldHasPay : 0;
}

int32_t VipProxy::firstVipGold() {
    const auto levels = VipXmlUtild::getAllVip();
    return levels.empty() || !levels.front() ? 0 : levels.front()->gold;
}

bool VipProxy::counting() const { return countdown_ && countdown_->isRunnging(); }

void VipProxy::tick() {
    // Counted from the Interval, not from experienceTime_: of 5 repeats with 2 done, 3 is sent.
    send(EventConst::UPDATE_VIP_EXP_TIME, countdown_->repeateCount() - countdown_->currentCount());
}

GAME_PROXY(VipProxy)
