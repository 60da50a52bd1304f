#include "GameMvc/Proxy/Vip/VipProxy.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "tool/Interval.h"

VipProxy::VipProxy(std::string name) : rt::Proxy(std::move(name)) {}

VipProxy::~VipProxy() {
    if (countdown_) countdown_->dispose();
}

void VipProxy::setExperienceTime(int32_t seconds) {
    if (countdown_) {
        countdown_->dispose();
        countdown_.reset();
    }
    experienceTime_ = seconds;
    if (seconds > 0) {
        countdown_ = std::make_shared<Interval>(1000, seconds, [this] { tick(); });
        countdown_->start();
        send(EventConst::UPDATE_VIP_EXP_TIME, seconds);
    } else {
        send(EventConst::UPDATE_VIP_EXP_TIME, seconds == 0 ? 0 : -1);
    }
}

void VipProxy::getPhysicalPower() {
    sendRequest(
        PacketConst::GET_PHYSICALPOWER, [](SendPacket&) {}, "VipProxy");
}

bool VipProxy::counting() const { return countdown_ && countdown_->isRunnging(); }

void VipProxy::tick() {
    send(EventConst::UPDATE_VIP_EXP_TIME, countdown_->repeateCount() - countdown_->currentCount());
}

GAME_PROXY(VipProxy)
