/*
 * Keeps a countdown value for each battle phase and the list of signed-up corps with its
 * ready-made display texts. setCountDown stores the value and starts the timer, whose ticks go
 * through tick to send the seconds left. setSignedUp rebuilds the whole list, while signedUp only
 * moves the own corps to the front of a list already held.
 */
#include "GameMvc/Proxy/ArmyGroup/CorpsBattleProxy.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/ClassFactories.h"
#include "tool/Interval.h"
#include "tool/StringTool.h"

CorpsBattleProxy::CorpsBattleProxy(std::string name) : rt::Proxy(std::move(name)) {}

// The timer's callback captures a bare this, so the timer must be stopped before the object goes.
CorpsBattleProxy::~CorpsBattleProxy() { stopTimer(); }

void CorpsBattleProxy::stopTimer() {
    if (timer_) timer_->dispose();
    timer_.reset();
}

void CorpsBattleProxy::setCountDown(int32_t phase, int32_t seconds) {
    int32_t* value = phase == SIGNUP_OPEN       ? &signupCountDown
                     : phase == RUNNING         ? &nextCountDown
                     : phase == SIGNUP_NOT_OPEN ? &signupEnabledCountDown
                     : phase == SIGNUP_CLOSED   ? &signupEndToStartCountDown
                                                : nullptr;
    // An unknown phase returns before stopTimer, so a countdown already running goes on
    // undisturbed.
    if (!value) return;
    stopTimer();
    *value = seconds;
    if (seconds <= 0) {
        send(EventConst::UPDATE_CORPS_BATTLE_TIME, 0);
        return;
    }
    timerValue_ = seconds;
    // One tick a second, as many ticks as there are seconds, so the timer ends by itself when the
    // countdown does.
    timer_ = std::make_shared<Interval>(1000, seconds, [this] { tick(); });
    timer_->start();
    if (phase != RUNNING) send(EventConst::UPDATE_CORPS_BATTLE_TIME, seconds);
}

int32_t CorpsBattleProxy::countDown(int32_t phase) const {
    switch (phase) {
    case SIGNUP_OPEN: return signupCountDown;
    case RUNNING: return nextCountDown;
    case SIGNUP_NOT_OPEN: return signupEnabledCountDown;
    case SIGNUP_CLOSED: return signupEndToStartCountDown;
    default: return 0;
    }
}

bool CorpsBattleProxy::counting() const { return timer_ && timer_->isRunnging(); }

void CorpsBattleProxy::tick() {
    if (!timer_) return;
    // Counted from the starting value: with 90 seconds set, a count of 3 sends 87. The phase's own
    // field is not lowered, so countDown still returns 90.
    const int32_t left = std::max(0, timerValue_ - timer_->currentCount());
    send(EventConst::UPDATE_CORPS_BATTLE_TIME, left);
}

CorpsBattleProxy::SignupEntry CorpsBattleProxy::entry(const std::string& corpsName, int32_t level, bool own) {
    SignupEntry e;
    // The raw name is kept beside the escaped one because signedUp compares raw names.
    e.corpsName = corpsName;
    e.corpsLevel = level;
    const std::string name = StringTool::escapeHtml(corpsName);
    const std::string lv = "Lv." + std::to_string(level);
    if (own) {
        e.name = std::string("<font color=\"") + OWN_COLOR + "\">" + name + "</font>";
        e.level = std::string("<font color=\"") + OWN_COLOR + "\">" + lv + "</font>";
    } else {
        e.name = name;
        e.level = lv;
    }
    return e;
}

void CorpsBattleProxy::setSignedUp(const std::vector<std::pair<std::string, int32_t>>& corps,
                                   const std::string& ownName) {
    std::vector<SignupEntry> list;
    std::vector<std::string> texts;
    bool signed_ = false;
    for (const auto& [name, level] : corps) {
        // An empty own name, as for a player without a corps, matches nothing, not even an entry
        // whose name is empty.
        const bool own = !ownName.empty() && name == ownName;
        const std::string text = StringTool::escapeHtml(name) + " Lv." + std::to_string(level);
        if (own) {
            // Received as A, own, B, the list becomes own, A, B; the others keep their order.
            // texts is filled the same way, so both share their indexes.
            list.insert(list.begin(), entry(name, level, true));
            texts.insert(texts.begin(), std::string("<font color=\"") + OWN_COLOR + "\">" + text + "</font>");
            signed_ = true;
        } else {
            list.push_back(entry(name, level, false));
            texts.push_back(text);
        }
    }
    signupList = std::move(list);
    signupTexts = std::move(texts);
    isSignup = signed_;
}

void CorpsBattleProxy::signedUp(const std::string& ownName, int32_t ownLevel) {
    isSignup = true;
    if (!signupList) return;
    auto& list = *signupList;
    // Drops an entry the own corps may already have, so that the insert below cannot list it
    // twice.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const SignupEntry& e) { return e.corpsName == ownName; }),
               list.end());
    list.insert(list.begin(), entry(ownName, ownLevel, true));
}

GAME_PROXY(CorpsBattleProxy)
