#include "GameMvc/Proxy/guide/TaskGuideProxy.h"

#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "xmlUtils/YoungGuideXMLUtil.h"

void TaskGuideProxy::startStudyGuide(int32_t id) {
    const size_t steps = YoungGuideXMLUtil::getStudyGuideByID(static_cast<uint32_t>(id)).size();
    rt::trace("TaskGuideProxy: guide", id, "has", steps, "steps; no tutorial driver plays them yet");
}

std::shared_ptr<TaskGuideProxy> TaskGuideProxy::find() {
    return rt::Facade::getInstance().retrieve<TaskGuideProxy>(NAME);
}

GAME_PROXY(TaskGuideProxy)
