#pragma once
// "START_GUIDE_S" (no body): asks the server which guide to run (op 280,
// empty, TaskGuideProxy::requestGuide). The scene builders send it once per
// run, from the first city or field built after entering. The answer is
// "START_GUIDE_R"; without an answer no guide runs.
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameMvc/Command/ProxyCommand.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"

class S_GuideCmd : public ProxyCommand<PacketConst::START_GUIDE_S, TaskGuideProxy> {
protected:
    void delegate(TaskGuideProxy& guide) override;
};
