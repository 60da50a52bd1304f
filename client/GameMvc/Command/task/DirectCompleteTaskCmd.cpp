#include "GameMvc/Command/task/DirectCompleteTaskCmd.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

void DirectCompleteTaskCmd::run(const DirectCompleteBody& body) {
    auto generals = rt::find<GeneralInfosProxy>();
    const int32_t vip = generals && generals->selfGeneral() ? generals->selfGeneral()->vipLevel : 0;
    if (vip < GameConfigUtild::corpsTaskCompleteQualityVipLevel()) {
        AlertOptions gate;
        gate.desc = GameConfigUtild::corpsTaskCompleteQualityVipLevelMsg();
        gate.isMask = true;
        gate.hasNoBtn = true;
        gate.noLableId = int32_t(TEXT_RECHARGE);
        gate.noFun = [] { rt::Facade::getInstance().send(EventConst::RECHARGE_EVENT); };
        send(EventConst::SHOW_ALERT, gate);
        return;
    }
    if (body.price <= 0) return;
    const int32_t taskId = body.taskId, price = body.price;
    RechargeAlertRequest gold;
    gold.needed = price;
    gold.message = InfoXmlUtild::getClientInfo(TEXT_GOLD);
    gold.action = [taskId, price] {
        AlertOptions confirm;
        confirm.desc = StringTool::replace(InfoXmlUtild::getClientInfo(TEXT_CONFIRM), "{xx}", std::to_string(price));
        confirm.isMask = true;
        confirm.hasNoBtn = true;
        confirm.targetBtn = GameConst::ALERT_NOT_POINT_INDEX[CONFIRM_INDEX];
        confirm.yesFun = [taskId] { rt::Facade::getInstance().send(PacketConst::TASK_SECKILL_S, taskId); };
        rt::Facade::getInstance().send(EventConst::SHOW_ALERT, confirm);
    };
    send(EventConst::SHOW_RECHARGE_ALERT, gold);
}

GAME_COMMAND(DirectCompleteTaskCmd)
