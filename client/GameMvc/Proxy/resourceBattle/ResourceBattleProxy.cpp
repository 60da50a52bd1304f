/*
 * Answers questions about the kept sites by scanning the list, sends the two requests and runs the
 * next-entry countdown. At most one timer is held: setNextTime disposes of the old one before it
 * makes another, and the destructor disposes of the last. The ticks go out through the facade and
 * do not touch the proxy.
 */
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "tool/Interval.h"

ResourceBattleProxy::ResourceBattleProxy(std::string name) : rt::Proxy(std::move(name)) {}

ResourceBattleProxy::~ResourceBattleProxy() { stopNextTimer(); }

void ResourceBattleProxy::signUp(int32_t copyID) { sendRequest<PacketConst::RESOURCEWAR_SIGN_UP>(copyID, NAME); }

void ResourceBattleProxy::gainAward(int32_t id) { sendRequest<PacketConst::RESOURCE_REWARD_GAIN>(int8_t(id), NAME); }

CopyInfoVOPtr ResourceBattleProxy::getCopyVO(int32_t copyID) const {
    if (!copyInfoList) return nullptr;
    for (const auto& site : *copyInfoList)
        if (site && site->id == copyID) return site;
    return nullptr;
}

void ResourceBattleProxy::setArmyGroupLevel(int32_t level) {
    // Returns before the value is kept, so a level that came ahead of the list still counts as new
    // when it comes again.
    if (level == armyGroupLevel_ || !copyInfoList) return;
    armyGroupLevel_ = level;
    for (const auto& site : *copyInfoList)
        if (site) site->armyGroupLevel = level;
}

bool ResourceBattleProxy::checkCopyHasAward(int32_t copyId) const {
    auto site = getCopyVO(copyId);
    if (!site || !site->hostIsOwn) return false;
    return std::any_of(site->awards.begin(), site->awards.end(),
                       [](const CopyAwardVOPtr& award) { return award && !award->hasGain; });
}

void ResourceBattleProxy::stopNextTimer() {
    if (!nextTimer_) return;
    nextTimer_->dispose();
    nextTimer_.reset();
}

void ResourceBattleProxy::setNextTime(int32_t seconds) {
    // The old timer goes first, on the zero path too, or its ticks would go on beside the new
    // value.
    stopNextTimer();
    nextTime_ = seconds;
    if (seconds <= 0) {
        // Listeners get 0 even for -1, while nextTime() still returns -1.
        send(EventConst::UPDATE_RES_BATTLE_NEXT_TIME, 0);
        return;
    }
    nextTimer_ = std::make_shared<Interval>(TICK_MS, seconds, nullptr);
    // The timer holds its callback, so a shared pointer captured there would keep the timer alive
    // by itself.
    std::weak_ptr<Interval> weak = nextTimer_;
    nextTimer_->setCallBack([weak] {
        auto self = weak.lock();
        if (!self) return;
        // currentCount already includes this tick: with 3 seconds the first tick sends 3 - 1 = 2
        // and the last 3 - 3 = 0.
        rt::Facade::getInstance().send(EventConst::UPDATE_RES_BATTLE_NEXT_TIME,
                                       self->repeateCount() - self->currentCount());
    });
    nextTimer_->start();
}

bool ResourceBattleProxy::isOwnCorps(const std::string& corpsName) {
    auto corps = rt::find<CorpsInfoProxy>();
    return corps && corps->vo && corps->vo->name == corpsName;
}

GAME_PROXY(ResourceBattleProxy)
