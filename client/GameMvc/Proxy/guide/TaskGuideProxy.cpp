#include "GameMvc/Proxy/guide/TaskGuideProxy.h"

#include "GameMvc/ClassFactories.h"

std::shared_ptr<TaskGuideProxy> TaskGuideProxy::find() {
    return rt::Facade::getInstance().retrieve<TaskGuideProxy>(NAME);
}

GAME_PROXY(TaskGuideProxy)
