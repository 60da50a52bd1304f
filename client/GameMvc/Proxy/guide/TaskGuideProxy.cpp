#include "GameMvc/Proxy/guide/TaskGuideProxy.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "tool/ByteValueTool.h"
#include "xmlUtils/YoungGuideXMLUtil.h"

void TaskGuideProxy::startStudyGuide(int32_t id) {
    const size_t steps = YoungGuideXMLUtil::getStudyGuideByID(static_cast<uint32_t>(id)).size();
    rt::trace("TaskGuideProxy: guide", id, "has", steps, "steps; no tutorial driver plays them yet");
}

bool TaskGuideProxy::hasOpen(uint32_t openIndex) const { return ByteValueTool::hasOpen(openStr, openIndex); }

bool TaskGuideProxy::hasOpenRow(std::size_t row) const {
    return row < GameConst::OPEN_LV_ARR.size() && hasOpen(GameConst::OPEN_LV_ARR[row].index());
}

bool TaskGuideProxy::rowOpen(std::size_t row) {
    auto proxy = rt::find<TaskGuideProxy>();
    return proxy && proxy->hasOpenRow(row);
}

GAME_PROXY(TaskGuideProxy)
