/*
 * Runs the turn countdown on a replaceable Interval, reads and writes the reward tracks by stage,
 * and sends the event's requests. Sending a countdown value can lead a listener back into
 * setCurrentTurnCountDown(), so the code after each send checks that its own Interval is still the
 * current one.
 */
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"

#include "GameLogic/GameConst/EventConst/EventModes.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "rt/core/Trace.h"
#include "tool/Interval.h"

// The callback uses this, so the Interval must not outlive the proxy.
CrossFireProxy::~CrossFireProxy() { clearInterval(); }

void CrossFireProxy::clearInterval() {
    if (!timer_) return;
    timer_->dispose();
    timer_.reset();
}

void CrossFireProxy::setCurrentTurnCountDown(int32_t seconds) {
    clearInterval();
    // Set before any send, so listeners read the new value; it keeps the starting length and does
    // not fall with the ticks.
    currentTurnCountDown_ = seconds;
    if (seconds <= 0) {
        send(EventConst::CROSS_FIRE_COUNT_DOWN, int32_t(0));
        return;
    }
    timer_ = std::make_shared<Interval>(TICK_MS, seconds, nullptr);
    // The callback sits inside the Interval, so a shared pointer captured there would keep the
    // Interval alive through itself.
    std::weak_ptr<Interval> weak = timer_;
    timer_->setCallBack([this, weak] {
        // Holds the Interval until the callback returns, even if a listener or the line below
        // resets timer_.
        auto self = weak.lock();
        if (!self) return;
        const int32_t left = self->repeateCount() - self->currentCount();
        send(EventConst::CROSS_FIRE_COUNT_DOWN, left);
        // Reset only if the send did not install another countdown. As this follows the send,
        // counting() is still true while listeners handle the final 0.
        if (left <= 0 && timer_ == self) timer_.reset();
    });
    send(EventConst::CROSS_FIRE_COUNT_DOWN, seconds);
    // A listener may have set a new countdown meanwhile.
    if (timer_ && timer_ == weak.lock()) timer_->start();
}

bool CrossFireProxy::claimed(int32_t stage) const {
    if (!awardsState || stage < FIRST_STAGE || stage > LAST_STAGE) return false;
    // Stage 3 gives index 4, with its goal at 5; stage 4 gives 6 and 7, the last of the eight, so
    // the range test above keeps the index in bounds.
    return (*awardsState)[size_t(stage * 2 - 2)] != 0;
}

int32_t CrossFireProxy::goal(int32_t stage) const {
    if (!awardsState || stage < FIRST_STAGE || stage > LAST_STAGE) return 0;
    return (*awardsState)[size_t(stage * 2 - 1)];
}

// Changes the local copy only; nothing is sent or announced.
bool CrossFireProxy::setClaimed(int32_t stage, bool value) {
    if (!awardsState || stage < FIRST_STAGE || stage > LAST_STAGE) return false;
    (*awardsState)[size_t(stage * 2 - 2)] = value ? 1 : 0;
    return true;
}

void CrossFireProxy::join() { sendRequest<PacketConst::CROSS_FIRE_JOIN>(NAME); }

void CrossFireProxy::enter() { sendRequest<PacketConst::CROSS_FIRE_ENER_COPY>(NAME); }

void CrossFireProxy::attacked() { sendRequest<PacketConst::CROSS_FIRE_FIT>(NAME); }

void CrossFireProxy::getAward(int32_t stage) {
    if (stage < FIRST_STAGE || stage > LAST_STAGE) {
        rt::trace(NAME, ": no reward stage", stage, "; nothing is claimed");
        return;
    }
    sendRequest<PacketConst::CROSS_FIRE_GAIN_REWARD>(stage, NAME);
}

GAME_PROXY(CrossFireProxy)
