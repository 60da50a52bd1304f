/*
 * Writes the chosen server into shared static settings, replacing the previous choice; the account
 * part is skipped while no channel object or user info exists.
 */
#include "view/serverlist/InitServerInfoUtil.h"

#include "GameLogic/GameConst/GameConst.h"
#include "sdk/SdkBase.h"
#include "sdk/ServerInfoUtils.h"
#include "view/serverlist/ServerVO.h"

void InitServerInfoUtil::setInfo(const ServerVO& vo) {
    ServerInfoUtils::ip = vo.ip;
    ServerInfoUtils::port = vo.port;
    if (GameConst::skd && GameConst::skd->userInfo) {
        GameConst::skd->userInfo->serverId = std::to_string(vo.id);
        GameConst::skd->userInfo->serverName = vo.name;
    }
}
