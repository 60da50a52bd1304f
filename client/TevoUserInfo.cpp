#include "TevoUserInfo.h"

#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/PlayerVO.h"

namespace {

const PlayerVO* selfGeneral() {
    auto proxy = rt::find<GeneralInfosProxy>();
    return proxy && proxy->selfGeneral() ? proxy->selfGeneral().get() : nullptr;
}

}  // namespace

std::string TevoUserInfo::getGameUserId() const {
    const PlayerVO* self = selfGeneral();
    return self ? self->index2 : std::string();
}

std::string TevoUserInfo::getGameRoleName() const {
    const PlayerVO* self = selfGeneral();
    return self ? self->name : std::string();
}

int32_t TevoUserInfo::getGrade() const {
    const PlayerVO* self = selfGeneral();
    return self ? static_cast<int32_t>(self->lv) : 0;
}
