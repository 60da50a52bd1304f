/*
 * Holds the world boss state and announces changes to it as notes. The two time setters follow one
 * pattern: drop the running timer, store the value, send it and run a new countdown if it is
 * positive. The life setters only store and send, and worldBossAutoFight is worked out from the
 * participation and passed flags at each call.
 */
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"

#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "tool/Interval.h"

FBWorldBossProxy::FBWorldBossProxy(std::string name) : rt::Proxy(std::move(name)) {}

FBWorldBossProxy::~FBWorldBossProxy() {
    stopTimer(countDownTimer_);
    stopTimer(punishTimer_);
}

// Takes the member by reference and empties it, so a second call does nothing.
void FBWorldBossProxy::stopTimer(std::shared_ptr<Interval>& timer) {
    if (!timer) return;
    timer->dispose();
    timer.reset();
}

namespace {

// A countdown of `seconds` ticks that sends the seconds left at each tick.
std::shared_ptr<Interval> countdown(int32_t seconds, const rt::Note<int32_t>& note) {
    auto timer = std::make_shared<Interval>(FBWorldBossProxy::TICK_MS, seconds, nullptr);
    // The timer holds this callback, so a shared pointer to itself would keep it alive for good.
    // The note is captured by reference and must outlive the timer.
    std::weak_ptr<Interval> weak = timer;
    timer->setCallBack([weak, &note] {
        auto self = weak.lock();
        if (!self) return;
        // With 10 repeats and a current count of 3, it sends 7.
        rt::Facade::getInstance().send(note, self->repeateCount() - self->currentCount());
    });
    return timer;
}

}  // namespace

void FBWorldBossProxy::setCountDownTime(int32_t seconds) {
    stopTimer(countDownTimer_);
    countDownTime_ = seconds;
    if (seconds > 0) {
        countDownTimer_ = countdown(seconds, EventConst::SHOW_WORLD_BOSS_COUNT_DOWN_TIME);
        countDownTimer_->start();
        send(EventConst::SHOW_WORLD_BOSS_COUNT_DOWN_TIME, seconds);
    } else {
        send(EventConst::SHOW_WORLD_BOSS_COUNT_DOWN_TIME, 0);
    }
}

void FBWorldBossProxy::setPunishTime(int32_t seconds) {
    stopTimer(punishTimer_);
    punishTime_ = seconds;
    if (seconds > 0) {
        send(EventConst::SHOW_WORLD_BOSS_PUNISH_TIME, seconds);
        punishTimer_ = countdown(seconds, EventConst::SHOW_WORLD_BOSS_PUNISH_TIME);
        punishTimer_->start();
    } else {
        send(EventConst::SHOW_WORLD_BOSS_PUNISH_TIME, 0);
    }
}

void FBWorldBossProxy::setWorldBossCurrentBlood(int32_t life) {
    currentBlood_ = life;
    send(EventConst::SHOW_WORLD_BOSS_CURRENT_BLOOD, life);
}

void FBWorldBossProxy::setWorldBossTotalBlood(int32_t life) {
    totalBlood_ = life;
    send(EventConst::SHOW_WORLD_BOSS_TOTAL_BLOOD, life);
}

bool FBWorldBossProxy::worldBossAutoFight() const {
    const bool first = worldBossAutoFightSet1 && worldBossAutoFightSet1->isAutoFight;
    const bool second = worldBossAutoFightSet2 && worldBossAutoFightSet2->isAutoFight;
    if (first && !passBoss1) return false;
    // Boss 2 counts only once boss 1 is over: with both registered and only boss 1 passed this
    // returns false, with both passed the result is true.
    if (second && passBoss1 && !passBoss2) return false;
    return true;
}

GAME_PROXY(FBWorldBossProxy)
