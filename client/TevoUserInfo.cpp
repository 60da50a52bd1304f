/*
 * Answers account queries from the player's own general, looked up afresh at every call, so no
 * value is cached and a level gained shows at the next read.
 */
#include "TevoUserInfo.h"

#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"

namespace {

// Null when the proxy or its general is absent, which each getter turns into an empty value. The
// pointer owns nothing, so use it at once and don't store it.
const PlayerVO* selfGeneral() {
    auto proxy = rt::find<GeneralInfosProxy>();
    return proxy && proxy->selfGeneral() ? proxy->selfGeneral().get() : nullptr;
}

}  // namespace

std::string TevoUserInfo::getGameUserId() const {
    const PlayerVO* self = selfGeneral();
    return self ? coreOf(*self).index2 : std::string();
}

std::string TevoUserInfo::getGameRoleName() const {
    const PlayerVO* self = selfGeneral();
    return self ? coreOf(*self).name : std::string();
}

int32_t TevoUserInfo::getGrade() const {
    const PlayerVO* self = selfGeneral();
    return self ? static_cast<int32_t>(coreOf(*self).lv) : 0;
}
