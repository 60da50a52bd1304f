/*
 * Turns the battle's stored deadlines into countdown texts and selects the stages to show for a
 * score. Durations go through deadline once, and the text getters compare the result with the same
 * run clock through secondsLeft.
 */
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"

#include <cmath>

#include "GameMvc/ClassFactories.h"
#include "rt/core/Timers.h"
#include "tool/ClientTextSeam.h"
#include "tool/TimeTool.h"
#include "tool/WireNumbers.h"
#include "xmlUtils/MessFightSenceXmlUtild.h"

namespace {

std::string replaced(std::string text, const std::string& key, const std::string& value) {
    const size_t at = text.find(key);
    // Only the first occurrence is replaced; a text without the key comes back unchanged.
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

}  // namespace

void MessFightSearchProxy::setAwardNum(int32_t amount) {
    awardStr = replaced(ClientText::get(TEXT_AWARD), "{yy}", std::to_string(amount));
}

double MessFightSearchProxy::runClock() { return double(rt::getTimer()) / 1000.0; }

int32_t MessFightSearchProxy::deadline(int32_t seconds) { return WireNumbers::deadline(seconds, runClock()); }

int32_t MessFightSearchProxy::secondsLeft(int32_t deadline) {
    // A deadline of 130 at clock 100.4 leaves 29.6, cut to 29; a past deadline gives 0.
    const double left = std::trunc(double(deadline) - runClock());
    return left > 0 ? int32_t(left) : 0;
}

std::string MessFightSearchProxy::totalEndTimeStr() const {
    return " " + TimeTool::getTimeStr3(secondsLeft(totalEndTime));
}

std::string MessFightSearchProxy::awardTimeStr() const { return TimeTool::getTimeStr3(secondsLeft(awardTime)); }

std::string MessFightSearchProxy::pointAwardTimeStr() const {
    const int32_t left = secondsLeft(pointAwardTime);
    std::string text = TimeTool::getTimeStr4(left);
    if (left >= 86400) {
        if (houStr_.empty()) houStr_ = ClientText::get(TEXT_DAYS_MORE);
        text += houStr_;
    }
    return text;
}

void MessFightSearchProxy::initMessFightSence() {
    if (sencesRead_ || !messFightSenceArr.empty()) return;
    // Set before reading so that an empty table is not read again on every call.
    sencesRead_ = true;
    messFightSenceArr = MessFightSenceXmlUtild::getAllMessFightSence();
}

std::vector<MessFightSenceVoPtr> MessFightSearchProxy::getSencesByPoint(int32_t points) {
    initMessFightSence();
    std::vector<MessFightSenceVoPtr> out;
    for (const auto& stage : messFightSenceArr) {
        if (!stage) continue;
        out.push_back(stage);
        // Checked after the push, so the next locked stage is included: unlock points 0, 100, 300,
        // 600 with 150 points give the first three.
        if (stage->unlockPoint > points) break;
    }
    return out;
}

GAME_PROXY(MessFightSearchProxy)
