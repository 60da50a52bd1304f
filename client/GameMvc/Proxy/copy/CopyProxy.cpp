/*
 * Stores the phase's end as a point on the client clock and works out the time left afresh at each
 * tick, so a late tick causes no drift. setWindow() may move the end while the ticker runs; the
 * next tick picks it up.
 */
#include "GameMvc/Proxy/copy/CopyProxy.h"

#include <algorithm>
#include <climits>

#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameMvc/ClassFactories.h"
#include "tool/TimeTool.h"

namespace {
int32_t clockSeconds() { return static_cast<int32_t>(rt::getTimer() / 1000); }
}  // namespace

CopyProxy::~CopyProxy() = default;

void CopyProxy::setWindow(bool open, int32_t secondsLeft) {
    isCopyTime = open;
    const int64_t end = int64_t(clockSeconds()) + secondsLeft;
    // Added in 64 bits and clamped, so a huge secondsLeft cannot wrap. At clock second 10, 90 left
    // gives 100.
    lastTime = static_cast<int32_t>(std::clamp<int64_t>(end, INT32_MIN, INT32_MAX));
}

void CopyProxy::timerStart() {
    if (timer_.running()) return;
    timer_.every(1000, [this] { onTime(); });
    onTime();
}

void CopyProxy::onTime() { send(EventConst::ELITE_CHANGE_TIME, EliteTime{isCopyTime, getLastTimeStr()}); }

std::string CopyProxy::getLastTimeStr() const {
    return TimeTool::getTimeStr(static_cast<int32_t>(std::max<int64_t>(0, int64_t(lastTime) - clockSeconds())));
}

GAME_PROXY(CopyProxy)
